// The window, its frame loop and its input.
#include "backend/game_window.h"

#include <SDL.h>

#include <algorithm>

#include "backend/mixer_sink.h"
#include "backend/painter.h"
#include "engine/audio/audio_service.h"
#include "engine/camera/screen_metrics.h"
#include "engine/core/log.h"
#include "engine/device/screen_service.h"
#include "engine/input/input.h"

namespace backend {
namespace {

// Runs the game in an SDL window. Each turn of run() hands the waiting events to handle(), queues
// a shake's reading, steps the app by the real time passed, follows the orientation and sleeps
// until the next frame is due. Painting happens inside the step: the constructor hooks paint() to
// the end of the Draw phase, where the new draw list is compared with shown_ and painted only if
// it differs or repaint_ is set.
constexpr double kFrameSeconds = 1.0 / 60.0;

// Letters, digits and F4 to F12 are mapped by their offset, so SDLK_c becomes Key::A + 2; this
// needs engine::Key to keep those runs unbroken and in the same order. Keys without a counterpart
// give nullopt and are ignored.
std::optional<engine::Key> keyOf(SDL_Keycode k) {
  using engine::Key;
  if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F4 && k <= SDLK_F12) return Key(int(Key::F4) + (k - SDLK_F4));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::LeftArrow;
    case SDLK_RIGHT:
      return Key::RightArrow;
    case SDLK_UP:
      return Key::UpArrow;
    case SDLK_DOWN:
      return Key::DownArrow;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    default:
      return std::nullopt;
  }
}

bool isLandscape(engine::ScreenOrientation o) {
  return o == engine::ScreenOrientation::LandscapeLeft || o == engine::ScreenOrientation::LandscapeRight;
}

}  // namespace

// On failure window_ stays null, which run() and paint() check before doing anything.
GameWindow::GameWindow(Presentation& presentation, Options options)
    : presentation_(presentation),
      app_(presentation.app()),
      options_(std::move(options)),
      alive_(std::make_shared<bool>(true)) {
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, options_.width), std::max(1, options_.height),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!window_) {
    engine::logError(std::string("backend: the window did not open: ") + SDL_GetError());
    return;
  }
  // Frames are painted on the CPU and copied to the window's surface: no graphics driver is needed,
  // and an idle window costs next to nothing.
  if (!SDL_GetWindowSurface(window_)) {
    engine::logError(std::string("backend: the window has no surface to draw on: ") + SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return;
  }
  painter_ = std::make_unique<Painter>(app_.assets().root());
  if (options_.sound && SDL_WasInit(SDL_INIT_AUDIO)) {
    sink_ = std::make_shared<MixerSink>(app_.assets().root());
    app_.service<engine::AudioService>().setSink(sink_);
  }
  // The hook stays registered with the app and may run after this window is gone, so it holds a
  // weak pointer and touches `this` only while alive_ exists.
  std::weak_ptr<bool> alive = alive_;
  app_.addPhaseHook(engine::FramePhase::Draw, engine::PhaseRank::kAfterEngine, "window", [this, alive] {
    if (alive.lock()) paint();
  });
}

// The order matters: the hook is disarmed first, then the presentation lets go of shown_, and the
// audio service drops the sink before this reference to it goes.
GameWindow::~GameWindow() {
  alive_.reset();
  presentation_.setShownFrame(nullptr);
  if (sink_)
    if (auto* audio = app_.findService<engine::AudioService>()) audio->setSink(nullptr);
  sink_.reset();
  painter_.reset();
  if (canvas_) SDL_FreeSurface(canvas_);
  if (window_) SDL_DestroyWindow(window_);
}

engine::Vec2 GameWindow::toScreen(int x, int y) const {
  int w = 1, h = 1;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  engine::ScreenInfo screen = app_.service<engine::ScreenMetrics>().info();
  // The smaller scale fits the whole screen into the window, centred. In a 600x960 window a
  // 1080x1920 screen gets scale 0.5 and a left margin of 30, so the pixel at x 30 maps to 1 and
  // one in the margin comes out negative.
  float scale = std::min(float(w) / float(screen.width), float(h) / float(screen.height));
  float ox = (float(w) - scale * float(screen.width)) / 2, oy = (float(h) - scale * float(screen.height)) / 2;
  float sx = (float(x) + 0.5f - ox) / scale, sy = (float(y) + 0.5f - oy) / scale;
  return {sx, float(screen.height) - sy};
}

