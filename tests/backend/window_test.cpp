// The window's input and frame loop, on SDL's dummy video driver (a window without a display):
// the mouse is finger 0 mapped through the letterbox, Escape is the back key, F1 shakes, F3 and the
// window's focus leave and return, an orientation request turns the window, a still picture is
// not drawn again every frame, and the engine's screen captures get the picture the window shows.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "backend/game_window.h"
#include "backend/sdl_session.h"
#include "engine/device/screen_service.h"
#include "engine/input/input.h"
#include "engine/render/screen_capture.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "tests/backend/backend_fixture.h"

namespace backend_test {
namespace {

struct BackKeyCounter : engine::Component {
  int* count = nullptr;
  void onUpdate() override {
    if (engine::Input::current().backKeyReleased()) ++*count;
  }
};

class WindowTest : public BackendFixture {
 protected:
  void configure(engine::AppConfig& config) override { config.headless = false; }
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    session_ = std::make_unique<backend::SdlSession>(backend::SdlSession::Options{true, false});
    BackendFixture::SetUp();
  }
  void TearDown() override {
    window_.reset();
    BackendFixture::TearDown();
    session_.reset();
    unsetenv("SDL_VIDEODRIVER");
  }
  backend::GameWindow& window() {
    if (!window_)
      window_ = std::make_unique<backend::GameWindow>(presentation(), backend::GameWindow::Options{540, 960});
    return *window_;
  }
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  static void click(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x, e.button.y = y;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
  }
  static void key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    push(e);
  }
  static void focus(bool gained) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
  }

  std::unique_ptr<backend::SdlSession> session_;
  std::unique_ptr<backend::GameWindow> window_;
};

TEST_F(WindowTest, TheMouseIsTheFingerThroughTheScaledScreen) {
  ASSERT_TRUE(session_->videoReady());
  ASSERT_TRUE(window().isOpen());
  auto* canvas = makeCanvas();
  int clicks = 0;
  makeImage(canvas, "Button", {100, 100, 300, 200}, Color::white())
      ->object()
      .addComponent<engine::Button>()
      ->onClick()
      .addListener([&] { ++clicks; });
  // The 1080 x 1920 screen at half size: the button's centre (250, 200 from the bottom) is at (125, 860).
  Vec2 p = window().toScreen(125, 860);
  EXPECT_NEAR(p.x, 251, 1.5f);
  EXPECT_NEAR(p.y, 199, 1.5f);
  click(125, 860);
  click(400, 100);
  window().run(0, 6);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowTest, KeysStandForTheBackKeyTheShakeAndLeavingTheApp) {
  ASSERT_TRUE(window().isOpen());
  int backs = 0;
  world().createObject("Counter")->addComponent<BackKeyCounter>()->count = &backs;
  key(SDLK_ESCAPE, true);
  key(SDLK_ESCAPE, false);
  key(SDLK_F1, true);
  window().run(0, 3);
  EXPECT_EQ(backs, 1);
  // Leaving drops what was queued and lifts every key and finger.
  key(SDLK_F3, true);
  window().run(0, 3);
  EXPECT_TRUE(presentation().controls().inBackground());
  EXPECT_NE(app().service<engine::Input>().acceleration(), backend::DeviceControls::kRestingReading);
  key(SDLK_F3, true);
  window().run(0, 3);
  EXPECT_FALSE(presentation().controls().inBackground());
  focus(false);
  window().run(0, 3);
  EXPECT_TRUE(presentation().controls().inBackground());
  focus(true);
  window().run(0, 3);
  EXPECT_FALSE(presentation().controls().inBackground());
}

TEST_F(WindowTest, AnOrientationRequestTurnsTheWindowAndAStillPictureIsDrawnOnce) {
  ASSERT_TRUE(window().isOpen());
  makeImage(makeCanvas(), "Still", {0, 0, 500, 500}, Color::rgba8(200, 0, 0));
  EXPECT_EQ(window().run(0, 12), 12);
  EXPECT_LE(window().framesPainted(), 2);
  app().service<engine::ScreenService>().requestOrientation(engine::ScreenOrientation::LandscapeLeft);
  window().run(0, 6);
  int w = 0, h = 0;
  SDL_GetWindowSize(SDL_GetWindowFromID(1), &w, &h);
  EXPECT_GT(w, h);
  EXPECT_EQ(app().service<engine::ScreenService>().width(), 1920);
}

TEST_F(WindowTest, AScreenCaptureIsThePictureTheWindowShows) {
  ASSERT_TRUE(window().isOpen());
  engine::Image* image = makeImage(makeCanvas(), "Shown", {100, 100, 400, 400}, Color::rgba8(200, 0, 0));
  window().run(0, 3);
  // Changed after the window drew it: the screen still shows the old colour until the next frame.
  image->setColor(Color::rgba8(0, 200, 0));
  engine::Texture screen;
  engine::ScreenCapture::current().grabScreen(screen);
  ASSERT_EQ(screen.width(), 1080);
  ASSERT_EQ(screen.height(), 1920);
  EXPECT_TRUE(near(screen.getPixel(300, 1920 - 300), Color::rgba8(200, 0, 0)));
  // A capture asked for in a frame is written at its end, after the window drew that frame.
  const auto file = dataDir() / "shot.png";
  engine::ScreenCapture::current().captureScreenshot(file);
  window().run(0, 1);
  auto shot = readPng(file);
  ASSERT_TRUE(shot);
  EXPECT_TRUE(near(shot->getPixel(300, 1920 - 300), Color::rgba8(0, 200, 0)));
  EXPECT_EQ(differentPixels(*shot, frame()), 0);
}

TEST_F(WindowTest, APictureShownFromATextureThatIsGoneIsGrabbedWithoutIt) {
  ASSERT_TRUE(window().isOpen());
  auto texture = std::make_unique<engine::Texture>(4, 4, "Gone");
  texture->fill(Color::rgba8(0, 0, 255));
  auto* raw = makeRect(makeCanvas(), "Raw", {100, 100, 400, 400})->object().addComponent<engine::RawImage>();
  raw->setTexture(texture.get());
  window().run(0, 3);
  texture.reset();
  engine::Texture screen;
  engine::ScreenCapture::current().grabScreen(screen);
  EXPECT_FALSE(near(screen.getPixel(300, 1920 - 300), Color::rgba8(0, 0, 255)));
}

}  // namespace
}  // namespace backend_test
