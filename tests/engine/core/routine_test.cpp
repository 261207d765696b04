// Timed routines: first step inside start, waits of each kind, stopping, hosts going away.
#include <gtest/gtest.h>

#include "engine/core/routine.h"
#include "tests/support/app_fixture.h"

namespace {

// Drives coroutines on a host component through simulated frames and reads from string vectors how
// far each one got. Starting a routine runs it up to its first wait; after that it moves on only
// while a test calls Step or Advance. The vectors are passed by reference or pointer, so they have
// to stay alive as long as a routine that may still write to them.
struct Host : engine::Component {};

class Routines : public testing_support::AppFixture {
 public:
  Host* host() {
    if (!host_) host_ = engine::createObject("Host")->addComponent<Host>();
    return host_;
  }
  std::vector<std::string> trace;

 private:
  // Stays set when the object is destroyed, so a test that destroys the host makes that its last
  // call to host().
  Host* host_ = nullptr;
};

engine::Routine waitScaled(std::vector<std::string>& trace, double seconds) {
  trace.push_back("begin");
  co_await engine::WaitSeconds(seconds);
  trace.push_back("end");
}

engine::Routine waitReal(std::vector<std::string>& trace, double seconds) {
  trace.push_back("begin");
  co_await engine::WaitRealSeconds(seconds);
  trace.push_back("end");
}

TEST_F(Routines, FirstStepRunsInsideTheStartCall) {
  auto handle = host()->startRoutine(waitScaled(trace, 1));
  EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
  EXPECT_TRUE(handle.isRunning());
}

TEST_F(Routines, ScaledWaitStandsStillAtTimeScaleZeroAndRealWaitDoesNot) {
  std::vector<std::string> real;
  host()->startRoutine(waitScaled(trace, 0.5)).isRunning();
  host()->startRoutine(waitReal(real, 0.5)).isRunning();
  engine::Time::setTimeScale(0);
  // A full second passes for a wait of 0.5: the real one ends and has two entries, the scaled one
  // has used up none of its time.
  Advance(1.0);
  EXPECT_EQ(trace.size(), 1u);
  EXPECT_EQ(real.size(), 2u);
  engine::Time::setTimeScale(1);
  Advance(0.55);
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(Routines, ZeroSecondWaitAndNextFrameResumeInTheNextFrame) {
  host()->startRoutine(waitScaled(trace, 0)).isRunning();
  EXPECT_EQ(trace.size(), 1u);
  Step();
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(Routines, ARoutineCanWaitForAnotherRoutine) {
  // The pointer is a parameter because parameters are copied into the coroutine frame; a capture
  // would stay in the lambda object and be lost with it.
  auto outer = [](Routines* self) -> engine::Routine {
    self->trace.push_back("outer begin");
    // The inner routine runs to its own wait at once, which puts "begin" directly after "outer
    // begin"; the outer one goes on once the inner has finished.
    co_await waitScaled(self->trace, 0.2);
    self->trace.push_back("outer end");
  };
  host()->startRoutine(outer(this)).isRunning();
  EXPECT_EQ(trace, (std::vector<std::string>{"outer begin", "begin"}));
  Advance(0.3);
  EXPECT_EQ(trace, (std::vector<std::string>{"outer begin", "begin", "end", "outer end"}));
}

TEST_F(Routines, PredicateAndEndOfFrameWaits) {
  bool flag = false;
  auto routine = [](bool* f, std::vector<std::string>* t) -> engine::Routine {
    co_await engine::WaitUntil([f] { return *f; });
    t->push_back("flag");
    co_await engine::EndOfFrame{};
    t->push_back("end of frame");
  };
  host()->startRoutine(routine(&flag, &trace)).isRunning();
  Step(3);
  EXPECT_TRUE(trace.empty());
  flag = true;
  // One frame covers both waits: the predicate passes during the frame, and the end of that same
  // frame resumes the routine again.
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"flag", "end of frame"}));
}

TEST_F(Routines, StopByHandleAndStopAll) {
  auto a = host()->startRoutine(waitScaled(trace, 0.1));
  auto b = host()->startRoutine(waitScaled(trace, 0.1));
  a.stop();
  EXPECT_FALSE(a.isRunning());
  Advance(0.2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "end"), 1);
  trace.clear();
  auto c = host()->startRoutine(waitScaled(trace, 0.1));
  host()->stopAllRoutines();
  Advance(0.2);
  EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
}

TEST_F(Routines, HostDestroyedOrDeactivatedNeverResumes) {
  host()->startRoutine(waitScaled(trace, 0.1)).isRunning();
  auto* other = engine::createObject("Other")->addComponent<Host>();
  std::vector<std::string> otherTrace;
  other->startRoutine(waitScaled(otherTrace, 0.1)).isRunning();
  engine::destroy(&host()->object());
  other->object().setActive(false);
  Advance(0.3);
  // The 0.1 seconds ran out while the host was inactive. Activating it and advancing again shows
  // that the routine was ended, not merely held back.
  other->object().setActive(true);
  Advance(0.3);
  EXPECT_EQ(trace.size(), 1u);
  EXPECT_EQ(otherTrace.size(), 1u);
}

