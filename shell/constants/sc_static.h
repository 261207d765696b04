// The game's global constants and flags: the save key, the scene names, sound and music keys, the
// interstitial pacing numbers and the canvas size noted by the loading screen. Header-only, so the
// game's data layer can read the save key without linking the shell.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/statics.h"
#include "framework/helpers/date_time.h"

namespace gunsim {

class ScStatic {
 public:
  ScStatic() = delete;

  // Key of the player record in the key-value save library.
  static inline const std::string PLAYERDATA = "Zem_Data";

  // Scene names, exactly as the build registers them.
  static inline const std::string MODE_SHOOTING = "GameShooting";
  static inline const std::string MODE_FPS = "GameFps";
  static inline const std::string MODE_TARGET = "FpsTarget";
  static inline const std::string SPLASH_SCENE = "SplashScene";
  static inline const std::string CurrentScene = "InitScene";

  // Interstitial pacing: seconds without a pointer release, and counted button clicks.
  static inline const float TimeShowAdsWhenUserNotClickScreen = 30;
  static inline const int NumClickButtonShowAdsInter = 5;

  // Written by the loading screen at its first frame with its canvas size; back to (0, 0) at shutdown.
  static inline engine::Vec2 SizeCanvas{0, 0};

  static inline const std::string MUSIC_HOME = "Home";
  static inline const std::string MUSIC_GAME = "Game";
  static inline const std::string SFX_TAPSOUND = "SFX_TAPSOUND";
  static inline const std::string SFX_BUTTONSOUND = "SFX_BUTTONSOUND";
  static inline const std::string SFX_HIT_SOUND = "SFX_HIT_SOUND";
  static inline const std::string SFX_SHORT_SOUND = "SFX_SHORT_SOUND";
  static inline const std::string SFX_FULL_SOUND = "SFX_FULL_SOUND";
  static inline const std::string SFX_WIN_SOUND = "SFX_WIN_SOUND";
  static inline const std::string SFX_FAIL_SOUND = "SFX_FAIL_SOUND";
  static inline const std::string SFX_MOVING_SOUND = "SFX_MOVING_SOUND";
  static inline const std::string SFX_NOCOIN_SOUND = "SFX_NOCOIN_SOUND";
  static inline const std::string SFX_WARING = "SFX_WARING";
  static inline const std::string SFX_gameOver = "SFX_gameOver";
  static inline const std::string SFX_jump = "SFX_jump";
  static inline const std::string SFX_waterSplash = "SFX_waterSplash";
  static inline const std::string SFX_Win = "SFX_Win";

  static inline const bool IsUseAdsOpenApp = true;
  static inline const bool IsTestAds = true;
  static inline const bool IS_PLAYING_GAME = false;
  static inline const bool IS_RECORD = false;
  static inline const bool IsShowAdsBanner = false;
  static inline const bool IsNativeAdsSplashSecene = false;
  static inline const bool IsUseNativeSplastScene = false;
  static inline const bool IsPlayIngGame = false;

  // The default date; nothing sets it.
  static inline const DateTime DayFirstLogin{};

  // Takes an action and does nothing with it.
  static void ShowAdsInter(const std::function<void()>& callback) { (void)callback; }

 private:
  // SizeCanvas is the one field the game writes: put it back when an application shuts down.
  static inline const bool resetRegistered_ = engine::registerStaticReset([] { SizeCanvas = {0, 0}; });
};

}  // namespace gunsim
