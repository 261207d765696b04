// The playable window: a portrait window (540 x 960 by default, resizable) showing the screen scaled
// to fit, turned to landscape and back when the game asks the device to turn. It runs the frame loop
// at 60 frames a second, draws in the frame's drawing phase (only when the picture changed) and tells
// the presentation what it shows (what screen captures write), plays sound through the mixer, and
// maps the mouse (finger 0) and keys:
//   Escape  the back key            F1  shake the phone
//   F2      show / hide the torch's state
//   F3      leave the app / return to it (losing the window's focus also leaves)
// Other letters, digits, arrows and F4..F12 reach the game as themselves.
#pragma once

#include <memory>
#include <string>

#include "backend/draw_list.h"
#include "backend/presentation.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace backend {

class Painter;
class MixerSink;

class GameWindow {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    std::string title = "gunsim";
    bool sound = true;  // play through the mixer when the session has audio
  };

  // Needs a session with video (and audio for sound) and an application made with headless = false.
  GameWindow(Presentation& presentation, Options options);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool isOpen() const { return window_ != nullptr; }

  // Runs frames until the window is closed or the game quits; with maxSeconds > 0 also until that
  // much real time has passed, with maxFrames > 0 until that many frames ran. Returns the frames run.
  long run(double maxSeconds = 0, long maxFrames = 0);

  // Frames drawn so far (frames whose picture did not change are not drawn again).
  long framesPainted() const { return painted_; }
  // Window pixels to engine screen pixels (y up) with the current letterboxing.
  engine::Vec2 toScreen(int x, int y) const;

 private:
  void handle(const SDL_Event& event);
  void paint();
  void followOrientation();

  Presentation& presentation_;
  engine::Application& app_;
  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* canvas_ = nullptr;  // RGBA picture of the window's size, copied to the window when drawn
  std::unique_ptr<Painter> painter_;
  std::shared_ptr<MixerSink> sink_;
  std::shared_ptr<bool> alive_;
  DrawList shown_;
  bool repaint_ = true;
  bool closed_ = false;
  bool mouseDown_ = false;
  bool leftByFocus_ = false;
  bool landscape_ = false;
  long painted_ = 0;
};

}  // namespace backend