TEST_F(Routines, StartingOnAnInactiveHostFails) {
  host()->object().setActive(false);
  auto handle = host()->startRoutine(waitScaled(trace, 0.1));
  // A refused start still returns a handle that can be asked, and the body has not run at all, not
  // even to "begin".
  EXPECT_FALSE(handle.isRunning());
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 1);
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
  auto throwing = [](bool later) -> engine::Routine {
    if (later) co_await engine::NextFrame{};
    throw std::runtime_error("inside routine");
  };
  auto first = host()->startRoutine(throwing(false));  // fails in its first step, inside start
  EXPECT_FALSE(first.isRunning());
  // Fails in the next frame, ahead of the routine started after it, which must still resume in
  // that frame and bring the trace to two entries.
  host()->startRoutine(throwing(true)).isRunning();
  host()->startRoutine(waitScaled(trace, 0)).isRunning();
  Step();
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 2);
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(Routines, ReusableWaitDescriptorServesManyRoutines) {
  // Static storage lets the lambda name it without a capture. All three routines await this same
  // object, so one waiting routine must not alter it for the others.
  static const engine::WaitSeconds halfSecond(0.5);
  auto routine = [](std::vector<std::string>* t) -> engine::Routine {
    co_await halfSecond;
    t->push_back("done");
  };
  for (int i = 0; i < 3; ++i) host()->startRoutine(routine(&trace)).isRunning();
  Advance(0.6);
  EXPECT_EQ(trace.size(), 3u);
}

// Routines whose waits end in one frame resume in start order, whatever kind of wait each one began
// and whenever it began it.
TEST_F(Routines, RoutinesDueInOneFrameResumeInStartOrderWhateverTheirWait) {
  auto named = [](std::vector<std::string>* t, std::string name, int kind) -> engine::Routine {
    if (kind == 0) co_await engine::WaitSeconds(0.1);
    if (kind == 1) co_await engine::WaitRealSeconds(0.1);
    if (kind == 2) co_await engine::WaitUntil([] { return engine::Time::time() >= 0.1; });
    if (kind == 3) {
      // Files its last wait after the routines started later have filed theirs.
      co_await engine::WaitSeconds(0.05);
      co_await engine::WaitSeconds(0.05);
    }
    if (kind == 4) {
      co_await engine::WaitSeconds(0.05);
      co_await engine::WaitUntil([] { return engine::Time::time() >= 0.1; });
    }
    t->push_back(name);
  };
  (void)host()->startRoutine(named(&trace, "a", 3));
  (void)host()->startRoutine(named(&trace, "b", 2));
  (void)host()->startRoutine(named(&trace, "c", 0));
  (void)host()->startRoutine(named(&trace, "d", 4));
  (void)host()->startRoutine(named(&trace, "e", 1));
  (void)host()->startRoutine(named(&trace, "f", 0));
  // Five frames fall short of 0.1 seconds and the sixth reaches it, for one wait of 0.1 as for two
  // of 0.05.
  Step(5);
  EXPECT_TRUE(trace.empty());
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

TEST_F(Routines, WhatAnEarlierRoutineDoesInAPassReachesTheLaterOnesInThatPass) {
  // Still empty when the first routine gets its address; it is assigned before that routine's 0.1
  // seconds are over, and only then used.
  engine::RoutineHandle later;
  bool flag = false;
  auto first = [](engine::RoutineHandle* victim, bool* f, std::vector<std::string>* t) -> engine::Routine {
    co_await engine::WaitSeconds(0.1);
    victim->stop();
    *f = true;
    t->push_back("first");
  };
  auto waitsForFlag = [](bool* f, std::vector<std::string>* t) -> engine::Routine {
    co_await engine::WaitUntil([f] { return *f; });
    t->push_back("saw the flag");
  };
  (void)host()->startRoutine(first(&later, &flag, &trace));
  // Started second with the same wait, so it falls due in the same pass, just after the routine
  // that stops it. Its "begin" comes from the start call and is the first entry.
  later = host()->startRoutine(waitScaled(trace, 0.1));
  (void)host()->startRoutine(waitsForFlag(&flag, &trace));
  Advance(0.1);
  EXPECT_EQ(trace, (std::vector<std::string>{"begin", "first", "saw the flag"}))
      << "a routine stopped earlier in the pass does not resume; a condition met earlier is seen";
}

TEST_F(Routines, ManyWaitingRoutinesStoppedAndEndedAreLetGo) {
  std::vector<engine::RoutineHandle> handles;
  // Odd indices wait 1e6 seconds and outlast the test, even ones 0.1: 1500 of each.
  for (int i = 0; i < 3000; ++i)
    handles.push_back(host()->startRoutine(waitScaled(trace, i % 2 ? 1e6 : 0.1)));
  // Indices 1, 5, 9 and so on, 750 handles; 3, 7, 11 and so on keep running and make up the 750
  // counted below.
  for (size_t i = 1; i < handles.size(); i += 4) handles[i].stop();  // half of the long waits
  Advance(0.2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "end"), 1500);
  EXPECT_EQ(app().world().routines().runningCount(), 750u);
  for (size_t i = 3; i < handles.size(); i += 4) EXPECT_TRUE(handles[i].isRunning());
  host()->stopAllRoutines();
  Step();
  EXPECT_EQ(app().world().routines().runningCount(), 0u);
  // A new routine after all that still waits its time.
  trace.clear();
  (void)host()->startRoutine(waitScaled(trace, 0.1));
  Step(5);
  EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
  Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"begin", "end"}));
}

}  // namespace
