// The ads settings: the extra MREC unit-id lookup, the asset in assets/ with the network's published
// test ids, and the refusal of a damaged asset.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/manager/ads_setting.h"
#include "ads/manager/callback_chain.h"
#include "tests/support/app_fixture.h"
#include "tests/support/json_shape.h"

namespace ads_testing {
namespace {

using gunsim::AbmobMrectGroup;
using gunsim::AdMobData;
using gunsim::AdsSetting;
using gunsim::MrectType;
using Ids = std::optional<std::vector<std::string>>;

// Builds settings in memory from MREC groups and a debug flag for the lookup table, then checks
// the defaults, the JSON form and the game's stored asset. The asset is read both as raw JSON and
// as typed settings, so that a key the type does not know shows up. The test ids pinned as
// literals among the defaults are the constants that the lookup and asset tests compare with. The
// callback chain, which needs neither settings nor an application, is tested last.
AdsSetting WithMrecGroups(std::vector<AbmobMrectGroup> groups, bool isDebug) {
  AdMobData data;
  data.mrect_extras = std::move(groups);
  AdsSetting settings(data);
  settings.isDebug = isDebug;
  return settings;
}

TEST(AdsSettingMrecKeys, LookupTable) {
  const AbmobMrectGroup home{MrectType::collab_home, {{"ca-app-pub-1/1", "ca-app-pub-1/2"}, {}}};
  const AbmobMrectGroup homeAgain{MrectType::collab_home, {{"ca-app-pub-9/9"}, {}}};
  // Only the second list is filled, so the lookup has to return the empty Android list and not
  // fall through to the other one.
  const AbmobMrectGroup game{MrectType::collab_game, {{}, {"ca-app-pub-2/2"}}};
  const std::vector<std::string> testList{AdMobData::banner_id_android};
  struct Row {
    const char* name;
    std::vector<AbmobMrectGroup> groups;
    bool isDebug;
    MrectType type;
    Ids expected;
  };
  // Three kinds of "nothing" stay apart: no groups at all gives the test banner id, groups without
  // the wanted type give nullopt, and a matching group with an empty list gives an empty list.
  // Callers can tell a missing slot from one configured without ids.
  const std::vector<Row> rows = {
      {"no groups: the test banner id", {}, false, MrectType::collab_game, testList},
      {"only home groups: none for the game slot", {home}, false, MrectType::collab_game, std::nullopt},
      {"the first matching group wins",
       {home, homeAgain},
       false,
       MrectType::collab_home,
       std::vector<std::string>{"ca-app-pub-1/1", "ca-app-pub-1/2"}},
      {"an empty Android list stays empty",
       {home, game},
       false,
       MrectType::collab_game,
       std::vector<std::string>{}},
      {"debug: the test id whatever the groups", {home, game}, true, MrectType::collab_home, testList},
  };
  for (const Row& row : rows)
    EXPECT_EQ(WithMrecGroups(row.groups, row.isDebug).GetMrectKeyID(row.type), row.expected) << row.name;
}

TEST(AdsSettingDefaults, StartValuesAndTheNetworksTestIds) {
  const AdsSetting settings;
  EXPECT_TRUE(settings.useTeaBrake);
  EXPECT_EQ(settings.timeWaitInter, 5.f);
  EXPECT_EQ(settings.timeWaitReward, 5.f);
  EXPECT_TRUE(settings.SystemLogs);
  EXPECT_FALSE(settings.isDebug);
  const AdMobData& data = settings.AdMobSettings();
  EXPECT_TRUE(data.useInterSplash && data.useMrectOpen && data.useMrectDefault && data.preloadMrectDefault);
  EXPECT_FALSE(data.adaptiveMrecOpen || data.useOpenAdSplash || data.preloadAdOpen || data.preloadInter ||
               data.preloadReward || data.adaptiveBanner || data.adaptiveMrectDefault);
  EXPECT_EQ(data.mrec_open_pos, gunsim::RectanglePosition::Bottom);
  EXPECT_EQ(data.admob_baner_pos, gunsim::RectanglePosition::Bottom);
  EXPECT_EQ(data.small_banner_pos, sdk::AdPosition::Bottom);
  // Written out as a literal because the other tests compare with the constant itself and would
  // not notice if it changed.
  EXPECT_EQ(AdMobData::inter_id_android, "ca-app-pub-3940256099942544/1033173712");
  EXPECT_EQ(AdMobData::native_id_ios, "ca-app-pub-3940256099942544/3986624511");
}

TEST(AdsSettingJson, RoundTripsAndRefusesADamagedField) {
  AdMobData data;
  // The position and the debug flag differ from their defaults (Bottom and false), so a field that
  // is dropped on the way cannot pass by falling back to its default.
  data.mrec_open_offset = {4, -7};
  data.small_banner_pos = sdk::AdPosition::TopLeft;
  data.native_keyID = {{gunsim::AdmobNativeType::Inter, false, {{"ca-app-pub-3/3"}, {}}}};
  AdsSetting settings(data);
  settings.isDebug = true;
  const nlohmann::json json = settings;
  const AdsSetting back = json.get<AdsSetting>();
  // Equal JSON alone would miss a field that is never written, since it would be absent from both
  // sides; the typed checks below cover that for the offset and the nested flag.
  EXPECT_EQ(nlohmann::json(back), json);
  EXPECT_EQ(back.AdMobSettings().mrec_open_offset, (gunsim::Vector2Int{4, -7}));
  EXPECT_FALSE(back.AdMobSettings().native_keyID.at(0).forceUse);

  nlohmann::json damaged = json;
  // An unknown enum name has to throw; falling back to some default position would hide a typing
  // error in the asset.
  damaged["adMobContainer"]["mrec_open_pos"] = "Middle";
  EXPECT_THROW(damaged.get<AdsSetting>(), std::exception);
  // Starts again from the good JSON, so that the wrong type of SystemLogs is the only damage and
  // the throw can come from nothing else.
  damaged = json;
  damaged["SystemLogs"] = "yes";
  EXPECT_THROW(damaged.get<AdsSetting>(), std::exception);
}

class AdsSettingAsset : public testing_support::AppFixture {};

TEST_F(AdsSettingAsset, EveryKeyOfTheGamesAssetIsAFieldAndWritesBackTheSame) {
  // The raw form keeps keys that the typed load would drop, so a misspelt key in the asset is
  // missing from the written-back JSON and fails the comparison.
  const auto stored = app().assets().loadJson(AdsSetting::kAssetName);
  const auto settings = app().assets().loadSettings<AdsSetting>(AdsSetting::kAssetName);
  ASSERT_TRUE(stored && settings);
  testing_support::ExpectSaysAllOf(*stored, nlohmann::json(*settings));
}

TEST_F(AdsSettingAsset, TheGamesAssetLoadsWithTheNetworksTestIds) {
  const auto settings = app().assets().loadSettings<AdsSetting>(AdsSetting::kAssetName);
  ASSERT_TRUE(settings.has_value());
  const AdMobData& data = settings->AdMobSettings();
  // The pointers lead into the loaded settings, which outlive the loop. Each slot must hold
  // exactly one id, so an extra entry fails as well as a wrong one.
  const std::vector<std::pair<const gunsim::AdsSettingKeyID*, std::string>> slots = {
      {&data.inter_splash_keyID, AdMobData::inter_id_android},
      {&data.mrec_open_keyID, AdMobData::banner_id_android},
      {&data.openad_splash_keyID, AdMobData::openad_id_android},
      {&data.openad_keyID, AdMobData::openad_id_android},
      {&data.inter_keyID, AdMobData::inter_id_android},
      {&data.reward_keyID, AdMobData::reward_id_android},
      {&data.small_banner_keyID, AdMobData::banner_id_android},
      {&data.mrec_default_keyID, AdMobData::banner_id_android},
  };
  for (const auto& [keys, id] : slots) EXPECT_EQ(keys->key_android, std::vector<std::string>{id});
  // The sizes are asserted first because the loops below would pass on empty lists and the type
  // checks index entries 0 and 1.
  ASSERT_EQ(data.mrect_extras.size(), 2u);
  ASSERT_EQ(data.native_keyID.size(), 4u);
  for (const auto& group : data.native_keyID)
    EXPECT_EQ(group.adsKeyID.key_android, std::vector<std::string>{AdMobData::native_id_android});
  for (const auto& group : data.mrect_extras)
    EXPECT_EQ(group.adsKeyID.key_android, std::vector<std::string>{AdMobData::banner_id_android});
  EXPECT_EQ(data.mrect_extras[0].type, MrectType::collab_home);
  EXPECT_EQ(data.mrect_extras[1].type, MrectType::collab_game);
  // With isDebug on, the lookup table above shows the test id being returned whatever the groups
  // say, so the asset's own MREC ids would go unused.
  EXPECT_FALSE(settings->isDebug);
  EXPECT_TRUE(settings->SystemLogs);
}

TEST(CallbackChain, RunsEveryTargetInOrderAndAnEmptyOneIsNone) {
  gunsim::CallbackChain<void(int)> chain;
  EXPECT_FALSE(chain);
  std::vector<int> ran;
  chain.Add([&](int v) { ran.push_back(v); });
  // Multiplying by ten makes both the target and the order visible: calling with 3 gives 3, then
  // 30.
  chain += [&](int v) { ran.push_back(v * 10); };
  // Calling an empty std::function throws std::bad_function_call, so a stored one would break the
  // whole chain; the count of 2 shows that it was not added.
  chain.Add(std::function<void(int)>{});  // ignored
  chain(3);
  EXPECT_EQ(ran, (std::vector<int>{3, 30}));
  EXPECT_EQ(chain.TargetCount(), 2u);
}

}  // namespace
}  // namespace ads_testing
