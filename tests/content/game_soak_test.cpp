// A long seeded session over the whole game from its first scene, with the live SDK stand-ins of
// assets/sdk/live.json (latencies, failed loads, ads that close themselves): random taps, drags, back
// keys, idle spells and trips to the background, played through the scenario runner so that the
// stand-ins' screens take the taps they cover. At the end nothing has thrown, the game still answers,
// the time scale was never left at 0 without a full-screen ad on screen, the live ad objects stayed
// bounded, memory did not grow, and the player record saved on leaving the app reads back equal to
// what the game held.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backend/presentation.h"
#include "backend/scenario.h"
#include "backend/scenario_runner.h"
#include "content/game_content.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/device/screen_service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/event_system.h"
#include "framework/storage/storage_handler.h"
#include "game/data/helper_manager.h"
#include "sdk/sdks.h"
#include "shell/constants/sc_static.h"
#include "shell/flow/game_flow_handle.h"
#include "tests/support/app_fixture.h"
#include "tests/support/frame_clocks.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build runs every frame many times slower: it plays a shorter session.
constexpr double kSessionSeconds = 5 * 60;
#else
constexpr double kSessionSeconds = 30 * 60;
#endif
constexpr uint32_t kSeed = 20240501;
// The longest the foreground wait may hold the time scale at 0 with no ad on screen (its own guard is
// 5 s), with a little room for the frame the close lands in.
constexpr double kLongestStillWithoutAd = 5.5;
constexpr size_t kMostLiveAdObjects = 24;
// The live stand-ins' worker looks at its clock every 5 ms of real time, so the game is held to at
// most this many game seconds a real second: their answers then come at most 0.75 s of game time late.
constexpr double kMostGameSecondsPerSecond = 150;
constexpr double kMostMemoryGrowthMb = 24;

