// The event dispatcher: the three tables in order, callbacks by identity, removal and addition during
// a post, failing listeners, and the extension after the dispatcher is gone.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/event_dispatcher.h"
#include "framework/events/event_dispatcher_extension.h"
#include "framework/singleton/lazy_singleton.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::DispatcherType;
using gunsim::EventCallback;
using gunsim::EventDispatcher;
using gunsim::MakeEventCallback;

class Events : public testing_support::AppFixture {
 protected:
  EventCallback Recorder(const std::string& name) {
    return MakeEventCallback([this, name](const std::any& param) {
      trace.push_back(name + (param.has_value() ? "=" + std::to_string(std::any_cast<int>(param)) : ""));
    });
  }
  EventDispatcher& dispatcher() { return *EventDispatcher::Instance(); }
  std::vector<std::string> trace;
};

TEST_F(Events, APostCallsTheEarlyThenTheNormalThenTheLateListeners) {
  dispatcher().RegisterListener(7, Recorder("late"), DispatcherType::Late);
  dispatcher().RegisterListener(7, Recorder("normal"), DispatcherType::Normal);
  dispatcher().RegisterListener(7, Recorder("early"), DispatcherType::Early);
  dispatcher().RegisterListener(7, Recorder("outside the three"), DispatcherType(9));
  dispatcher().RegisterListener(8, Recorder("other id"), DispatcherType::Early);
  dispatcher().PostEvent(7, 3);
  EXPECT_EQ(trace, (std::vector<std::string>{"early=3", "outside the three=3", "normal=3", "late=3"}));
  trace.clear();
  dispatcher().PostEvent(99, 1);
  EXPECT_TRUE(trace.empty()) << "an id nobody registered";
}

TEST_F(Events, ACallbackIsKnownByItsIdentity) {
  EventCallback twice = Recorder("twice");
  dispatcher().RegisterListener(7, twice, DispatcherType::Normal);
  dispatcher().RegisterListener(7, twice, DispatcherType::Normal);
  dispatcher().RegisterListener(7, Recorder("twice"), DispatcherType::Normal);  // same code, another callback
  dispatcher().PostEvent(7, {});
  EXPECT_EQ(trace.size(), 3u);
  dispatcher().RemoveListener(7, twice);
  trace.clear();
  dispatcher().PostEvent(7, {});
  EXPECT_EQ(trace.size(), 2u) << "one removal takes out one registration";
  dispatcher().RemoveListener(7, Recorder("never registered"));
  dispatcher().ClearAllListener();
  trace.clear();
  dispatcher().PostEvent(7, {});
  EXPECT_TRUE(trace.empty());
}

TEST_F(Events, ChangesDuringAPostCountFromTheNextTurn) {
  EventCallback removedLater = Recorder("removed later in this post");
  EventCallback added = Recorder("added during the post");
  EventCallback lateAdded = Recorder("late, added during the post");
  bool changed = false;
  dispatcher().RegisterListener(7, MakeEventCallback([&](const std::any&) {
                                  trace.push_back("remover");
                                  if (std::exchange(changed, true)) return;
                                  dispatcher().RemoveListener(7, removedLater);
                                  dispatcher().RegisterListener(7, added, DispatcherType::Normal);
                                  dispatcher().RegisterListener(7, lateAdded, DispatcherType::Late);
                                }),
                                DispatcherType::Normal);
  dispatcher().RegisterListener(7, removedLater, DispatcherType::Normal);
  dispatcher().PostEvent(7, {});
  EXPECT_EQ(trace, (std::vector<std::string>{"remover", "removed later in this post",
                                             "late, added during the post"}));
  trace.clear();
  dispatcher().PostEvent(7, {});
  EXPECT_EQ(trace,
            (std::vector<std::string>{"remover", "added during the post", "late, added during the post"}));
}

TEST_F(Events, AFailingListenerIsReportedAndThePostGoesOn) {
  dispatcher().RegisterListener(
      7, MakeEventCallback([](const std::any&) { throw std::runtime_error("listener failed"); }),
      DispatcherType::Early);
  dispatcher().RegisterListener(7, Recorder("after it"), DispatcherType::Early);
  dispatcher().RegisterListener(7, Recorder("late"), DispatcherType::Late);
  dispatcher().PostEvent(7, 1);
  EXPECT_EQ(trace, (std::vector<std::string>{"after it=1", "late=1"}));
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 1);
}

TEST_F(Events, TheLastRemovalLeavesAnEmptyListThatTheNextPostDrops) {
  EventCallback only = Recorder("only");
  dispatcher().RegisterListener(7, only, DispatcherType::Normal);
  dispatcher().RemoveListener(7, only);
  dispatcher().PostEvent(7, {});
  EXPECT_TRUE(trace.empty());
  dispatcher().RegisterListener(7, Recorder("new"), DispatcherType::Normal);
  dispatcher().PostEvent(7, {});
  EXPECT_EQ(trace, (std::vector<std::string>{"new"}));
}

TEST_F(Events, TheExtensionMakesTheDispatcherAndDoesNothingOnceItIsGone) {
  struct Sender : engine::Component {};
  auto* sender = engine::createObject("Sender")->addComponent<Sender>();
  ASSERT_EQ(engine::findObjectOfType<EventDispatcher>(), nullptr);
  EventCallback callback = Recorder("via the extension");
  gunsim::EventDispatcherExtension::RegisterListener(*sender, 5, callback, DispatcherType::Normal);
  EventDispatcher* made = engine::findObjectOfType<EventDispatcher>();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->object().keptAcrossLoads());
  gunsim::EventDispatcherExtension::PostEvent(*sender, 5, 2);
  gunsim::EventDispatcherExtension::PostEvent(*sender, 5);
  EXPECT_EQ(trace, (std::vector<std::string>{"via the extension=2", "via the extension"}));

  engine::destroy(&made->object());
  Step();
  trace.clear();
  gunsim::EventDispatcherExtension::RegisterListener(*sender, 5, callback, DispatcherType::Normal);
  gunsim::EventDispatcherExtension::PostEvent(*sender, 5, 1);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(engine::findObjectOfType<EventDispatcher>(), nullptr) << "no second dispatcher is made";
  EXPECT_EQ(log().count(gunsim::kSingletonDestroyedWarning), 2);
}

}  // namespace
