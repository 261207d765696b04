// The tween service's frame step and its kill and complete operations.
#include "engine/tween/tween_service.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/target_key.h"

namespace engine {

// Steps the held tweens once per frame from a phase hook and ends them by id, by target or all
// together. User callbacks run in the middle of both operations and may call back into the
// service, so advance works on a fixed count and killMatching on a snapshot. Ended tweens are only
// marked at first; they are erased after the loop, or by a kill made outside it.
TweenService::TweenService(Application& app) : app_(app) {
  app.addPhaseHook(FramePhase::Tweens, kPhaseRank, "tweens",
                   [this] { advance(app_.time().deltaTicks, app_.time().unscaledDeltaTicks); });
}

TweenService& TweenService::current() { return app().service<TweenService>(); }
TweenService& tweens() { return TweenService::current(); }

TweenHandle TweenService::add(std::shared_ptr<Tween> tween) {
  // A tween made in frame 10 gets 11 here, so advance skips it for the rest of frame 10 even if
  // the tween phase has yet to run.
  tween->firstFrame_ = app_.time().frameCount + 1;
  TweenHandle handle(tween);
  tweens_.push_back(std::move(tween));
  return handle;
}

SequenceHandle TweenService::sequence() {
  auto sequence = std::make_shared<Sequence>();
  add(sequence);
  return SequenceHandle(sequence);
}

void TweenService::advance(TimeTicks scaledDelta, TimeTicks unscaledDelta) {
  const uint64_t frame = app_.time().frameCount;
  // While this is set, killMatching leaves the vector's elements in place, which keeps the index
  // and count below valid.
  advancing_ = true;
  // Tweens made during this loop land behind `count` and wait for the next frame anyway.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // The plain pointer survives a callback that adds tweens: the vector may reallocate, but the
    // tween stays owned by its shared pointer.
    Tween* tween = tweens_[i].get();
    if (tween->status_->state != Tween::State::Active || tween->nested_ || frame < tween->firstFrame_)
      continue;
    // Checked before seek, since getters and setters may hold plain pointers to the target.
    if (!tween->targetsAlive()) {
      tween->status_->state = Tween::State::Killed;
      continue;
    }
    // A tween whose time stands still (scaled, at time scale 0) gets no step at all: no start, no
    // value and no update callback, as if the frame had not happened for it.
    const TimeTicks delta = tween->unscaledTime ? unscaledDelta : scaledDelta;
    if (delta <= 0) continue;
    tween->seek(tween->positionTicks_ + delta);
  }
  advancing_ = false;
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->isActive() || t->nested_; });
}

// The snapshot shares ownership, so a nested kill that erases from tweens_ cannot destroy a tween
// still waiting in hit.
template <class Match>
int TweenService::killMatching(Match&& match, bool complete) {
  // A snapshot: completions may make, kill or complete other tweens.
  std::vector<std::shared_ptr<Tween>> hit;
  for (const auto& tween : tweens_)
    if (tween->isActive() && !tween->nested_ && match(*tween)) hit.push_back(tween);
  for (const auto& tween : hit) {
    // An earlier completion in this loop may already have ended this tween; it still counts in the
    // returned number.
    if (!tween->isActive()) continue;
    if (complete && tween->targetsAlive())
      tween->complete();
    else
      tween->kill();
  }
  if (!advancing_)
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->isActive() || t->nested_; });
  return int(hit.size());
}

int TweenService::kill(const TweenId& id, bool complete) {
  // Tweens without an id compare equal to an empty one, so without this check an empty id would
  // match all of them.
  if (id.empty()) return 0;
  return killMatching([&](const Tween& t) { return t.id == id; }, complete);
}

int TweenService::kill(const Lifetime& target, bool complete) {
  const void* key = tweenTargetOf(target);
  // Keys are bare addresses, which a new object can reuse, so a tween whose own target has died
  // must not match.
  return killMatching([&](const Tween& t) { return t.hasTarget(key) && t.targetsAlive(); }, complete);
}

int TweenService::kill(const Transform& target, bool complete) { return kill(target.object(), complete); }

int TweenService::killAll(bool complete) {
  return killMatching([](const Tween&) { return true; }, complete);
}

bool TweenService::isTweening(const TweenId& id) const {
  if (id.empty()) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return t->isActive() && !t->nested_ && t->id == id; });
}

bool TweenService::isTweening(const Lifetime& target) const {
  const void* key = tweenTargetOf(target);
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return t->isActive() && !t->nested_ && t->hasTarget(key) && t->targetsAlive();
  });
}

bool TweenService::isTweening(const Transform& target) const { return isTweening(target.object()); }

size_t TweenService::activeCount() const {
  // Killed tweens can stay in the vector until the end of advance, hence the filter.
  return size_t(std::count_if(tweens_.begin(), tweens_.end(),
                              [](const auto& t) { return t->isActive() && !t->nested_; }));
}

}  // namespace engine
