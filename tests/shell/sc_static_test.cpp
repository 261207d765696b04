// The global constants: sound keys that hold their own names, the flags, and the one written field put
// back at shutdown. The save key and the scene names are held where they are used (the player record's
// store, the scenes content registers).
#include <gtest/gtest.h>

#include "shell/constants/sc_static.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

TEST(ScStaticTest, SoundKeysHoldTheirOwnNames) {
  const std::pair<const std::string&, const char*> keys[] = {
      {ScStatic::SFX_TAPSOUND, "SFX_TAPSOUND"},         {ScStatic::SFX_BUTTONSOUND, "SFX_BUTTONSOUND"},
      {ScStatic::SFX_HIT_SOUND, "SFX_HIT_SOUND"},       {ScStatic::SFX_SHORT_SOUND, "SFX_SHORT_SOUND"},
      {ScStatic::SFX_FULL_SOUND, "SFX_FULL_SOUND"},     {ScStatic::SFX_WIN_SOUND, "SFX_WIN_SOUND"},
      {ScStatic::SFX_FAIL_SOUND, "SFX_FAIL_SOUND"},     {ScStatic::SFX_MOVING_SOUND, "SFX_MOVING_SOUND"},
      {ScStatic::SFX_NOCOIN_SOUND, "SFX_NOCOIN_SOUND"}, {ScStatic::SFX_WARING, "SFX_WARING"},
      {ScStatic::SFX_gameOver, "SFX_gameOver"},         {ScStatic::SFX_jump, "SFX_jump"},
      {ScStatic::SFX_waterSplash, "SFX_waterSplash"},   {ScStatic::SFX_Win, "SFX_Win"},
  };
  for (const auto& [value, name] : keys) EXPECT_EQ(value, name);
}

TEST(ScStaticTest, FlagsAndTheDefaultDate) {
  EXPECT_TRUE(ScStatic::IsUseAdsOpenApp);
  EXPECT_TRUE(ScStatic::IsTestAds);
  for (bool flag :
       {ScStatic::IS_PLAYING_GAME, ScStatic::IS_RECORD, ScStatic::IsShowAdsBanner,
        ScStatic::IsNativeAdsSplashSecene, ScStatic::IsUseNativeSplastScene, ScStatic::IsPlayIngGame})
    EXPECT_FALSE(flag);
  EXPECT_EQ(ScStatic::DayFirstLogin, DateTime());
  bool called = false;
  ScStatic::ShowAdsInter([&] { called = true; });
  EXPECT_FALSE(called);
}

class ScStaticAppTest : public testing_support::AppFixture {};

TEST_F(ScStaticAppTest, TheCanvasSizeIsForgottenWhenTheApplicationShutsDown) {
  EXPECT_EQ(ScStatic::SizeCanvas, engine::Vec2(0, 0));
  ScStatic::SizeCanvas = {1080, 1920};
  restartApp();
  EXPECT_EQ(ScStatic::SizeCanvas, engine::Vec2(0, 0));
}

}  // namespace
}  // namespace gunsim
