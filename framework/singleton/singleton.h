// Singleton<T> and PersistentSingleton<T>: the first live instance wins; later duplicates destroy
// their own scene object. The persistent kind keeps its object across scene loads.
#pragma once

#include "framework/singleton/static_instance.h"

namespace gunsim {

template <class T>
class Singleton : public StaticInstance<T> {
 public:
  void onCreate() override {
    if (StaticInstance<T>::Instance() != nullptr) {
      engine::destroy(&this->object());
      return;
    }
    StaticInstance<T>::onCreate();
  }

  // Shows or hides the instance's scene object, whichever object this is called on.
  void SetActive(bool isActive) {
    if (T* current = StaticInstance<T>::Instance()) current->object().setActive(isActive);
  }
};

template <class T>
class PersistentSingleton : public Singleton<T> {
 public:
  // Only the winner is kept: a duplicate, which destroys its own object, must not mark the root
  // it sits under as kept, or that root would outlive every later scene.
  void onCreate() override {
    Singleton<T>::onCreate();
    if (StaticInstance<T>::Instance() == static_cast<T*>(this)) engine::dontDestroyOnLoad(&this->object());
  }
};

}  // namespace gunsim
