// IndexQueue: a first-in first-out queue of small numbers in one vector. Taking from the front moves
// a read position; the taken front is dropped when the queue runs empty or is half of the vector, so
// a queue that is drained and refilled, as pools are, never shifts and never allocates once grown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gunsim {

class IndexQueue {
 public:
  bool empty() const { return head_ == items_.size(); }
  size_t size() const { return items_.size() - head_; }
  uint32_t front() const { return items_[head_]; }
  void popFront() {
    if (++head_ == items_.size()) clear();
  }
  void pushBack(uint32_t item) {
    if (head_ >= 32 && head_ * 2 >= items_.size()) {
      items_.erase(items_.begin(), items_.begin() + std::ptrdiff_t(head_));
      head_ = 0;
    }
    items_.push_back(item);
  }
  void clear() {
    items_.clear();
    head_ = 0;
  }
  // The items, oldest first.
  const uint32_t* begin() const { return items_.data() + head_; }
  const uint32_t* end() const { return items_.data() + items_.size(); }
  // Keeps the items for which keep(item) holds, in order.
  template <class Keep>
  void keepIf(Keep&& keep) {
    size_t kept = 0;
    for (size_t i = head_; i < items_.size(); ++i)
      if (keep(items_[i])) items_[kept++] = items_[i];
    items_.resize(kept);
    head_ = 0;
  }

 private:
  std::vector<uint32_t> items_;
  size_t head_ = 0;  // the front's position in items_
};

}  // namespace gunsim
