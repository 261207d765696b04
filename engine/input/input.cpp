// The per-frame input state and its script queue.
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/thread.h"

namespace engine {

// Turns queued script calls into input state that stays fixed for a frame. The script methods only
// append events to the queue; the phase hook registered here runs sample(), which resets the
// one-frame flags, passes each event in order to apply() and keeps the refused ones for the next
// frame. The primary pointer flags are derived last, from finger 0's touch, so they agree with the
// touch list.
Input::Input(Application& app) {
  app.addPhaseHook(FramePhase::Input, kPhaseRank, "input", [this] { sample(); });
}

Input& Input::current() { return app().service<Input>(); }

void Input::pressFinger(int fingerId, Vec2 p) {
  ENGINE_ASSERT_MAIN_THREAD("Input::pressFinger");
  queue_.push_back({EventKind::Press, fingerId, Vec3(p)});
}
void Input::moveFinger(int fingerId, Vec2 p) {
  ENGINE_ASSERT_MAIN_THREAD("Input::moveFinger");
  queue_.push_back({EventKind::Move, fingerId, Vec3(p)});
}
void Input::releaseFinger(int fingerId) { queue_.push_back({EventKind::Release, fingerId, {}}); }
void Input::cancelFinger(int fingerId) { queue_.push_back({EventKind::Cancel, fingerId, {}}); }
void Input::pressKey(Key key) { queue_.push_back({EventKind::KeyPress, int(key), {}}); }
void Input::releaseKey(Key key) { queue_.push_back({EventKind::KeyRelease, int(key), {}}); }
// The release is refused in the frame that applied the press, because the key is then in
// changedKeys. If the key was already held, the press changes nothing and the release takes effect
// in that same frame.
void Input::tapKey(Key key) {
  pressKey(key);
  releaseKey(key);
}
void Input::setAcceleration(Vec3 g) { queue_.push_back({EventKind::Acceleration, 0, g}); }
// Clearing first discards earlier events; anything queued afterwards stays behind the ReleaseAll
// event.
void Input::releaseAll() {
  queue_.clear();
  queue_.push_back({EventKind::ReleaseAll, 0, {}});
}

// The pointer refers into touches_, so don't keep it past the next sample(), which erases and adds
// entries.
const Touch* Input::findTouch(int fingerId) const {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

Touch* Input::touchById(int fingerId) {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

// Key::None and out-of-range values share one static all-false state, which must outlive the call
// because a reference is returned.
const Input::KeyState& Input::keyState(Key key) const {
  static const KeyState none;
  int index = int(key);
  return index > 0 && index < kKeyCount ? keys_[size_t(index)] : none;
}

bool Input::keyDown(std::string_view name) const {
  auto key = keyFromName(name);
  return key && keyDown(*key);
}
bool Input::keyHeld(std::string_view name) const {
  auto key = keyFromName(name);
  return key && keyHeld(*key);
}
bool Input::keyUp(std::string_view name) const {
  auto key = keyFromName(name);
  return key && keyUp(*key);
}

// False means "try again next frame"; true means consumed, even if the event had no effect. The
// two lists hold the fingers and keys that already went down or up in this frame.
bool Input::apply(const Event& e, std::vector<int>& changedFingers, std::vector<int>& changedKeys) {
  auto changed = [](const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
  };
  Vec2 p{e.value.x, e.value.y};
  switch (e.kind) {
    case EventKind::Press: {
      if (changed(changedFingers, e.id)) return false;
      Touch* t = touchById(e.id);
      if (t && !t->ended()) {
        // Already down: a second press only moves it.
        t->deltaPosition += p - t->position;
        t->position = p;
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
      } else {
        // Removing the ended entry keeps one touch per finger id, and appending keeps the list in
        // the order fingers came down.
        if (t) touches_.erase(touches_.begin() + (t - touches_.data()));
        touches_.push_back({e.id, p, {}, p, TouchPhase::Began});
      }
      changedFingers.push_back(e.id);
      if (e.id == 0) pointerPosition_ = p;
      return true;
    }
    case EventKind::Move: {
      // After a press or release in this frame the move waits, so the press position is kept.
      if (changed(changedFingers, e.id)) return false;
      Touch* t = touchById(e.id);
      if (!t || t->ended()) {
        if (e.id == 0) pointerPosition_ = p;  // the mouse hovering
        return true;
      }
      // Adding up lets merged moves report the whole distance: from x = 10, moves to 15 and 30
      // give 5 + 15 = 20.
      t->deltaPosition += p - t->position;
      t->position = p;
      if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
      return true;
    }
    case EventKind::Release:
    case EventKind::Cancel: {
      if (changed(changedFingers, e.id)) return false;
      Touch* t = touchById(e.id);
      // Lifting a finger that isn't down is consumed, so it can't block the queue.
      if (!t || t->ended()) return true;
      t->phase = e.kind == EventKind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
      changedFingers.push_back(e.id);
      return true;
    }
    case EventKind::KeyPress:
    case EventKind::KeyRelease: {
      if (e.id <= 0 || e.id >= kKeyCount) return true;
      if (changed(changedKeys, e.id)) return false;
      KeyState& k = keys_[size_t(e.id)];
      bool press = e.kind == EventKind::KeyPress;
      // A repeated press gives no second down flag, and since the key isn't recorded as changed, a
      // release may still apply in this frame.
      if (press == k.held) return true;  // already in that state
      k.held = press;
      k.down = press;
      k.up = !press;
      changedKeys.push_back(e.id);
      return true;
    }
    case EventKind::Acceleration:
      acceleration_ = e.value;
      return true;
    case EventKind::ReleaseAll:
      for (auto& t : touches_)
        if (!t.ended()) t.phase = TouchPhase::Canceled;
      for (int i = 1; i < kKeyCount; ++i) {
        KeyState& k = keys_[size_t(i)];
        // Only held keys get the up flag; the others keep their state.
        if (k.held) k = {false, false, true};
      }
      return true;
  }
  return true;
}

void Input::sample() {
  // What ended last frame is gone; what stays starts the frame still.
  std::erase_if(touches_, [](const Touch& t) { return t.ended(); });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (auto& k : keys_) k.down = k.up = false;

  std::vector<int> changedFingers, changedKeys;
  // Once an event of a finger, key or the accelerometer waits, its later events wait too.
  std::vector<std::pair<EventKind, int>> waiting;
  // Gives all events of one finger the same identity, so a move can't overtake that finger's
  // waiting release. The kind in the pair keeps finger 1 apart from key 1.
  auto entity = [](const Event& e) -> std::pair<EventKind, int> {
    switch (e.kind) {
      case EventKind::Press:
      case EventKind::Move:
      case EventKind::Release:
      case EventKind::Cancel:
        return {EventKind::Press, e.id};
      case EventKind::KeyPress:
      case EventKind::KeyRelease:
        return {EventKind::KeyPress, e.id};
      default:
        return {e.kind, 0};
    }
  };
  std::deque<Event> later;
  bool allWait = false;
  // Press, release, press of one finger queued together take three frames: the first press
  // applies, the release is refused, and the second press waits behind it although it is a
  // different kind of event.
  while (!queue_.empty()) {
    Event e = queue_.front();
    queue_.pop_front();
    auto who = entity(e);
    bool waits = allWait || std::find(waiting.begin(), waiting.end(), who) != waiting.end();
    // ReleaseAll may not pass events still waiting ahead of it, and once it waits, everything
    // behind it waits too.
    if (!waits && e.kind == EventKind::ReleaseAll && !later.empty()) waits = true;
    if (waits || !apply(e, changedFingers, changedKeys)) {
      waiting.push_back(who);
      if (e.kind == EventKind::ReleaseAll) allWait = true;
      later.push_back(e);
    }
  }
  queue_ = std::move(later);

  // An ended touch is still listed in this frame, so pointerUp() comes with its last position.
  // Held is already true in the frame the finger comes down.
  const Touch* primary = findTouch(0);
  primaryDown_ = primary && primary->phase == TouchPhase::Began;
  primaryUp_ = primary && primary->ended();
  primaryHeld_ = primary && !primary->ended();
  if (primary) pointerPosition_ = primary->position;
}

}  // namespace engine
