// Network reachability as the device reports it; tests and scenarios change it at run time.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/enum_names.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

template <>
struct EnumNames<NetworkReachability> {
  static constexpr std::pair<NetworkReachability, std::string_view> entries[] = {
      {NetworkReachability::NotReachable, "NotReachable"},
      {NetworkReachability::ReachableViaCarrierDataNetwork, "ReachableViaCarrierDataNetwork"},
      {NetworkReachability::ReachableViaLocalAreaNetwork, "ReachableViaLocalAreaNetwork"}};
};

class NetworkService : public Service {
 public:
  explicit NetworkService(Application&) {}
  static NetworkService& current();

  // Wi-Fi until a script says otherwise.
  NetworkReachability reachability() const { return reachability_; }
  // The reachability's name ("NotReachable", ...), as logs and analytics print it.
  std::string_view reachabilityName() const { return enumName(reachability_); }
  void setReachability(NetworkReachability reachability) { reachability_ = reachability; }

 private:
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
