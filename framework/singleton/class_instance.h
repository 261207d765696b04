// ClassInstance<T>: a class-wide weak handle to the latest created T, cleared when that one is
// destroyed and reset when the application shuts down.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/statics.h"

namespace gunsim {

template <class T>
class ClassInstance {
 public:
  static T* Get() { return instance_.get(); }
  // Makes t the instance (the latest created wins).
  static void Set(T* t) {
    static const bool registered = engine::registerStaticReset([] { instance_.reset(); });
    (void)registered;
    instance_ = t;
  }
  static void Clear() { instance_.reset(); }
  // Clears the instance when it is t; the destruction of another object leaves it alone.
  static void ClearIf(const T* t) {
    if (instance_.get() == t) instance_.reset();
  }

 private:
  static inline engine::Ref<T> instance_;
};

}  // namespace gunsim
