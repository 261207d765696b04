// The ordered list of the objects under one parent (or at the scene root), cheap to take from.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

// Owns scene objects in their order. Each object knows its slot, so finding it needs no search, and
// an object taken out leaves its slot empty: the slots close up, in order, when the list is next read
// or once half of them are empty. Taking objects out of a long list one by one (a pool handing out
// its oldest idle object) so costs no shift of the rest each time.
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
  bool empty() const { return size() == 0; }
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

  void append(std::unique_ptr<SceneObject> object);
  // Inserts at the position (clamped to the end).
  void insert(size_t index, std::unique_ptr<SceneObject> object);
  // Takes the object out; null when it is not in this list.
  std::unique_ptr<SceneObject> take(const SceneObject& object);
  // Takes the last object out (null when empty).
  std::unique_ptr<SceneObject> takeLast();

 private:
  void settle() const {
    if (holes_ != 0) closeUp();
  }
  void closeUp() const;

  mutable std::vector<std::unique_ptr<SceneObject>> slots_;
  mutable size_t holes_ = 0;  // empty slots
};

}  // namespace engine