// Resident memory of this process in megabytes.
double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class GameSoak : public testing_support::AppFixture {
 protected:
  void configure(engine::AppConfig& config) override { clocks.configure(config); }

  void SetUp() override {
    AppFixture::SetUp();
    // The stand-ins' latencies pass in game time, so the session runs as fast as the machine allows.
    clocks.follow(app());
    app().addPhaseHook(engine::FramePhase::EndOfFrame, engine::PhaseRank::kAfterEngine, "soak watch",
                       [this] { Watch(); });
    auto& sdks = app().service<sdk::Sdks>();
    sdks.use(sdk::StandIns::live(sdks.environment()));
    presentation = std::make_unique<backend::Presentation>(app());
    gunsim::RegisterGameContent(app());
    ASSERT_TRUE(app().scenes().loadSceneNow(gunsim::ScStatic::CurrentScene));
  }
  void TearDown() override {
    presentation.reset();
    AppFixture::TearDown();
  }

  sdk::SimulatedMobileAds& Ads() { return app().service<sdk::Sdks>().standIns().simulatedAds(); }

  // Once a frame: the pace held, how long the game has stood still without an ad, and how many ad
  // objects live.
  void Watch() {
    const auto due =
        started + std::chrono::duration<double>(engine::Time::unscaledTime() / kMostGameSecondsPerSecond);
    std::this_thread::sleep_until(std::chrono::time_point_cast<std::chrono::steady_clock::duration>(due));
    const double dt = app().time().unscaledDeltaTime;
    if (engine::Time::timeScale() == 0 && !Ads().onScreen()) {
      stillWithoutAd += dt;
      longestStillWithoutAd = std::max(longestStillWithoutAd, stillWithoutAd);
    } else {
      stillWithoutAd = 0;
    }
    mostLiveAds = std::max(mostLiveAds, Ads().liveCount());
    const std::optional<sdk::FullScreenInfo> onScreen = Ads().onScreen();
    const uint64_t shownId = onScreen ? onScreen->objectId : 0;
    if (shownId != 0 && shownId != lastShownId) ++fullScreenAds;
    lastShownId = shownId;
  }

  // Plays one scenario text; false (with the runner's message) when a command could not act.
  ::testing::AssertionResult Play(const std::string& text) {
    std::ostringstream quiet;
    backend::ScenarioRunner runner(*presentation, quiet);
    backend::ScenarioResult result = runner.run(backend::Scenario::parse(text, "soak"));
    if (result.passed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.message;
  }

  // The screen point of one of the buttons a tap would reach now (the front-most target there is the
  // button or a part of it), or none.
  std::optional<engine::Vec2> AnyButton(std::mt19937& random) {
    std::vector<engine::Vec2> points;
    std::vector<engine::UiRaycastHit> hits;
    for (engine::Button* button : engine::findObjectsOfType<engine::Button>()) {
      if (!button->isInteractable()) continue;
      std::optional<engine::Vec2> point = backend::ScenarioRunner::screenPointOf(button->object());
      if (!point) continue;
      hits.clear();
      engine::EventSystem::find()->raycastAll(*point, hits);
      if (hits.empty()) continue;
      for (const engine::SceneObject* at = hits.front().object; at; at = at->parent())
        if (at == &button->object()) {
          points.push_back(*point);
          break;
        }
    }
    if (points.empty()) return std::nullopt;
    return points[std::uniform_int_distribution<size_t>(0, points.size() - 1)(random)];
  }

  // One seeded move of a player who does not know the game: mostly taps (on a button, or anywhere),
  // some drags, back keys, idle spells long enough for the idle and collaboration triggers, and trips
  // out of the app.
  std::string RandomMove(std::mt19937& random) {
    const engine::ScreenService& screen = engine::ScreenService::current();
    auto uniform = [&](double low, double high) {
      return std::uniform_real_distribution<>(low, high)(random);
    };
    auto x = [&] { return std::to_string(int(uniform(0, screen.width() - 1))); };
    auto y = [&] { return std::to_string(int(uniform(0, screen.height() - 1))); };
    std::string move;
    const double roll = uniform(0, 1);
    if (roll < 0.45) {
      std::optional<engine::Vec2> button = AnyButton(random);
      move = button ? "tap " + std::to_string(int(button->x)) + " " + std::to_string(int(button->y)) + "\n"
                    : "tap " + x() + " " + y() + "\n";
    } else if (roll < 0.55) {
      move = "tap " + x() + " " + y() + "\n";
    } else if (roll < 0.72) {
      move = "drag " + x() + " " + y() + " by " + std::to_string(int(uniform(-400, 400))) + " " +
             std::to_string(int(uniform(-400, 400))) + " frames " + std::to_string(int(uniform(2, 20))) +
             "\n";
    } else if (roll < 0.82) {
      move = "key Escape\n";
    } else if (roll < 0.86) {
      move = "background\nseconds " + std::to_string(uniform(0.5, 8)) + "\nforeground\n";
    } else if (roll < 0.89) {
      move = "seconds " + std::to_string(uniform(20, 40)) + "\n";
    } else {
      move = "seconds " + std::to_string(uniform(0.5, 4)) + "\n";
    }
    return move + "frames " + std::to_string(int(uniform(1, 40))) + "\n";
  }

  testing_support::FrameClocks clocks;
  const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
  std::unique_ptr<backend::Presentation> presentation;
  double stillWithoutAd = 0;
  double longestStillWithoutAd = 0;
  size_t mostLiveAds = 0;
  int fullScreenAds = 0;  // full-screen ads that came on screen
  uint64_t lastShownId = 0;
  std::set<std::string> scenes;  // the scenes the session has been in
};

TEST_F(GameSoak, HalfAnHourOfRandomPlayLeavesTheGameSoundAndTheRecordSaved) {
  ASSERT_TRUE(Play("seconds 40\n")) << "the start-up";
  ASSERT_TRUE(gunsim::GameFlowHandle::gameLoaded);

  std::mt19937 random(kSeed);
  double memoryAtTenthMb = -1;
  int moves = 0;
  while (engine::Time::unscaledTime() < kSessionSeconds) {
    // Each move is chosen on the screen as it is now.
    const std::string move = RandomMove(random);
    ASSERT_TRUE(Play(move)) << "move " << moves << " at " << engine::Time::unscaledTime() << " s:\n" << move;
    ++moves;
    scenes.insert(app().scenes().activeSceneName());
    if (memoryAtTenthMb < 0 && engine::Time::unscaledTime() > kSessionSeconds / 10)
      memoryAtTenthMb = ResidentMb();
  }
  // A quiet spell for the last ads to close themselves.
  ASSERT_TRUE(Play("seconds 15\n"));

  EXPECT_GE(fullScreenAds, int(kSessionSeconds / 120)) << "the session met the ads it is meant to meet";
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
  EXPECT_LT(longestStillWithoutAd, kLongestStillWithoutAd) << "the time scale stayed at 0 after an ad";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_LE(mostLiveAds, kMostLiveAdObjects);
  EXPECT_LE(Ads().liveCount(), kMostLiveAdObjects);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(ResidentMb() - memoryAtTenthMb, kMostMemoryGrowthMb) << "from " << memoryAtTenthMb << " MB";
#endif
  // The game still answers: a frame runs and the active scene is one of the game's.
  const int frames = int(app().time().frameCount);
  ASSERT_TRUE(Play("frames 2\n"));
  EXPECT_EQ(int(app().time().frameCount), frames + 2);

  // Leaving the app saves the record; what is stored is what the game was showing.
  ASSERT_TRUE(Play("background\nseconds 1\n"));
  EXPECT_TRUE(gunsim::StorageHandler().LoadData<gunsim::DataPlayer>(gunsim::ScStatic::PLAYERDATA) ==
              gunsim::HelperManager::DataPlayer());
  std::string visited;
  for (const std::string& scene : scenes) visited += " " + scene;
  std::printf(
      "soak: %d moves, %.0f s of game time, %d full-screen ads, %zu live ad objects at most, %.1f MB "
      "resident; scenes%s\n",
      moves, engine::Time::unscaledTime(), fullScreenAds, mostLiveAds, ResidentMb(), visited.c_str());
}

}  // namespace
