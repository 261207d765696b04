// The application's SDK service reached from an SDK thread while the main thread runs frames: the
// provider reports ad revenue where a paid event arrives, so the service's accessors must not read
// the main thread's device state from there (these run under the thread sanitizer too).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/device/network_service.h"
#include "engine/device/screen_service.h"
#include "sdk/sdks.h"
#include "tests/sdk/sdk_test_env.h"

namespace {

using namespace sdk;

class SdksFromAnotherThreadTest : public testing_support::AppFixture {};

TEST_F(SdksFromAnotherThreadTest, TheAccessorsMayBeUsedOffTheMainThreadWhileFramesRun) {
  auto& sdks = app().service<Sdks>();
  auto& network = app().service<engine::NetworkService>();
  auto& screen = app().service<engine::ScreenService>();
  sdks.standIns();  // made on the main thread at start-up, as the game does

  constexpr int kReports = 200;
  std::atomic<bool> go{false};
  std::thread sdkThread([&] {
    while (!go.load()) std::this_thread::yield();
    for (int i = 0; i < kReports; ++i) {
      sdks.attribution().logAdRevenue("admob", MediationNetwork::AdMob, "USD", 2.5, {});
      (void)sdks.ads().deviceScale();
    }
  });
  go = true;
  for (int frame = 0; frame < 50; ++frame) {
    network.setReachability(frame % 2 ? engine::NetworkReachability::NotReachable
                                      : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    screen.turnDevice(frame % 2 ? engine::ScreenOrientation::LandscapeLeft
                                : engine::ScreenOrientation::Portrait);
    Step(1);
  }
  sdkThread.join();
  EXPECT_EQ(sdks.standIns().simulatedAttribution().reports().size(), size_t(kReports));

  // The device facts are still kept current from the main thread, at each frame.
  network.setReachability(engine::NetworkReachability::NotReachable);
  Step(1);
  std::optional<LoadAdError> error;
  sdks.ads().loadInterstitial("ca-app-pub-3940256099942544/1033173712", {}, [&](auto, auto e) { error = e; });
  Step(1);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, kErrorNetwork);
}

}  // namespace
