// The collaboration timer: the first collaboration native is asked for at the timer's first frame, the
// second at the frame after the first closes, and each later one after TimeAutoShowAdsCollap seconds
// without a press since the previous one closed; without a native handler it waits for good.
#include <gtest/gtest.h>

#include <string>

#include "ads/native/game_native_handle.h"
#include "ads/pacing/show_ads_banner.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "shell/flow/game_flow_handle.h"
#include "tests/ads/provider_fixture.h"
#include "tests/ads/test_native_panel.h"

namespace {

using gunsim::AdmobNativeType;
using gunsim::GameNativeHandle;
using gunsim::ShowAdsBanner;

const std::string kNativeCollab = "ca-app-pub-1000/52";
// From a request to the load: the handler's delay and a few frames of the stand-in's answer.
constexpr double kRequestToLoad = GameNativeHandle::kCollabDelay + 0.2;

class CollabTimer : public provider_testing::ProviderFixture {
 protected:
  void SetUp() override {
    ProviderFixture::SetUp();
    data.useInterSplash = false;
    data.useMrectOpen = false;
    data.native_keyID.clear();
    gunsim::AbmobNativeGroup group;
    group.type = AdmobNativeType::Collab;
    group.adsKeyID.key_android = {kNativeCollab};
    data.native_keyID.push_back(group);
    Sim().registerUnit(kNativeCollab);
    collab = native_testing::BuildTestPanel(AdmobNativeType::Collab, "Collab");
    collab.panel->useCloseBtn = true;
    handle = engine::createObject("GameNativeHandle")->addComponent<GameNativeHandle>();
    handle->nativeCollab = collab.panel;
    handle->nativeParent = {nullptr, collab.holder, nullptr};
    const bool start = StartSlots();
    StartAds();
    Step(2);
    if (start) handle->_InitNative();
    Step(2);
  }
  virtual bool StartSlots() const { return true; }
  size_t Requests() {
    size_t n = 0;
    for (const std::string& unit : UnitsOf("NativeAdLoader.load")) n += unit == kNativeCollab;
    return n;
  }
  ShowAdsBanner* MakeTimer() {
    auto* timer = engine::createObject("ShowAdsBanner")->addComponent<ShowAdsBanner>();
    Step();  // its first frame
    return timer;
  }
  void CloseCollab() {
    ASSERT_TRUE(collab.panel->canShow) << "a collaboration native is on screen";
    collab.panel->OnClose();
    Step();
  }
  void Press() {
    engine::Input::current().pressFinger(0, {540, 200});
    Step();
    engine::Input::current().releaseFinger(0);
    Step();
  }

  native_testing::TestPanelParts collab;
  GameNativeHandle* handle = nullptr;
};

TEST_F(CollabTimer, TheSecondComesRightAfterTheFirstClosesAndLaterOnesAfterTwentyIdleSeconds) {
  ShowAdsBanner* timer = MakeTimer();
  Advance(kRequestToLoad);
  EXPECT_EQ(Requests(), 1u);
  Advance(40);
  EXPECT_EQ(Requests(), 1u) << "nothing more while the first is on screen";
  EXPECT_TRUE(timer->IsWaitingForCollab());

  CloseCollab();
  Step();  // the next frame asks for the second
  EXPECT_TRUE(timer->IsWaitingForCollab());
  Advance(kRequestToLoad);
  EXPECT_EQ(Requests(), 2u);

  // After the second closes, a press every 10 s holds the third back.
  CloseCollab();
  for (int i = 0; i < 6; ++i) {
    Advance(10);
    Press();
  }
  EXPECT_EQ(Requests(), 2u);
  EXPECT_FALSE(timer->IsWaitingForCollab());
  Advance(20 + kRequestToLoad);
  EXPECT_EQ(Requests(), 3u) << "20 s without a press ask for the third";
}

TEST_F(CollabTimer, TheCountdownRunsOnScaledTime) {
  MakeTimer();
  Advance(kRequestToLoad);
  CloseCollab();
  Step();
  Advance(kRequestToLoad);
  CloseCollab();
  engine::Time::setTimeScale(0);
  Advance(40);
  engine::Time::setTimeScale(1);
  EXPECT_EQ(Requests(), 2u) << "a full-screen ad holds the countdown";
}

TEST_F(CollabTimer, WithoutANativeHandlerItWarnsOnceAndAsksForNothing) {
  engine::destroy(&handle->object());
  Step();
  ShowAdsBanner* timer = MakeTimer();
  Advance(60);
  EXPECT_EQ(Requests(), 0u);
  EXPECT_TRUE(timer->IsWaitingForCollab());
  EXPECT_EQ(log().count("ShowAdsBanner: no GameNativeHandle; no collaboration native is asked for"), 1);
}

// Native slots started after the timer's first frame never take its request, so no close comes and
// the timer asks for nothing more.
class CollabTimerBeforeTheSlots : public CollabTimer {
 protected:
  bool StartSlots() const override {
    gunsim::GameFlowHandle::gameLoaded = false;  // the start-up has not started the slots either
    return false;
  }
};

TEST_F(CollabTimerBeforeTheSlots, SlotsStartedAfterItsFirstFrameLeaveItWaitingForGood) {
  ShowAdsBanner* timer = MakeTimer();
  handle->_InitNative();
  Advance(60);
  EXPECT_EQ(Requests(), 0u);
  EXPECT_TRUE(timer->IsWaitingForCollab());
}

}  // namespace
