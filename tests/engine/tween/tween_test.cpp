// Tween timing, callbacks, kill and complete, time kinds and target lifetime.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_factory.h"
#include "tests/support/app_fixture.h"
#include "tests/support/timed_wait_table.h"

namespace {

using namespace engine;

// Drives single tweens frame by frame and records what their setters and callbacks see. The life
// of a tween is followed from creation through delay, start, values and completion, and then cut
// short by kill, complete, a destroyed target or an exception. Advance takes seconds and Step
// takes frames of 1/60 s, so the expected values are worked out from frame counts. The
// parameterised fixture at the end repeats the timing checks over a table of waits and time
// scales.
class Tweens : public testing_support::AppFixture {};

TEST_F(Tweens, NumberRunsFromToWithEasingAndEndsExactly) {
  std::vector<float> values;
  tweenNumber(10, 20, 0.5, [&](float v) { values.push_back(v); }).setEase(Ease::Linear);
  Step();
  ASSERT_EQ(values.size(), 1u);
  // One frame is 1/30 of the 0.5 s, so the first value is 10 + 10/30 = 10.33.
  EXPECT_NEAR(values[0], 10 + 10 * (1 / 60.0 / 0.5), 1e-4);
  Advance(0.25);
  // Sixteen frames in all: 10 + 10 * 16/30 = 15.33.
  EXPECT_NEAR(values.back(), 15.333333f, 1e-3);
  Advance(1);
  EXPECT_EQ(values.back(), 20.f);
  EXPECT_EQ(values.size(), 30u) << "30 steps of 1/60 s, none after the end";
}

// A duration of 0 is the hardest case, since such a tween could end the moment it is made. The
// callbacks are attached by calls chained after tweenNumber, so ending there would run before they
// were set.
TEST_F(Tweens, NeverStartsOrCompletesInsideTheCreatingCall) {
  int started = 0, completed = 0;
  float value = -1;
  auto handle = tweenNumber(0, 1, 0, [&](float v) { value = v; }).onStart([&] { ++started; }).onComplete([&] {
    ++completed;
  });
  EXPECT_EQ(started, 0);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(value, -1);
  EXPECT_TRUE(handle.isActive());
  Step();
  EXPECT_EQ(started, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(handle.isFinished());

  // Made inside a per-frame call, it still waits for the next frame's tween phase.
  struct Maker : Component {
    int completed = 0;
    bool made = false;
    void onUpdate() override {
      // Keeps it to one tween, as onUpdate comes back each frame.
      if (made) return;
      made = true;
      tweenNumber(0, 1, 0, nullptr).onComplete([this] { ++completed; });
    }
  };
  auto* maker = world().createObject("maker")->addComponent<Maker>();
  Step();  // the frame of its first onStart and onUpdate, which makes the tween
  EXPECT_TRUE(maker->made);
  EXPECT_EQ(maker->completed, 0);
  Step();
  EXPECT_EQ(maker->completed, 1);
}

// The 0.05 s delay is three frames. The third frame ends the delay and also gives the first value,
// so start, value and update arrive together in that order.
TEST_F(Tweens, DelayThenStartCallbackThenUpdates) {
  std::vector<std::string> events;
  tweenNumber(0, 1, 0.1, [&](float) { events.push_back("value"); })
      .setDelay(0.05)
      .onStart([&] { events.push_back("start"); })
      .onUpdate([&] { events.push_back("update"); })
      .onComplete([&] { events.push_back("complete"); });
  Step(2);
  EXPECT_TRUE(events.empty()) << "still in its delay";
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "value", "update"}));
  // Six more frames cover the 0.1 s duration.
  Advance(0.1);
  EXPECT_EQ(events.back(), "complete");
  EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 1);
}

