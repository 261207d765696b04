// StaticInstance<T>: a component whose class holds its latest created instance, cleared when that
// instance is destroyed or the application quits.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/statics.h"

namespace gunsim {

template <class T>
class StaticInstance : public engine::Component {
 public:
  // The stored instance, or null; never creates anything.
  static T* Instance() { return instance_.get(); }

  void onCreate() override {
    registerReset();
    instance_ = static_cast<T*>(this);
  }

  void onApplicationQuit() override {
    if (T* current = instance_.get()) current->stopAllRoutines();
    instance_.reset();
    engine::destroy(&object());
  }

  void onDestroy() override {
    if (instance_.get() == static_cast<T*>(this)) {
      stopAllRoutines();
      instance_.reset();
    }
  }

 protected:
  static void registerReset() {
    static const bool registered = engine::registerStaticReset([] { instance_.reset(); });
    (void)registered;
  }
  static inline engine::Ref<T> instance_;
};

}  // namespace gunsim
