// A remembered item of a list (the current item, a stage's current level): a plain pointer into the
// list that belongs to one run and one list, so a copy or a move of the owner starts without one.
#pragma once

namespace gunsim {

template <class T>
class RememberedItem {
 public:
  RememberedItem() = default;
  RememberedItem(const RememberedItem&) {}
  RememberedItem& operator=(const RememberedItem&) {
    item_ = nullptr;
    return *this;
  }
  T* get() const { return item_; }
  void set(T* item) { item_ = item; }

 private:
  T* item_ = nullptr;
};

}  // namespace gunsim