// Completion code often stops the tweens of its own element, which leads back into the tween being
// completed. The tween must count as finished before its callback runs; otherwise each inner call
// would complete it again without end.
TEST_F(Tweens, KillWithCompletionFromInsideTheCompletionRunsItOnce) {
  auto* target = world().createObject("panel");
  int completions = 0;
  bool finishedInside = false;
  // Declared apart from its assignment, because the callback captures it by reference and reads it
  // later.
  TweenHandle handle;
  handle = tweenLocalX(target->transform(), 5, 0.1).setId("slide").onComplete([&] {
    ++completions;
    finishedInside = handle.isFinished();
    // What a disable hook would do: stop the element's tweens with finishing, by target and by id.
    EXPECT_EQ(tweens().kill(*target, true), 0);
    // By id and by handle as well, since each is a separate way to reach the same tween.
    tweens().complete("slide");
    handle.complete();
  });
  Advance(0.2);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(finishedInside);
  EXPECT_EQ(target->transform().localPosition().x, 5);

  // The same when the completion is reached through a kill with finishing from outside.
  completions = 0;
  handle = tweenLocalX(target->transform(), 0, 1).onComplete([&] {
    ++completions;
    tweens().kill(*target, true);
  });
  Step();
  // The outer kill counts the tween once, although the callback it runs asks for the same kill
  // again.
  EXPECT_EQ(tweens().kill(target->transform(), true), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(target->transform().localPosition().x, 0);
}

// Without the second argument kill leaves the value where it stands: about 5 of 10 after half of a
// linear second, and the same after another second.
TEST_F(Tweens, KillWithoutCompletingDropsSilently) {
  auto* target = world().createObject("panel");
  int completions = 0;
  tweenLocalX(target->transform(), 10, 1).setEase(Ease::Linear).onComplete([&] { ++completions; });
  Advance(0.5);
  float x = target->transform().localPosition().x;
  EXPECT_NEAR(x, 5, 0.01);
  EXPECT_TRUE(tweens().isTweening(target->transform()));
  EXPECT_EQ(tweens().kill(target->transform()), 1);
  Advance(1);
  EXPECT_EQ(target->transform().localPosition().x, x);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tweens().isTweening(target->transform()));
}

// A caller that pairs onStart with onComplete can rely on getting both, even if the tween is
// completed one frame into a 5 s delay. The setter is called once with the end value and gets no
// values in between.
TEST_F(Tweens, CompletingATweenInItsDelayRunsItsStartFirst) {
  std::vector<std::string> events;
  auto handle = tweenNumber(0, 3, 1, [&](float v) { events.push_back("value " + std::to_string(int(v))); })
                    .setDelay(5)
                    .onStart([&] { events.push_back("start"); })
                    .onComplete([&] { events.push_back("complete"); });
  Step();
  handle.complete();
  EXPECT_EQ(events, (std::vector<std::string>{"start", "value 3", "complete"}));
}

