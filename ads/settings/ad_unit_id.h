// The unit ids of the framework's ads settings: one id per format (AdUnitIdBase), or ordered lists of
// them with the app id (AdUnitId), whose properties give each list's first id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gunsim {

struct AdUnitIdBase {
  std::string bannerUnitId;
  std::string interUnitId;
  std::string rewaredUnitId;
  std::string appOpenUnitId;
  std::string mrecUnitId;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AdUnitIdBase, bannerUnitId, interUnitId, rewaredUnitId,
                                              appOpenUnitId, mrecUnitId)
};

struct AdUnitId {
  std::string appId;
  std::vector<std::string> bannerIds;
  std::vector<std::string> interIds;
  std::vector<std::string> rewardIds;
  std::vector<std::string> mrecIds;
  std::vector<std::string> appOpenIds;
  std::vector<std::string> interOpenIds;
  std::vector<std::string> mrecOpenIds;
  std::vector<std::string> rewardInterIds;
  std::vector<std::string> mrecInterIds;

  // Each list's first id; none when the list is empty.
  std::optional<std::string> bannerId() const { return First(bannerIds); }
  std::optional<std::string> interId() const { return First(interIds); }
  std::optional<std::string> rewardId() const { return First(rewardIds); }
  std::optional<std::string> mrecId() const { return First(mrecIds); }
  std::optional<std::string> appOpenId() const { return First(appOpenIds); }
  std::optional<std::string> interOpenId() const { return First(interOpenIds); }
  std::optional<std::string> mrecOpenId() const { return First(mrecOpenIds); }
  std::optional<std::string> rewardInterId() const { return First(rewardInterIds); }
  std::optional<std::string> mrecInterId() const { return First(mrecInterIds); }

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AdUnitId, appId, bannerIds, interIds, rewardIds, mrecIds,
                                              appOpenIds, interOpenIds, mrecOpenIds, rewardInterIds,
                                              mrecInterIds)

 private:
  static std::optional<std::string> First(const std::vector<std::string>& ids) {
    if (ids.empty()) return std::nullopt;
    return ids.front();
  }
};

}  // namespace gunsim
