// SimpleCallback: a bare notice without arguments (the record of the ads manager's main-thread queue
// and the type of its interstitial hooks).
#pragma once

#include "ads/manager/callback_chain.h"

namespace gunsim {

using SimpleCallback = CallbackChain<void()>;

}  // namespace gunsim
