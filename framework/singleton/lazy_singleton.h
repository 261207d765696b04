// Lazy singletons, made on first read under an object named after the class:
// LazySingleton<T> keeps its object across loads and returns null for the rest of the run once its
// instance is gone; PersistentLazySingleton<T> keeps only what the first read made, and a duplicate
// removes just its component; SimpleSingleton<T> lets the latest win and remakes on the next read.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "framework/singleton/type_name.h"

namespace gunsim {

inline constexpr const char* kSingletonDestroyedWarning =
    "[Singleton] Singleton was already destroyed by quiting game. Returning null";

namespace detail {

// What the two lazy kinds share: the instance, the destroyed flag, the first read and the
// destruction hook.
template <class T>
class LazyInstance : public engine::Component {
 public:
  void onDestroy() override {
    if (instance_.get() == static_cast<T*>(this)) {
      singletonDestroyed_ = true;
      instance_.reset();
    }
  }

 protected:
  // The instance, made under an object named after T when none is alive; null with a warning once
  // the instance was destroyed, and while (or after) the application quits, when an object made now
  // would outlive the quit's destruction of everything. keepMade keeps an object this read made
  // across scene loads.
  static T* read(bool keepMade) {
    registerReset();
    if (singletonDestroyed_ || (!instance_ && applicationQuitting())) {
      engine::logWarning(kSingletonDestroyedWarning);
      return nullptr;
    }
    if (!instance_) {
      T* made = engine::createObject(QualifiedTypeName<T>())->template addComponent<T>();
      if (keepMade && instance_.get() == made) engine::dontDestroyOnLoad(&made->object());
    }
    return instance_.get();
  }
  // True when this component becomes the instance (none alive and never destroyed).
  bool claim() {
    registerReset();
    if (instance_ || singletonDestroyed_) return false;
    instance_ = static_cast<T*>(this);
    return true;
  }
  bool isInstance() const { return instance_.get() == static_cast<const T*>(this); }

  static bool applicationQuitting() {
    engine::Application* running = engine::Application::current();
    return !running || running->hasQuit();
  }
  static void registerReset() {
    static const bool registered = engine::registerStaticReset([] {
      instance_.reset();
      singletonDestroyed_ = false;
    });
    (void)registered;
  }
  static inline engine::Ref<T> instance_;
  static inline bool singletonDestroyed_ = false;
};

}  // namespace detail

template <class T>
class LazySingleton : public detail::LazyInstance<T> {
 public:
  static T* Instance() { return detail::LazyInstance<T>::read(false); }

  void onCreate() override {
    if (this->claim())
      engine::dontDestroyOnLoad(&this->object());
    else if (!this->isInstance())
      engine::destroy(&this->object());
  }
};

template <class T>
class PersistentLazySingleton : public detail::LazyInstance<T> {
 public:
  static T* Instance() { return detail::LazyInstance<T>::read(true); }

  void onCreate() override {
    // Placed by hand it is not kept across loads; a duplicate removes only its component.
    if (!this->claim() && !this->isInstance()) engine::destroy(this);
  }
};

template <class T>
class SimpleSingleton : public engine::Component {
 public:
  static T* Instance() {
    registerReset();
    if (!instance_) engine::createObject(QualifiedTypeName<T>())->template addComponent<T>();
    return instance_.get();
  }

  void onCreate() override {
    registerReset();
    instance_ = static_cast<T*>(this);
  }

 protected:
  static void registerReset() {
    static const bool registered = engine::registerStaticReset([] { instance_.reset(); });
    (void)registered;
  }
  static inline engine::Ref<T> instance_;
};

}  // namespace gunsim
