// Fixture for the waiting and loading overlays: a main-thread dispatcher, two ad-break pictures in the
// asset store, and an AdsLoading overlay built the way a scene would (content, spinner, picture with
// an aspect-ratio fitter, message label, slider), wired before its creation step runs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/overlay/ads_loading.h"
#include "ads/overlay/fill_loading.h"
#include "ads/overlay/ui_wait_screen.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "tests/ads/test_overlay.h"
#include "tests/support/app_fixture.h"

namespace overlay_testing {

class OverlayFixture : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    BuildWorld();
  }

  // A fresh application with the same dispatcher and pictures, for tables of cases.
  void Reboot() {
    restartApp();
    BuildWorld();
  }

  void BuildWorld() {
    engine::createObject("MainThreadDispatcher")->addComponent<gunsim::MainThreadDispatcher>();
    RegisterPicture("break_wide", 200, 100);
    RegisterPicture("break_tall", 100, 400);
  }

  void RegisterPicture(const std::string& name, int width, int height) {
    engine::Sprite sprite;
    sprite.name = name;
    sprite.width = width;
    sprite.height = height;
    app().assets().registerSprite(sprite);
  }

  gunsim::AdsLoading* BuildOverlay(const OverlaySetup& setup = {}) { return BuildTestOverlay(setup); }

  static gunsim::AdsLoading* Overlay() { return gunsim::AdsLoading::instance.get(); }
  static bool ContentShown() { return Overlay()->content->activeSelf(); }
  static bool SpinnerShown() { return Overlay()->loadingObject->activeSelf(); }
  static bool PictureShown() { return Overlay()->loadingImage->object().activeSelf(); }
  static std::string Label() { return Overlay()->message->text(); }
  static float Slider() { return Overlay()->precent(); }
  static std::string PictureName() {
    const engine::Sprite* sprite = Overlay()->loadingImage->sprite();
    return sprite ? sprite->name : std::string("(none)");
  }
};

}  // namespace overlay_testing
