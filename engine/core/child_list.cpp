// The scene tree's ordered child lists: slots that empty on removal and close up later.
#include "engine/core/child_list.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace engine {

ChildList::ChildList() = default;

ChildList::~ChildList() = default;

size_t ChildList::indexOf(const SceneObject& object) const {
  settle();
  const size_t slot = position(object.slot_);
  return slot < slots_.size() && slots_[slot].get() == &object ? slot : npos;
}

void ChildList::dropFront() const {
  slots_.erase(slots_.begin(), slots_.begin() + std::ptrdiff_t(front_));
  base_ += front_;
  front_ = 0;
}

void ChildList::insert(size_t index, std::unique_ptr<SceneObject> object) {
  settle();
  index = std::min(index, slots_.size());
  slots_.insert(slots_.begin() + std::ptrdiff_t(index), std::move(object));
  for (size_t i = index; i < slots_.size(); ++i) slots_[i]->slot_ = base_ + i;
}

void ChildList::emptied(size_t position) {
  if (position + 1 == slots_.size()) {
    slots_.pop_back();
    if (slots_.size() <= front_) {
      // It was the only object.
      slots_.clear();
      front_ = holes_ = 0;
    } else {
      for (; !slots_.back(); --holes_) slots_.pop_back();
    }
  } else if (position == front_) {
    // The first object: the empty front grows over it and over the holes that followed it.
    for (++front_; !slots_[front_]; ++front_) --holes_;
  } else {
    ++holes_;
    // Closing up once half the slots are empty costs at most one move per object taken out.
    if (holes_ >= 16 && (holes_ + front_) * 2 >= slots_.size()) closeUp();
  }
}

std::unique_ptr<SceneObject> ChildList::takeLast() {
  settle();
  if (slots_.empty()) return nullptr;
  std::unique_ptr<SceneObject> taken = std::move(slots_.back());
  slots_.pop_back();
  return taken;
}

void ChildList::closeUp() const {
  // The empty front goes by moving the base; only objects behind a hole are renumbered.
  dropFront();
  if (holes_ != 0) {
    size_t kept = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (!slots_[i]) continue;
      if (kept != i) {
        slots_[kept] = std::move(slots_[i]);
        slots_[kept]->slot_ = base_ + kept;
      }
      ++kept;
    }
    slots_.resize(kept);
    holes_ = 0;
  }
}

}  // namespace engine
