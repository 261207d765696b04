// The game-state manager: each request's state, one announcement per change, the forced Main, the
// missing-manager errors, the first manager kept across loads, and the listener's reaction.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/state/game_state_listener.h"
#include "framework/state/game_state_manager.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::GameState;
using gunsim::GameStateManager;

// Drives the game-state manager through its static requests and compares the announcements it
// sends with expected lists. The fixture makes one manager and subscribes a listener that turns
// each announcement into a Change: new state, previous state and data as text. Tests clear that
// list, make requests and compare it whole, so an extra or missing announcement fails as surely as
// a wrong one. Requests need a live manager and announce before they return; only destruction and
// scene loads need a Step().
struct Change {
  GameState current, last;
  std::string data;
  bool operator==(const Change&) const = default;
};

// The listener captures the fixture and casts the data to std::string. Tests must therefore pass a
// std::string or nothing: a bare literal would be stored as const char* and make the cast throw.
// Empty data is recorded as "(none)".
class GameStates : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // Loading this scene brings in a second manager, which has to give way to the one made below.
    app().scenes().registerScene("Next", [](engine::Application& a) {
      a.world().createObject("LateManager")->addComponent<GameStateManager>();
    });
    manager = engine::createObject("GameStateManager")->addComponent<GameStateManager>();
    GameStateManager::OnGameStateChanged().addListener(
        [this](GameState current, GameState last, const std::any& data) {
          changes.push_back({current, last, data.has_value() ? std::any_cast<std::string>(data) : "(none)"});
        });
  }
  GameStateManager* manager = nullptr;
  std::vector<Change> changes;
};

TEST_F(GameStates, EachRequestWritesItsStateAndAnnouncesTheChangeOnce) {
  struct Case {
    const char* name;
    std::function<void(std::any)> request;
    GameState state;
  };
  // Neighbouring cases must differ in state, because writing the current state again announces
  // nothing. The list ends with Other, which the checks after the loop build on.
  const std::vector<Case> cases = {
      {"Main", [](std::any d) { GameStateManager::Main(false, d); }, GameState::Main},
      {"Load", GameStateManager::Load, GameState::Load},
      {"Init", GameStateManager::Init, GameState::Init},
      {"Ready", GameStateManager::Ready, GameState::Ready},
      {"Play", GameStateManager::Play, GameState::Play},
      {"Restart", GameStateManager::Restart, GameState::Restart},
      {"Revice continue", [](std::any d) { GameStateManager::Revice(false, d); }, GameState::ReviceContinue},
      {"Revice checkpoint", [](std::any d) { GameStateManager::Revice(true, d); },
       GameState::ReviceCheckPoint},
      {"WaitGameOver", GameStateManager::WaitGameOver, GameState::WaitGameOver},
      {"GameOver", GameStateManager::GameOver, GameState::GameOver},
      {"WaitComplete", GameStateManager::WaitComplete, GameState::WaitComplete},
      {"Complete", GameStateManager::Complete, GameState::Complete},
      {"Next", GameStateManager::Next, GameState::Next},
      {"Shop", GameStateManager::Shop, GameState::Shop},
      {"Other", GameStateManager::Other, GameState::Other},
  };
  GameState before = GameState::None;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    changes.clear();
    c.request(std::string(c.name));
    EXPECT_EQ(GameStateManager::CurrentState(), c.state);
    EXPECT_EQ(GameStateManager::Last(), before);
    // Comparing the whole list proves that there was one announcement, and that it carried this
    // request's data.
    EXPECT_EQ(changes, (std::vector<Change>{{c.state, before, c.name}}));
    EXPECT_TRUE(log().contains("StateChanged: " + std::string(engine::enumName(before)) + " --> " +
                               std::string(engine::enumName(c.state))));
    before = c.state;
  }
  EXPECT_EQ(int(GameState::ReviceContinue), 7);
  // The loop ended on Other, so this fixes the numeric value of Other.
  EXPECT_EQ(int(GameStateManager::CurrentState()), 999);

  changes.clear();
  // Pause takes no data of its own and announces what the last request stored, here the text
  // "Other".
  GameStateManager::Pause();
  EXPECT_EQ(changes, (std::vector<Change>{{GameState::Pause, GameState::Other, "Other"}}))
      << "Pause keeps the data";
}

TEST_F(GameStates, WritingTheSameStateAgainOnlyReplacesTheData) {
  GameStateManager::Play(std::string("first"));
  GameStateManager::Play(std::string("second"));
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(log().count("StateChanged: None --> Play"), 1);
  // The second Play announced nothing, so its data can only be seen through Pause, which passes on
  // the stored value: "second", not "first".
  GameStateManager::Pause();
  EXPECT_EQ(changes.back(), (Change{GameState::Pause, GameState::Play, "second"}));
}

