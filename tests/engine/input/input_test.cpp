// The input service: what each frame sees of queued touches, keys and the accelerometer.
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "tests/support/app_fixture.h"

namespace {

using engine::Input;
using engine::Key;
using engine::TouchPhase;
using engine::Vec2;

// Checks how queued input is spread over frames. Press, move, release and key calls only queue
// events; the next Step samples them, and the getters then hold that state until the following
// frame. Events of one finger or key that would hide each other, such as a press and its release,
// are split over successive frames, while different fingers advance side by side. Tests therefore
// queue, step and read, in that order.
class InputTest : public testing_support::AppFixture {
 protected:
  Input& input() { return app().service<Input>(); }
};

TEST_F(InputTest, PressAndReleaseQueuedTogetherAreSeenInTwoFrames) {
  input().pressFinger(0, {100, 200});
  // Queued in the same frame as the press, yet held back by one frame, so code that polls once per
  // frame cannot miss a quick tap.
  input().releaseFinger(0);
  EXPECT_EQ(input().touchCount(), 0) << "nothing is seen before the frame samples";
  Step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(input().pointerDown());
  EXPECT_TRUE(input().pointerHeld());
  EXPECT_FALSE(input().pointerUp());
  EXPECT_EQ(input().pointerPosition(), Vec2(100, 200));
  Step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(input().pointerDown());
  // In the frame of the release the touch is still listed, but the pointer no longer counts as
  // held.
  EXPECT_FALSE(input().pointerHeld());
  EXPECT_TRUE(input().pointerUp());
  Step();
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_FALSE(input().pointerUp());
}

TEST_F(InputTest, AMoveAfterAPressWaitsSoThePressPositionIsKept) {
  input().pressFinger(3, {10, 10});
  input().moveFinger(3, {40, 50});
  input().moveFinger(3, {60, 70});
  Step();
  // The touch is looked up again after each step, so the test does not rely on a pointer from an
  // earlier frame.
  const engine::Touch* t = input().findTouch(3);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->phase, TouchPhase::Began);
  EXPECT_EQ(t->position, Vec2(10, 10));
  Step();
  t = input().findTouch(3);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->phase, TouchPhase::Moved);
  EXPECT_EQ(t->position, Vec2(60, 70)) << "moves queued in one frame merge";
  // The delta is measured from the last sampled position: (60, 70) - (10, 10) = (50, 60). The
  // point (40, 50) in between is not reported.
  EXPECT_EQ(t->deltaPosition, Vec2(50, 60));
  EXPECT_EQ(t->pressPosition, Vec2(10, 10));
  Step();
  // A finger that rests stays in the list with a zero delta until it is released.
  EXPECT_EQ(input().findTouch(3)->phase, TouchPhase::Stationary);
  EXPECT_EQ(input().findTouch(3)->deltaPosition, Vec2(0, 0));
}

TEST_F(InputTest, FingersAreTrackedApartAndOnlyFingerZeroIsThePrimaryPointer) {
  input().pressFinger(1, {5, 5});
  Step();
  EXPECT_EQ(input().touchCount(), 1);
  EXPECT_FALSE(input().pointerDown()) << "finger 1 is not the mouse";
  input().pressFinger(0, {7, 7});
  // This release and the press of finger 0 belong to different fingers, so both show in the same
  // frame.
  input().releaseFinger(1);
  Step();
  ASSERT_EQ(input().touchCount(), 2);
  // Touches are listed in order of their press, so the index is not the finger's id: finger 0 sits
  // at index 1 here and moves to index 0 once finger 1 is gone.
  EXPECT_EQ(input().touch(0).fingerId, 1);
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input().touch(1).fingerId, 0);
  EXPECT_TRUE(input().pointerDown());
  Step();
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().touch(0).fingerId, 0);
}

TEST_F(InputTest, TheMouseHoversWithoutATouch) {
  // Finger 0 moves without a press, which shifts the pointer position but creates no touch.
  input().moveFinger(0, {300, 400});
  Step();
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_EQ(input().pointerPosition(), Vec2(300, 400));
  EXPECT_FALSE(input().pointerHeld());
}

