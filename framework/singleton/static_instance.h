// StaticInstance<T>: a component whose class holds its latest created instance, cleared when that
// instance is destroyed or the application quits.
#pragma once

#include "engine/core/engine.h"
#include "framework/singleton/class_instance.h"

namespace gunsim {

template <class T>
class StaticInstance : public engine::Component {
 public:
  // The stored instance, or null; never creates anything.
  static T* Instance() { return ClassInstance<T>::Get(); }

  void onCreate() override { ClassInstance<T>::Set(static_cast<T*>(this)); }

  void onApplicationQuit() override {
    if (T* current = Instance()) current->stopAllRoutines();
    ClassInstance<T>::Clear();
    engine::destroy(&object());
  }

  void onDestroy() override {
    if (Instance() == static_cast<T*>(this)) {
      stopAllRoutines();
      ClassInstance<T>::Clear();
    }
  }
};

}  // namespace gunsim