TEST_F(GameStates, AForcedMainGoesThroughNoneWithThePreviousData) {
  GameStateManager::Main(true, std::string("boot"));
  EXPECT_EQ(changes, (std::vector<Change>{{GameState::Main, GameState::None, "boot"}}))
      << "from None: one change";
  changes.clear();
  // Main is already the current state, so a plain write would announce nothing. Passing through
  // None gives two changes: Main to None still with "boot", then None to Main with "again".
  GameStateManager::Main(true, std::string("again"));
  EXPECT_EQ(changes, (std::vector<Change>{{GameState::None, GameState::Main, "boot"},
                                          {GameState::Main, GameState::None, "again"}}));
  // The first forced call started from None and logged no such step, so the count is 1 and not 2.
  EXPECT_EQ(log().count("StateChanged: Main --> None"), 1);
}

TEST_F(GameStates, WithoutAManagerRequestsRaiseAndNothingChanges) {
  engine::destroy(&manager->object());
  Step();
  // Returns the error's text, or "(no error)" when the call returns normally. The marker is needed
  // because some of these errors have an empty text, which must not be taken for success.
  // Exceptions not derived from std::runtime_error pass through and fail the test.
  auto message = [](const std::function<void()>& call) {
    try {
      call();
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string("(no error)");
  };
  EXPECT_EQ(message([] { GameStateManager::Play({}); }), GameStateManager::kMissingMessage);
  EXPECT_EQ(message([] { GameStateManager::Main(true, {}); }), GameStateManager::kMissingMessage);
  EXPECT_EQ(message([] { GameStateManager::Other({}); }), GameStateManager::kMissingMessage);
  EXPECT_EQ(message([] { GameStateManager::Ready({}); }), "") << "an error of its own";
  // Reading Last() without a manager raises, while CurrentState() below answers None and Pause()
  // does nothing.
  EXPECT_EQ(message([] { (void)GameStateManager::Last(); }), "");
  EXPECT_EQ(message([] { GameStateManager::Pause(); }), "(no error)");
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
  EXPECT_TRUE(changes.empty());
}

TEST_F(GameStates, TheFirstManagerIsKeptAcrossLoadsAndALaterOneRemovesItself) {
  GameStateManager::Play({});
  engine::loadScene("Next");
  Step(2);
  // The same pointer as before the load shows that the first manager was kept, not replaced by an
  // equal one; its state, Play, came along.
  EXPECT_EQ(GameStateManager::Instance(), manager);
  EXPECT_EQ(engine::find("LateManager"), nullptr);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
}

TEST_F(GameStates, AListenerReactsToItsStateEnabledOrNotAsItsSettingSays) {
  struct Case {
    bool enabled, listeningOnDisable;
    int reactions;
  };
  // Only a disabled listener with listeningOnDisable off stays silent; while enabled, the setting
  // makes no difference.
  for (Case c : {Case{true, true, 1}, Case{true, false, 1}, Case{false, true, 1}, Case{false, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " listeningOnDisable "
                                    << c.listeningOnDisable);
    auto* listener = engine::createObject("Listener")->addComponent<gunsim::GameStateListener>();
    listener->state = GameState::Play;
    listener->listeningOnDisable = c.listeningOnDisable;
    int reactions = 0;
    listener->onStateChanged.addPersistentListener([&reactions] { ++reactions; });
    listener->object().setActive(c.enabled);
    // Load first makes the following Play a real change in each round. From the second round on
    // the state is already Play, and without this step nothing would be announced. The listener
    // waits for Play alone, so Load adds no reaction.
    GameStateManager::Load({});
    GameStateManager::Play({});
    EXPECT_EQ(reactions, c.reactions);
    // The listener's callback refers to this round's counter, so it has to be gone before the
    // counter goes out of scope.
    engine::destroy(&listener->object());
    Step();
  }
}

TEST_F(GameStates, AFailingSubscriberIsReportedAndTheOthersAreStillTold) {
  // Added before the counting subscriber, so the exception is thrown while that one is still
  // waiting to be told.
  GameStateManager::OnGameStateChanged().addListener(
      [](GameState, GameState, const std::any&) { throw std::runtime_error("subscriber failed"); });
  int later = 0;
  GameStateManager::OnGameStateChanged().addListener(
      [&later](GameState, GameState, const std::any&) { ++later; });
  GameStateManager::Play({});
  EXPECT_EQ(later, 1);
  // The exception ends up in the log and does not reach the caller of Play; the state written
  // stays in force.
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 1);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
}

}  // namespace