TEST_F(InputTest, KeysGoDownAndUpInSeparateFramesAndEscapeReleasedIsBack) {
  // Queues down and up at once; like a tap of a finger, they are seen in two frames.
  input().tapKey(Key::Escape);
  Step();
  EXPECT_TRUE(input().keyDown(Key::Escape));
  EXPECT_TRUE(input().keyHeld("escape"));
  // Back is reported on release, so holding the key down does not trigger it.
  EXPECT_FALSE(input().backKeyReleased());
  Step();
  EXPECT_FALSE(input().keyHeld(Key::Escape));
  EXPECT_TRUE(input().keyUp("Escape"));
  EXPECT_TRUE(input().backKeyReleased());
  Step();
  EXPECT_FALSE(input().backKeyReleased());
  // An unknown key name reads as not pressed and does not throw.
  EXPECT_FALSE(input().keyDown("NoSuchKey"));
}

TEST_F(InputTest, KeyNames) {
  struct Case {
    const char* name;
    std::optional<Key> key;
  } cases[] = {{"Escape", Key::Escape}, {"escape", Key::Escape}, {"Back", Key::Escape},   {"a", Key::A},
               {"Z", Key::Z},           {"7", Key::Alpha7},      {"Alpha0", Key::Alpha0}, {"F12", Key::F12},
               {"Enter", Key::Return},  {"", std::nullopt},      {"Blah", std::nullopt}};
  // Several names may lead to one key: "Back" and "escape" both give Escape, "Enter" gives Return
  // and "7" gives Alpha7. Unknown names give no key.
  for (const auto& c : cases) EXPECT_EQ(engine::keyFromName(c.name), c.key) << c.name;
  EXPECT_EQ(engine::keyName(Key::LeftArrow), "LeftArrow");
}

TEST_F(InputTest, AccelerationIsInGAndAppliesAtTheNextFrame) {
  EXPECT_EQ(input().acceleration(), engine::Vec3(0, -1, 0));
  // The value -2.5 comes through unchanged, so readings beyond 1 g are not clamped.
  input().setAcceleration({0.5f, -2.5f, 0.25f});
  EXPECT_EQ(input().acceleration(), engine::Vec3(0, -1, 0));
  Step();
  EXPECT_EQ(input().acceleration(), engine::Vec3(0.5f, -2.5f, 0.25f));
  // Other events of the same frame do not hold it back.
  input().pressFinger(0, {1, 1});
  // The release has to wait a frame behind the press, but the acceleration queued after it must
  // still arrive in the first one.
  input().releaseFinger(0);
  input().setAcceleration({0, 0, -1});
  Step();
  EXPECT_EQ(input().acceleration(), engine::Vec3(0, 0, -1));
}

// Records what the frame's code sees and queues more input from inside the frame.
class Probe : public engine::Component {
 public:
  std::vector<bool> seenHeld;
  void onUpdate() override {
    Input& in = Input::current();
    seenHeld.push_back(in.pointerHeld());
    // The list grows by one entry per update, so its size tells the first frame, and the press is
    // queued just once.
    if (seenHeld.size() == 1) in.pressFinger(0, {1, 1});
  }
};

TEST_F(InputTest, InputQueuedDuringAFrameWaitsForTheNextOne) {
  input();
  auto* probe = world().createObject("probe")->addComponent<Probe>();
  Step();
  EXPECT_FALSE(input().pointerHeld()) << "the press queued in onUpdate is not part of this frame";
  Step();
  // The first update ran before the press was sampled; the second one sees it held.
  EXPECT_EQ(probe->seenHeld, (std::vector<bool>{false, true}));
}

TEST_F(InputTest, ReleaseAllCancelsFingersAndLiftsKeys) {
  input().pressFinger(0, {1, 1});
  input().pressKey(Key::Space);
  Step();
  input().moveFinger(0, {5, 5});
  input().releaseAll();
  Step();
  ASSERT_EQ(input().touchCount(), 1);
  // The phase is Canceled and not Ended, so a listener can tell a forced release from a tap. The
  // key, in contrast, reports an ordinary keyUp.
  EXPECT_EQ(input().touch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(input().touch(0).position, Vec2(1, 1)) << "the queued move was dropped";
  EXPECT_TRUE(input().keyUp(Key::Space));
  Step();
  EXPECT_EQ(input().touchCount(), 0);
}

}  // namespace
