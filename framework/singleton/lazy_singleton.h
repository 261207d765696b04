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

template <class T>
class LazySingleton : public engine::Component {
 public:
  static T* Instance() {
    registerReset();
    if (singletonDestroyed_) {
      engine::logWarning(kSingletonDestroyedWarning);
      return nullptr;
    }
    if (!instance_) engine::createObject(QualifiedTypeName<T>())->template addComponent<T>();
    return instance_.get();
  }

  void onCreate() override {
    registerReset();
    if (!instance_ && !singletonDestroyed_) {
      instance_ = static_cast<T*>(this);
      engine::dontDestroyOnLoad(&object());
    } else if (instance_.get() != static_cast<T*>(this)) {
      engine::destroy(&object());
    }
  }

  void onDestroy() override {
    if (instance_.get() == static_cast<T*>(this)) {
      singletonDestroyed_ = true;
      instance_.reset();
    }
  }

 protected:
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

template <class T>
class PersistentLazySingleton : public engine::Component {
 public:
  static T* Instance() {
    registerReset();
    if (singletonDestroyed_) {
      engine::logWarning(kSingletonDestroyedWarning);
      return nullptr;
    }
    if (!instance_) {
      T* made = engine::createObject(QualifiedTypeName<T>())->template addComponent<T>();
      if (instance_.get() == made) engine::dontDestroyOnLoad(&made->object());
    }
    return instance_.get();
  }

  void onCreate() override {
    registerReset();
    if (!instance_ && !singletonDestroyed_) {
      instance_ = static_cast<T*>(this);
    } else if (instance_.get() != static_cast<T*>(this)) {
      engine::destroy(this);  // the component only; its object and siblings stay
    }
  }

  void onDestroy() override {
    if (instance_.get() == static_cast<T*>(this)) {
      singletonDestroyed_ = true;
      instance_.reset();
    }
  }

 protected:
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
