// The scene tree's ordered child lists: slots that empty on removal and close up later.
#include "engine/core/child_list.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace engine {

ChildList::ChildList() = default;

ChildList::~ChildList() = default;

size_t ChildList::indexOf(const SceneObject& object) const {
  settle();
  const size_t slot = object.slot_;
  return slot < slots_.size() && slots_[slot].get() == &object ? slot : npos;
}

void ChildList::append(std::unique_ptr<SceneObject> object) {
  object->slot_ = slots_.size();
  slots_.push_back(std::move(object));
}

void ChildList::insert(size_t index, std::unique_ptr<SceneObject> object) {
  settle();
  index = std::min(index, slots_.size());
  slots_.insert(slots_.begin() + std::ptrdiff_t(index), std::move(object));
  for (size_t i = index; i < slots_.size(); ++i) slots_[i]->slot_ = i;
}

std::unique_ptr<SceneObject> ChildList::take(const SceneObject& object) {
  const size_t slot = object.slot_;
  if (slot >= slots_.size() || slots_[slot].get() != &object) return nullptr;
  std::unique_ptr<SceneObject> taken = std::move(slots_[slot]);
  if (slot + 1 == slots_.size()) {
    slots_.pop_back();
    for (; !slots_.empty() && !slots_.back(); --holes_) slots_.pop_back();
  } else {
    ++holes_;
    // Closing up once half the slots are empty costs at most one move per object taken out.
    if (holes_ >= 16 && holes_ * 2 >= slots_.size()) closeUp();
  }
  return taken;
}

std::unique_ptr<SceneObject> ChildList::takeLast() {
  settle();
  if (slots_.empty()) return nullptr;
  std::unique_ptr<SceneObject> taken = std::move(slots_.back());
  slots_.pop_back();
  return taken;
}

void ChildList::closeUp() const {
  size_t kept = 0;
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) continue;
    if (kept != i) slots_[kept] = std::move(slots_[i]);
    slots_[kept]->slot_ = kept;
    ++kept;
  }
  slots_.resize(kept);
  holes_ = 0;
}

}  // namespace engine
