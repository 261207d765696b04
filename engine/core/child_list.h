// The ordered list of the objects under one parent (or at the scene root), cheap to take from.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

// Owns scene objects in their order. Each object knows its slot, so finding it needs no search, and
// an object taken out leaves its slot empty: the slots close up, in order, when the list is next read
// or once half of them are empty. Slots are numbered from a moving base, and the empty slots in front
// are only counted: taking objects from the front of a long list and adding them at the back (a pool
// handing out its oldest idle object, and taking objects back in the order it gave them) shifts and
// renumbers nothing.
class ChildList {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  ChildList();
  ~ChildList();
  ChildList(const ChildList&) = delete;
  ChildList& operator=(const ChildList&) = delete;

  size_t size() const {
    settle();
    return slots_.size();
  }
  // No settling needed: the last slot always holds an object.
  bool empty() const { return slots_.empty(); }
  // The object at that position, or null past the end.
  SceneObject* at(size_t index) const {
    settle();
    return index < slots_.size() ? slots_[index].get() : nullptr;
  }
  // The objects in order. A walk that runs hooks must skip empty slots: a hook may take an object
  // out meanwhile.
  const std::vector<std::unique_ptr<SceneObject>>& objects() const {
    settle();
    return slots_;
  }
  // The object's position, or npos when it is not in this list.
  size_t indexOf(const SceneObject& object) const;

  // append and take are defined in scene_object.h, where SceneObject is complete: their common
  // paths are a few instructions, in line.
  inline void append(std::unique_ptr<SceneObject> object);
  // Inserts at the position (clamped to the end).
  void insert(size_t index, std::unique_ptr<SceneObject> object);
  // Takes the object out; null when it is not in this list.
  inline std::unique_ptr<SceneObject> take(const SceneObject& object);
  // Takes the last object out (null when empty).
  std::unique_ptr<SceneObject> takeLast();

 private:
  void settle() const {
    if (holes_ != 0 || front_ != 0) closeUp();
  }
  void closeUp() const;
  // The bookkeeping for a slot just emptied other than the first of several.
  void emptied(size_t position);
  // Drops the empty front of a list used as a queue.
  void dropFront() const;
  // The position of a slot number; past the end for a number below the base.
  size_t position(size_t slot) const { return slot - base_; }

  mutable std::vector<std::unique_ptr<SceneObject>> slots_;
  mutable size_t front_ = 0;  // empty slots before the first object
  mutable size_t holes_ = 0;  // empty slots after it
  mutable size_t base_ = 0;   // the slot number of position 0
};

}  // namespace engine
