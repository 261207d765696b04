// Input for the frame: touches with finger ids (the mouse is finger 0), keys and the accelerometer.
//
// Everything that feeds input (tests, the scenario runner, the windowed backend) calls the script
// operations below at any time; they queue. At FramePhase::Input of each frame the queue is applied
// in order, and what the frame's code reads stays fixed until the next frame. An event for a finger
// or key that already went down or up in this frame waits for the next frame, so a press and a
// release queued together are seen as "down" in one frame and "up" in the next; moves of one finger
// queued in one frame merge into its last position.
#pragma once

#include <array>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {

class Input : public Service {
 public:
  // Rank of its frame work (phase 1, after the devices).
  static constexpr int kPhaseRank = 400;
  explicit Input(Application& app);

  // The running application's input.
  static Input& current();

  // --- script: queued, applied at the next frame's input phase -------------------------------------
  void pressFinger(int fingerId, Vec2 screenPoint);
  void moveFinger(int fingerId, Vec2 screenPoint);
  void releaseFinger(int fingerId);
  // The system took the finger away (no click follows).
  void cancelFinger(int fingerId);
  void pressKey(Key key);
  void releaseKey(Key key);
  // Presses in one frame and releases in the next.
  void tapKey(Key key);
  // The accelerometer reading in units of standard gravity; the default (0, -1, 0) is the phone held
  // upright and still.
  void setAcceleration(Vec3 g);
  // Drops every queued event and lifts every finger and key at the next frame.
  void releaseAll();

  // --- the frame's state ---------------------------------------------------------------------------
  // Touches in the order their fingers came down; a touch that ended stays for the frame it ended in.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return int(touches_.size()); }
  const Touch& touch(int index) const { return touches_.at(size_t(index)); }
  const Touch* findTouch(int fingerId) const;

  // The primary pointer (finger 0, the mouse): went down / is down / went up in this frame.
  bool pointerDown() const { return primaryDown_; }
  bool pointerHeld() const { return primaryHeld_; }
  bool pointerUp() const { return primaryUp_; }
  // Its last known position, also while no button is held (the mouse hovering).
  Vec2 pointerPosition() const { return pointerPosition_; }

  bool keyDown(Key key) const { return keyState(key).down; }
  bool keyHeld(Key key) const { return keyState(key).held; }
  bool keyUp(Key key) const { return keyState(key).up; }
  // By name ("Escape", "a"); an unknown name is never pressed.
  bool keyDown(std::string_view name) const;
  bool keyHeld(std::string_view name) const;
  bool keyUp(std::string_view name) const;
  // The back key: Escape released in this frame.
  bool backKeyReleased() const { return keyUp(Key::Escape); }

  Vec3 acceleration() const { return acceleration_; }

  // Applies the queue now; the application calls this at FramePhase::Input.
  void sample();

 private:
  enum class EventKind { Press, Move, Release, Cancel, KeyPress, KeyRelease, Acceleration, ReleaseAll };
  struct Event {
    EventKind kind;
    int id = 0;  // finger id or key
    Vec3 value;  // position (x, y) or acceleration
  };
  struct KeyState {
    bool down = false, held = false, up = false;
  };
  const KeyState& keyState(Key key) const;
  Touch* touchById(int fingerId);
  // False when the event must wait for the next frame.
  bool apply(const Event& event, std::vector<int>& changedFingers, std::vector<int>& changedKeys);

  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::array<KeyState, kKeyCount> keys_{};
  Vec3 acceleration_{0, -1, 0};
  Vec2 pointerPosition_;
  bool primaryDown_ = false, primaryHeld_ = false, primaryUp_ = false;
};

}  // namespace engine
