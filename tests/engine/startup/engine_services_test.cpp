// Pins the order of the engine's work inside each frame phase, whichever service was asked for first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/camera/screen_metrics.h"
#include "engine/device/camera_device_service.h"
#include "engine/device/permission_service.h"
#include "engine/device/screen_service.h"
#include "engine/input/input.h"
#include "engine/particles/particle_service.h"
#include "engine/physics/physics_service.h"
#include "engine/render/animator_service.h"
#include "engine/render/screen_capture.h"
#include "engine/startup/engine_services.h"
#include "engine/tween/tween_factory.h"
#include "engine/tween/tween_service.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/immediate_gui.h"
#include "tests/support/app_fixture.h"

namespace {

using engine::FramePhase;
using Names = std::vector<std::string>;

// The order docs/engine.md documents.
void expectDocumentedOrder(const engine::Application& app) {
  // phaseWork lists names in running order, and whole lists are compared, so work that is added,
  // dropped or moved in a phase listed here fails the test. The phases with an empty list must
  // hold no engine work at all.
  EXPECT_EQ(app.phaseWork(FramePhase::Input),
            (Names{"screen", "permissions", "camera devices", "input", "pointer events"}));
  EXPECT_EQ(app.phaseWork(FramePhase::AfterTime), Names{});
  EXPECT_EQ(app.phaseWork(FramePhase::BeforeUpdate), Names{"physics"});
  EXPECT_EQ(app.phaseWork(FramePhase::Tweens), (Names{"tweens", "animators", "particles", "layout"}));
  EXPECT_EQ(app.phaseWork(FramePhase::Draw), Names{});
  EXPECT_EQ(app.phaseWork(FramePhase::EndOfFrame), (Names{"immediate GUI", "screen captures"}));
  EXPECT_EQ(app.phaseWork(FramePhase::AfterSceneLoad), Names{});
}

class EngineServices : public testing_support::AppFixture {};

TEST_F(EngineServices, AStartedApplicationRunsThePhaseWorkInTheDocumentedOrder) {
  expectDocumentedOrder(app());
  // Every service with frame work exists from the start, before anything asked for it.
  EXPECT_NE(app().findService<engine::TweenService>(), nullptr);
  EXPECT_NE(app().findService<engine::EventSystem>(), nullptr);
  EXPECT_NE(app().findService<engine::ScreenCapture>(), nullptr);
  // Making them again changes nothing.
  engine::createEngineServices(app());
  expectDocumentedOrder(app());
}

TEST(EngineServiceOrder, DoesNotDependOnWhichServiceWasAskedForFirst) {
  // Declared before the application so that it is destroyed after it, and the data folder outlasts
  // its user. The fixture is not used, since its application already has the services.
  testing_support::TempDir dir;
  engine::AppConfig config;
  config.dataDirectory = dir.path();
  engine::Application app(config);
  // The reverse of the start-up's order, as a program that made them on first use might.
  app.service<engine::ScreenCapture>();
  app.service<engine::ImmediateGui>();
  app.service<engine::CanvasManager>();
  app.service<engine::ParticleService>();
  app.service<engine::AnimatorService>();
  app.service<engine::TweenService>();
  app.service<engine::PhysicsService>();
  app.service<engine::EventSystem>();
  app.service<engine::Input>();
  app.service<engine::CameraDeviceService>();
  app.service<engine::PermissionService>();
  app.service<engine::ScreenService>();
  expectDocumentedOrder(app);
}

TEST_F(EngineServices, WorkOfTheLayersAboveRunsAtItsRankAroundTheEngines) {
  float value = 0;
  // The tween lasts one frame, so a single step takes value from 0 to 1 and tells hooks before the
  // tweens from hooks after them.
  engine::tweenNumber(0, 1, 1.0 / 60, [&](float v) { value = v; }).setEase(engine::Ease::Linear);
  std::vector<float> seen;
  // Added in the order after, before, between, to show that rank and not order of adding decides
  // the run. The hooks refer to value and seen, so steps must run while those locals exist.
  app().addPhaseHook(FramePhase::Tweens, engine::PhaseRank::kAfterEngine, "after",
                     [&] { seen.push_back(value); });
  app().addPhaseHook(FramePhase::Tweens, engine::PhaseRank::kBeforeEngine, "before",
                     [&] { seen.push_back(value); });
  // One rank above the tweens still comes before the animators.
  app().addPhaseHook(FramePhase::Tweens, engine::TweenService::kPhaseRank + 1, "between",
                     [&] { seen.push_back(value); });
  EXPECT_EQ(app().phaseWork(FramePhase::Tweens),
            (Names{"before", "tweens", "between", "animators", "particles", "layout", "after"}));
  Step();
  // "before" sees 0 because the tween has not moved yet; "between" and "after" see the finished 1.
  EXPECT_EQ(seen, (std::vector<float>{0, 1, 1}));
}

TEST_F(EngineServices, TheScreenFeedsTheMetricsAndAValueSetOnTheMetricsLastsUntilTheScreenChanges) {
  engine::ScreenMetrics& metrics = engine::ScreenMetrics::current();
  metrics.setSize(1080, 2340);
  // The screen has not changed, so a step must leave the size set by hand in place.
  Step();
  EXPECT_EQ(metrics.height(), 2340);
  auto& screen = engine::ScreenService::current();
  // With a delay of one frame, the request alone changes nothing; the step that follows reports
  // the turn.
  screen.setOrientationDelayFrames(1);
  screen.requestOrientation(engine::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(metrics.width(), 1080) << "the turn is reported a frame later";
  Step();
  // The screen's own landscape size, 1920 x 1080, now replaces the 1080 x 2340 set by hand.
  EXPECT_EQ(metrics.width(), 1920);
  EXPECT_EQ(metrics.height(), 1080);
  screen.setSafeAreaInsets({0, 0, 80, 0});
  // The inset of 80 moves to the left edge, leaving 1920 - 80 = 1840 in width, and it reaches the
  // metrics without a step.
  EXPECT_EQ(metrics.safeArea(), (engine::Rect{80, 0, 1840, 1080})) << "the device's top is on the left";
}

}  // namespace
