// Weak handles: a Ref<T> to a scene object or component reads as null once it is destroyed.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Shared between an engine object and every handle to it; `alive` turns false at destruction.
struct LifeToken {
  std::atomic<bool> alive{true};
};

// Base of everything a Ref can point at.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<LifeToken>()) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  virtual ~Lifetime() { token_->alive.store(false, std::memory_order_release); }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
  bool isAlive() const { return token_->alive.load(std::memory_order_acquire); }

 protected:
  void markDead() { token_->alive.store(false, std::memory_order_release); }

 private:
  std::shared_ptr<LifeToken> token_;
};

// A weak, identity-comparing handle. Testing it is safe from any thread; using what it points at is
// main-thread work like any other engine call.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) token_ = static_cast<const Lifetime*>(target)->lifeToken();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : token_(other.token_), ptr_(other.ptr_) {}

  // The target, or null once it is destroyed.
  T* get() const { return token_ && token_->alive.load(std::memory_order_acquire) ? ptr_ : nullptr; }
  bool alive() const { return get() != nullptr; }
  explicit operator bool() const { return alive(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  void reset() {
    token_.reset();
    ptr_ = nullptr;
  }
  // Identity: two handles to one target are equal even after it died; a dead handle equals null.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get() && (get() != nullptr || !other.alive());
  }
  bool operator==(std::nullptr_t) const { return !alive(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<LifeToken> token_;
  T* ptr_ = nullptr;
};

}  // namespace engine