// Ids can be text or numbers, and one id may be shared by several tweens. The number returned
// tells how many were completed, so a second call for the same id gives 0.
TEST_F(Tweens, CompleteByIdJumpsEveryTweenWithThatIdToItsEnd) {
  float a = 0, b = 0, c = 0;
  tweenNumber(0, 1, 1, [&](float v) { a = v; }).setId("fade");
  tweenNumber(0, 2, 1, [&](float v) { b = v; }).setId("fade");
  tweenNumber(0, 3, 1, [&](float v) { c = v; }).setId(7);
  Step();
  EXPECT_EQ(tweens().complete("fade"), 2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_LT(c, 3);
  EXPECT_EQ(tweens().kill(7), 1);
  EXPECT_EQ(tweens().complete("fade"), 0);
  EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(Tweens, UnscaledRunsAtTimeScaleZeroAndScaledStandsStill) {
  float scaled = 0, unscaled = 0;
  int scaledUpdates = 0;
  tweenNumber(0, 1, 0.5, [&](float v) { scaled = v; }).onUpdate([&] { ++scaledUpdates; });
  tweenNumber(0, 1, 0.5, [&](float v) { unscaled = v; }).setUnscaledTime();
  // One frame at normal speed puts the scaled tween in motion, so that the pause is tested on a
  // running tween and not on one that has yet to start.
  Step();
  Time::setTimeScale(0);
  int updatesBefore = scaledUpdates;
  float scaledBefore = scaled;
  Advance(0.5);
  EXPECT_EQ(scaled, scaledBefore) << "a scaled tween gets no progress at time scale 0";
  EXPECT_EQ(scaledUpdates, updatesBefore) << "nor any update callback while it stands still";
  EXPECT_EQ(unscaled, 1);
  Time::setTimeScale(0.5f);
  // Half a second at scale 0.5 adds 0.25 s, so the scaled tween has had about 0.267 s of its 0.5
  // s. The next half second takes it to 0.517 s and past its end.
  Advance(0.5);
  EXPECT_GT(scaled, 0);
  EXPECT_LT(scaled, 1);
  Advance(0.5);
  EXPECT_EQ(scaled, 1);
}

TEST_F(Tweens, DiesSilentlyWhenItsTargetIsDestroyed) {
  auto* target = world().createObject("icon");
  int calls = 0;
  auto handle = tweenLocalScale(target->transform(), {2, 2, 2}, 1).onUpdate([&] { ++calls; }).onComplete([&] {
    ++calls;
  });
  // This tween has no setter that touches the object; setTarget alone ties its life to the target.
  auto number = tweenNumber(0, 1, 1, nullptr).setTarget(*target).onComplete([&] { ++calls; });
  Step();
  int before = calls;
  destroy(target);
  // The object still exists while this frame's tweens run, so calls may grow once more. That is
  // why the count is taken after the frame and compared with "at least" the earlier one.
  Step();  // destroyed at the end of this frame, after its last update
  int afterDestroyFrame = calls;
  Step(5);
  EXPECT_EQ(calls, afterDestroyFrame);
  EXPECT_GE(afterDestroyFrame, before);
  EXPECT_FALSE(handle.isActive());
  number.complete();  // completing a tween whose target is gone runs nothing
  EXPECT_EQ(calls, afterDestroyFrame);
  EXPECT_FALSE(number.isActive());
}

// A new tween doesn't replace an older one on the same property. The first runs from 0 to 0.2 s
// and the second from 0.1 to 0.3 s, and both reach their completion by 0.45 s. Code that wants
// only one has to kill the other itself.
TEST_F(Tweens, TweensOnTheSamePropertyAllRun) {
  auto* gun = world().createObject("gun");
  int done = 0;
  tweenLocalX(gun->transform(), -45, 0.2).setEase(Ease::InOutSine).onComplete([&] { ++done; });
  Advance(0.1);
  tweenLocalX(gun->transform(), -45, 0.2).setEase(Ease::InOutSine).onComplete([&] { ++done; });
  Advance(0.35);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(gun->transform().localPosition().x, -45);
}

TEST_F(Tweens, ExceptionInACallbackEndsOnlyThatTween) {
  float other = 0;
  tweenNumber(0, 1, 0.5, [](float) { throw std::runtime_error("broken setter"); });
  auto thrower =
      tweenNumber(0, 1, 0.5, nullptr).onComplete([] { throw std::runtime_error("broken completion"); });
  tweenNumber(0, 1, 0.5, [&](float v) { other = v; });
  Advance(1);
  EXPECT_EQ(other, 1);
  EXPECT_TRUE(thrower.isFinished());
  // One entry for each thrower. The broken setter is called for the first value only; if its tween
  // went on, it would add an entry each frame.
  EXPECT_EQ(log().countLevel(LogLevel::Exception), 2);
}

// From 350 to 10 degrees is 20 forwards through 360 or 340 backwards. On the short way the angles
// read back lie near the top or the bottom of the circle, and a turn through 180 would fail the
// loop below.
TEST_F(Tweens, RotationTurnsTheShortWay) {
  auto* gun = world().createObject("gun");
  gun->transform().setLocalEulerAngles({0, 0, 350});
  std::vector<float> z;
  tweenLocalRotation(gun->transform(), {0, 0, 10}, 0.2).setEase(Ease::Linear).onUpdate([&] {
    z.push_back(gun->transform().localEulerAngles().z);
  });
  Advance(0.2);
  // With no samples the loop would check nothing and pass.
  ASSERT_FALSE(z.empty());
  for (float angle : z) EXPECT_TRUE(angle >= 349.9f || angle <= 10.1f) << angle;
  EXPECT_NEAR(gun->transform().localEulerAngles().z, 10, 1e-3);
}

TEST_F(Tweens, KillAllAndHandlesOfGoneTweens) {
  int completions = 0;
  for (int i = 0; i < 3; ++i) tweenNumber(0, 1, 1, nullptr).onComplete([&] { ++completions; });
  EXPECT_EQ(tweens().activeCount(), 3u);
  EXPECT_EQ(tweens().killAll(true), 3);
  EXPECT_EQ(completions, 3);
  // Has no tween behind it, yet calls can still be chained on it.
  TweenHandle none;
  none.setEase(Ease::Linear).kill(true);  // a handle to nothing does nothing
  EXPECT_FALSE(none.isActive());
}

// Tweens of a whole number of frames end on that frame at every time scale: a plain tween, a tween that
// is all delay, and a sequence's interval, each on scaled and on unscaled time.
class TweenExactFrames : public testing_support::AppFixture,
                         public testing::WithParamInterface<testing_support::TimedWait> {
 protected:
  // The frame (counted from the tween's making) in which each of the tweens made by `make` completed.
  template <class Make>
  std::vector<int> completionFrames(Make make) {
    Step(7);  // away from zero, where a sum of steps in seconds drifts
    Time::setTimeScale(GetParam().timeScale);
    // The slot for scaled time is 0 and for unscaled time 1, since the bool is used as the index.
    // A tween that doesn't complete leaves its -1, which shows up in the comparison.
    std::vector<int> frames(2, -1);
    for (bool unscaled : {false, true})
      make(unscaled, [&frames, unscaled, start = Time::frameCount()] {
        frames[unscaled] = int(Time::frameCount() - start);
      });
    // Has to be longer than the longest wait in the table, on both kinds of time.
    Step(400);
    return frames;
  }
  // In the same order as the slots filled by completionFrames.
  std::vector<int> expected() const { return {GetParam().scaledFrames, GetParam().realFrames}; }
};

TEST_P(TweenExactFrames, ATweenEndsOnItsFrame) {
  const double seconds = GetParam().seconds;
  EXPECT_EQ(completionFrames([&](bool unscaled, std::function<void()> done) {
              tweenNumber(0, 1, seconds, nullptr).setUnscaledTime(unscaled).onComplete(std::move(done));
            }),
            expected());
}

TEST_P(TweenExactFrames, ADelayEndsOnItsFrame) {
  const double seconds = GetParam().seconds;
  EXPECT_EQ(
      completionFrames([&](bool unscaled, std::function<void()> done) {
        // A duration of 0 leaves the delay as the only thing that takes time.
        tweenNumber(0, 1, 0, nullptr).setDelay(seconds).setUnscaledTime(unscaled).onComplete(std::move(done));
      }),
      expected());
}

TEST_P(TweenExactFrames, ASequenceIntervalEndsOnItsFrame) {
  const double seconds = GetParam().seconds;
  EXPECT_EQ(completionFrames([&](bool unscaled, std::function<void()> done) {
              auto sequence = tweens().sequence();
              // The callback is placed behind the interval, so the frame it runs in is the frame
              // the interval ended.
              sequence.appendInterval(seconds).appendCallback(std::move(done)).setUnscaledTime(unscaled);
            }),
            expected());
}

// The three tests above run once for each row of the table.
INSTANTIATE_TEST_SUITE_P(Table, TweenExactFrames, testing_support::timedWaitTable(),
                         testing_support::timedWaitName);

}  // namespace
