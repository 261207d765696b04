// Sequence layout and playback.
#include "engine/tween/sequence.h"

#include <algorithm>

namespace engine {

// Lays tweens and callbacks on one time line and plays them as the sequence's time advances. The
// adding methods ask canAdd() first, where a null tween asks about the sequence alone; place()
// then files the item in time order, marks a tween as nested and stretches the duration. render()
// walks the items up to the current time, and the done flags keep finished ones from playing
// again.
bool Sequence::canAdd(const std::shared_ptr<Tween>& tween) const {
  if (hasStarted() || positionTicks() > 0 || !isActive()) return false;
  if (!tween) return true;
  return tween.get() != this && tween->isActive() && !tween->hasStarted() && !tween->isNested() &&
         tween->positionTicks() == 0;
}

void Sequence::place(TimeTicks at, std::shared_ptr<Tween> tween, std::function<void()> callback) {
  if (at < 0) at = 0;
  TimeTicks end = at;
  if (tween) {
    tween->nested_ = true;
    end += tween->delayTicks() + tween->durationTicks();
  }
  // upper_bound lands after items of equal time, so they play in the order added: a new item at 5
  // among 0, 5, 5, 9 goes just before 9.
  auto pos =
      std::upper_bound(items_.begin(), items_.end(), at, [](TimeTicks t, const Item& i) { return t < i.at; });
  items_.insert(pos, Item{at, std::move(tween), std::move(callback), false});
  lastStart_ = at;
  durationTicks_ = std::max(durationTicks_, end);
}

bool Sequence::append(const std::shared_ptr<Tween>& tween) {
  if (!tween || !canAdd(tween)) return false;
  // The end of the longest item, not of the last: after a 2 s tween with a 3 s one joined to it,
  // the next starts at 3 s.
  place(durationTicks_, tween, nullptr);
  return true;
}

// Callbacks also move lastStart_ but intervals do not, so a tween joined after an interval starts
// with the item before it.
bool Sequence::join(const std::shared_ptr<Tween>& tween) {
  if (!tween || !canAdd(tween)) return false;
  const TimeTicks at = lastStart_;
  place(at, tween, nullptr);
  lastStart_ = at;
  return true;
}

bool Sequence::insert(double at, const std::shared_ptr<Tween>& tween) {
  if (!tween || !canAdd(tween)) return false;
  place(toTimeTicks(at), tween, nullptr);
  return true;
}

bool Sequence::appendInterval(double seconds) {
  if (!canAdd(nullptr)) return false;
  if (seconds > 0) durationTicks_ += toTimeTicks(seconds);
  return true;
}

bool Sequence::appendCallback(std::function<void()> callback) {
  if (!canAdd(nullptr)) return false;
  place(durationTicks_, nullptr, std::move(callback));
  return true;
}

bool Sequence::insertCallback(double at, std::function<void()> callback) {
  if (!canAdd(nullptr)) return false;
  place(toTimeTicks(at), nullptr, std::move(callback));
  return true;
}

bool Sequence::targetsAlive() const {
  if (!Tween::targetsAlive()) return false;
  // Finished items are skipped, so a target may be destroyed once its tween has ended without
  // ending the sequence.
  for (const auto& item : items_)
    if (item.tween && !item.done && !item.tween->targetsAlive()) return false;
  return true;
}

bool Sequence::hasTarget(const void* key) const {
  if (Tween::hasTarget(key)) return true;
  for (const auto& item : items_)
    if (item.tween && !item.done && item.tween->hasTarget(key)) return true;
  return false;
}

bool Sequence::render(TimeTicks local, bool atEnd) {
  // Items in time order, so a tween that ends in this step has written its end value before the next
  // one reads its start value.
  for (auto& item : items_) {
    // Checked for each item, because a callback or tween just run may have ended this sequence.
    if (!isActive()) break;
    if (item.at > local) break;
    if (item.done) continue;
    if (!item.tween) {
      // Marked before the call, so a callback that causes another render is not invoked twice.
      item.done = true;
      invoke(item.callback, "sequence callback");
      continue;
    }
    Tween& tween = *item.tween;
    // Completing brings each tween to its end whatever its own position; otherwise it gets time
    // counted from its start, so an item at tick 300 seeks to 150 when the sequence is at 450.
    if (atEnd)
      tween.complete();
    else
      tween.seek(local - item.at);
    if (!tween.isActive()) item.done = true;
  }
  return true;
}

}  // namespace engine