void GameWindow::handle(const SDL_Event& e) {
  FrameComposer& composer = presentation_.composer();
  DeviceControls& controls = presentation_.controls();
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
        mouseDown_ = true;
        composer.pressPointer(toScreen(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      composer.movePointer(toScreen(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        // releasePointer() takes no point and uses the last one it was given, so the final
        // position is sent first.
        composer.movePointer(toScreen(e.button.x, e.button.y));
        composer.releasePointer();
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      if (e.key.repeat) break;
      SDL_Keycode k = e.key.keysym.sym;
      if (k == SDLK_F1 || k == SDLK_F2 || k == SDLK_F3) {
        if (!down) break;
        if (k == SDLK_F1) controls.shake();
        if (k == SDLK_F2) controls.toggleTorchState();
        if (k == SDLK_F3) {
          // From here the key decides: regaining the focus will not undo a leave made with F3.
          leftByFocus_ = false;
          if (controls.inBackground())
            controls.returnToApp();
          else
            controls.leaveApp();
        }
        break;
      }
      if (auto key = keyOf(k)) {
        auto& input = app_.service<engine::Input>();
        if (down)
          input.pressKey(*key);
        else
          input.releaseKey(*key);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A leave already made with F3 is not claimed by the focus, so it lasts when the focus
          // returns.
          if (!controls.inBackground()) {
            leftByFocus_ = true;
            controls.leaveApp();
            mouseDown_ = false;
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (leftByFocus_ && controls.inBackground()) controls.returnToApp();
          leftByFocus_ = false;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
          repaint_ = true;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void GameWindow::paint() {
  if (!window_) return;
  // Returns before repaint_ is cleared, so a pending repaint waits until the window shows again.
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return;
  DrawList list;
  presentation_.composer().compose(list);
  // An unchanged picture is not drawn again: an idle screen costs next to nothing.
  if (!repaint_ && list == shown_) return;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);  // a new one after each resize
  if (!surface) return;
  if (!canvas_ || canvas_->w != surface->w || canvas_->h != surface->h) {
    if (canvas_) SDL_FreeSurface(canvas_);
    canvas_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas_) return;
  }
  // Cleared only once surface and canvas exist; after a failure above, the next frame tries again.
  repaint_ = false;
  SDL_FillRect(canvas_, nullptr, SDL_MapRGBA(canvas_->format, 0, 0, 0, 255));
  painter_->paint(list, canvas_, {0, 0, float(canvas_->w), float(canvas_->h)});
  // Copies the pixels as they are instead of blending them by the canvas's alpha.
  SDL_SetSurfaceBlendMode(canvas_, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(canvas_, nullptr, surface, nullptr);
  SDL_UpdateWindowSurface(window_);
  shown_ = std::move(list);
  // The presentation gets a pointer to the member, not to the local list, so it stays valid until
  // the destructor takes it back.
  presentation_.setShownFrame(&shown_);
  ++painted_;
}

void GameWindow::followOrientation() {
  auto& device = app_.service<engine::ScreenService>();
  // The window turns as soon as the game asks, the device reports the turn some frames later.
  bool want = isLandscape(device.pendingOrientation().value_or(device.orientation()));
  if (want == landscape_) return;
  landscape_ = want;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // Swaps the sides only if the window has the wrong shape: 540x960 becomes 960x540 for landscape,
  // while 1200x700 is kept. Between turns the user may resize freely.
  if ((w > h) != want) SDL_SetWindowSize(window_, h, w);
  repaint_ = true;
}

// A limit of zero or less means no limit. Both are checked after the step, so a frame is counted
// before either can end the loop.
long GameWindow::run(double maxSeconds, long maxFrames) {
  if (!window_) return 0;
  const double frequency = double(SDL_GetPerformanceFrequency());
  auto now = [frequency] { return double(SDL_GetPerformanceCounter()) / frequency; };
  double start = now(), last = start, next = start;
  long frames = 0;
  while (!closed_ && !app_.hasQuit()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (closed_) break;
    presentation_.controls().beforeFrame();
    double t = now();
    app_.step(std::max(0.0, t - last));
    last = t;
    ++frames;
    followOrientation();
    if (maxSeconds > 0 && now() - start >= maxSeconds) break;
    if (maxFrames > 0 && frames >= maxFrames) break;
    // The due time advances by a fixed amount rather than from the current time, so a frame that
    // ends 5 ms late is followed by a shorter wait.
    next += kFrameSeconds;
    double wait = next - now();
    if (wait > 0)
      SDL_Delay(Uint32(wait * 1000));
    else if (wait < -0.25)
      next = now();  // far behind (a stall): start counting again rather than rush
  }
  return frames;
}

}  // namespace backend
