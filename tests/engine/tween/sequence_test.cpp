// Sequences: layout by append, join, insert, intervals and callbacks; playback, kill and complete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_factory.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

// Builds sequences on the app fixture's tween service and steps the clock by hand to see which
// step runs when. The popIn helper gives the first three tests one shared sequence, which reports
// its progress through the events list; the later tests lay out their own. Between them they cover
// the ways a sequence ends: by playing out, by complete, by a kill, and by the loss of a target.
class Sequences : public testing_support::AppFixture {
 protected:
  // The pop-in of a dialog: scale 0 -> 1 (out-back), -> 0.95, -> 1, then the finish callback.
  SequenceHandle popIn(Transform& t, std::vector<std::string>& events) {
    // The tweens name only an end value, so the starting scale has to be on the transform.
    t.setLocalScale({0, 0, 0});
    return tweens()
        .sequence()
        .append(tweenLocalScale(t, {1, 1, 1}, 0.2).setEase(Ease::OutBack))
        .append(tweenLocalScale(t, {0.95f, 0.95f, 0.95f}, 0.1).setEase(Ease::InOutSine))
        .append(tweenLocalScale(t, {1, 1, 1}, 0.1).setEase(Ease::InOutSine))
        .appendCallback([&events] { events.push_back("finish"); })
        .setUnscaledTime()
        .setTarget(t)
        .onComplete([&events] { events.push_back("complete"); });
  }
};

// The steps last 0.2 + 0.1 + 0.1 = 0.4 s, or 24 frames of 1/60 s, and the checks are placed around
// those borders.
TEST_F(Sequences, AppendedTweensPlayOneAfterAnother) {
  auto* panel = world().createObject("ObjAnim");
  std::vector<std::string> events;
  popIn(panel->transform(), events);
  Time::setTimeScale(0);  // dialogs pop in during ad breaks too
  Advance(0.1);
  EXPECT_GT(panel->transform().localScale().x, 0.5f);
  float peak = 0;
  // Frames 7 to 18, up to 0.3 s: the rest of the out-back step and the whole of the second step,
  // with the callback still ahead.
  for (int i = 0; i < 12; ++i) {
    Step();
    peak = std::max(peak, panel->transform().localScale().x);
  }
  EXPECT_GT(peak, 1.f) << "the out-back step overshoots";
  EXPECT_TRUE(events.empty());
  Advance(0.25);
  EXPECT_EQ(events, (std::vector<std::string>{"finish", "complete"}));
  EXPECT_EQ(panel->transform().localScale(), (Vec3{1, 1, 1}));
}

// At 0.15 s the first step is still running, so neither callback has had its turn. The kill finds
// the sequence through setTarget and counts it as one, not once per step.
TEST_F(Sequences, KilledByItsTargetWithoutItsCompletion) {
  auto* panel = world().createObject("ObjAnim");
  std::vector<std::string> events;
  auto show = popIn(panel->transform(), events);
  Advance(0.15);
  // A close during the show replaces the running sequence.
  EXPECT_EQ(tweens().kill(panel->transform()), 1);
  EXPECT_FALSE(show.isActive());
  Advance(1);
  EXPECT_TRUE(events.empty());
}

TEST_F(Sequences, CompletingRunsEveryStepInOrder) {
  auto* panel = world().createObject("ObjAnim");
  std::vector<std::string> events;
  auto show = popIn(panel->transform(), events);
  Step();
  // Called after one frame, so the two steps not yet begun and the callback between them and the
  // end must be run through as well.
  show.complete();
  EXPECT_EQ(events, (std::vector<std::string>{"finish", "complete"}));
  EXPECT_EQ(panel->transform().localScale(), (Vec3{1, 1, 1}));
}

// The layout in seconds: "a" 0 to 0.5, the joined tween 0 to 0.25 beside it, the interval 0.5 to
// 1.0 with its callback at 1.0, the inserted tween 0.1 to 0.2, and the lone callback at 0.3.
// Events follow these times, not the order of the calls.
TEST_F(Sequences, JoinInsertIntervalsAndCallbackTimes) {
  std::vector<std::string> events;
  auto note = [&](std::string what) { return [&events, what] { events.push_back(what); }; };
  double started = -1;
  auto seq = tweens().sequence();
  seq.append(tweenNumber(0, 1, 0.5, nullptr).onComplete(note("a")))
      .join(tweenNumber(0, 1, 0.25, nullptr).onComplete(note("joined")))
      .appendInterval(0.5)
      .appendCallback(note("after interval"))
      .insert(0.1, tweenNumber(0, 1, 0.1, nullptr)
                       .onStart([&] { started = Time::time(); })
                       .onComplete(note("inserted")))
      .insertCallback(0.3, note("at 0.3"));
  Advance(0.2);
  // A start is noticed on a frame, so it may be up to one frame off 0.1.
  EXPECT_NEAR(started, 0.1, 1.0 / 60 + 1e-6);
  Advance(0.2);
  EXPECT_EQ(events, (std::vector<std::string>{"inserted", "joined", "at 0.3"}));
  Advance(0.2);
  EXPECT_EQ(events.back(), "a");
  // Now at 0.9 s, inside the interval, where nothing may fire.
  Advance(0.3);
  EXPECT_EQ(events.size(), 4u);
  Advance(0.15);
  EXPECT_EQ(events.back(), "after interval");
  EXPECT_TRUE(seq.isFinished());
}

TEST_F(Sequences, LayoutIsFixedOnceStartedAndTweensBelongToOneSequence) {
  auto tween = tweenNumber(0, 1, 1, nullptr);
  auto first = tweens().sequence().append(tween);
  auto second = tweens().sequence().append(tween);  // already in the first
  EXPECT_TRUE(log().containsPrefix("sequence append"));
  Step();
  // Cleared so that the next check can't be met by the append message from above.
  log().clear();
  first.appendInterval(1);
  EXPECT_TRUE(log().containsPrefix("sequence appendInterval"));
  // The second sequence stayed empty and ended at once; the tween runs through the first only.
  EXPECT_FALSE(second.isActive());
  // A running sequence counts as one, with its inner tween not counted apart.
  EXPECT_EQ(tweens().activeCount(), 1u);
}

// The sequence itself has no setTarget; the only link to the object is the tween inside it. Losing
// that target ends the whole sequence, so the callback after the tween is dropped too.
TEST_F(Sequences, DiesWhenATargetInsideIsDestroyed) {
  auto* a = world().createObject("a");
  int completions = 0;
  tweens()
      .sequence()
      .append(tweenLocalX(a->transform(), 1, 0.5))
      .appendCallback([&] { ++completions; })
      .onComplete([&] { ++completions; });
  Step();
  destroy(a);
  Advance(1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

}  // namespace
