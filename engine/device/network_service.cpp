// Network reachability stand-in.
#include "engine/device/network_service.h"

#include "engine/core/engine.h"

namespace engine {

NetworkService& NetworkService::current() { return app().service<NetworkService>(); }

}  // namespace engine
