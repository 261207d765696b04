// MainThreadEvent: one record of the ads manager's main-thread queue, holding the callback to run.
#pragma once

#include "ads/manager/simple_callback.h"

namespace gunsim {

class MainThreadEvent {
 public:
  explicit MainThreadEvent(SimpleCallback callback);

  const SimpleCallback& Callback() const { return callback; }

 private:
  SimpleCallback callback;
};

}  // namespace gunsim
