// SDL start-up: the font and image libraries always (reference counted, so sessions may nest), video
// and audio only when asked.
#include "backend/sdl_session.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/core/log.h"

namespace backend {
namespace {
int baseUsers = 0;
}  // namespace

SdlSession::SdlSession(Options options) {
  if (baseUsers++ == 0) {
    SDL_SetMainReady();
    if (SDL_Init(0) != 0) engine::logError(std::string("backend: SDL did not start: ") + SDL_GetError());
    if (TTF_Init() != 0)
      engine::logError(std::string("backend: the font library did not start: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
  }
  if (options.video) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) {
      // Without a display SDL falls back to drivers that show nothing; those count as no display
      // unless asked for by name.
      std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
      const char* asked = SDL_getenv("SDL_VIDEODRIVER");
      bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
      if (invisible && !(asked && driver == asked))
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      else
        video_ = true;
    }
  }
  if (options.audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      engine::logWarning(std::string("backend: no audio, the game runs silent: ") + SDL_GetError());
    } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      engine::logWarning(std::string("backend: no audio device, the game runs silent: ") + Mix_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
      Mix_AllocateChannels(32);
      audio_ = true;
    }
  }
}

SdlSession::~SdlSession() {
  if (audio_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (--baseUsers == 0) {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
  }
}

}  // namespace backend
