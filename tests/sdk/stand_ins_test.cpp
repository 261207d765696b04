// The four stand-ins together: controls across them, and the application's SDK service, which
// delivers stepped callbacks that are due at each frame just before the main-thread queue drains.
#include <gtest/gtest.h>

#include "engine/device/network_service.h"
#include "engine/device/screen_service.h"
#include "sdk/sdks.h"
#include "sdk/stand_ins.h"
#include "tests/sdk/sdk_test_env.h"

namespace {

using namespace sdk;

constexpr const char* kInterId = "ca-app-pub-3940256099942544/1033173712";

TEST(StandIns, DeliveryAcrossTheFourFollowsTheOrderCallbacksWereScheduled) {
  sdk_test::TestEnv t;
  StandIns standIns(Mode::Stepped, t.env());
  std::vector<std::string> order;
  standIns.consent().update({}, [&](auto) { order.push_back("consent"); });
  standIns.ads().loadInterstitial(kInterId, {}, [&](auto, auto) { order.push_back("ads"); });
  standIns.analytics().fetch(std::chrono::seconds(0), [&] { order.push_back("analytics"); });
  // In stepped mode the three requests only queue their callbacks; none has run by this point.
  EXPECT_EQ(standIns.pendingCount(), 3u);
  EXPECT_TRUE(standIns.deliverNext());
  EXPECT_EQ(order, std::vector<std::string>{"consent"});
  // The count covers just what this call released: three were queued, one went out above, so two
  // remain.
  EXPECT_EQ(standIns.deliverAll(), 2u);
  EXPECT_EQ(order, (std::vector<std::string>{"consent", "ads", "analytics"}));
  // One record for all four, each entry naming its SDK.
  auto calls = standIns.callLog().all();
  // The bound is a minimum, so the log may hold more than the three requests, and it guards the
  // indexing below.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0].sdk, "consent");
  EXPECT_EQ(calls[1].sdk, "ads");
}

TEST(StandIns, CommandsAreRoutedByTheirFirstWord) {
  sdk_test::TestEnv t;
  StandIns standIns(Mode::Stepped, t.env());
  for (const char* line : {"ads nofill ca-app-pub-1/1", "consent region eea", "analytics fetch error"})
    ASSERT_TRUE(standIns.command(line).ok) << line;
  std::optional<LoadAdError> error;
  standIns.ads().loadInterstitial("ca-app-pub-1/1", {}, [&](auto, auto e) { error = e; });
  standIns.consent().update({}, [](auto) {});
  // A substring search, because the reply covers the consent update waiting beside the ad load as
  // well.
  EXPECT_NE(standIns.command("pending").message.find("ads: interstitial load ca-app-pub-1/1"),
            std::string::npos);
  // The message is the number of callbacks released, as text: one ad load and one consent update
  // give "2".
  EXPECT_EQ(standIns.command("deliver all").message, "2");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, kErrorNoFill);
  EXPECT_EQ(standIns.consent().consentStatus(), ConsentStatus::Required);
  EXPECT_EQ(standIns.command("attribution key").message, "missing");
  // An unknown first word is refused, and so is a known one with nothing after it.
  EXPECT_FALSE(standIns.command("radio on").ok);
  EXPECT_FALSE(standIns.command("ads").ok);
}

class SdksServiceTest : public testing_support::AppFixture {};

TEST_F(SdksServiceTest, DueCallbacksFireAtTheNextFrameAndTheExecutorRunsInThatFramesDrain) {
  auto& sdks = app().service<Sdks>();
  EXPECT_EQ(sdks.standIns().mode(), Mode::Stepped);
  std::thread::id completedOn;
  std::optional<uint64_t> ranInFrame;
  sdks.ads().initialize([&](auto&) {
    completedOn = std::this_thread::get_id();
    // The frame number is read when the posted work runs, not when it is posted, so it tells which
    // drain ran it.
    sdks.ads().runOnMainThread([&] { ranInFrame = app().time().frameCount; });
  });
  EXPECT_FALSE(ranInFrame);
  // If the count is N here, the step makes it N + 1. Work left for a later drain would leave
  // ranInFrame empty after this single step.
  uint64_t before = app().time().frameCount;
  Step(1);
  EXPECT_EQ(completedOn, sdks.standIns().simulatedAds().workerThreadId());
  EXPECT_EQ(ranInFrame, before + 1) << "posted by the worker, drained in the same frame";
}

TEST_F(SdksServiceTest, LatenciesCountOnUnscaledFrameTimeAndAutoDeliveryCanBeTurnedOff) {
  auto& sdks = app().service<Sdks>();
  sdks.standIns().simulatedAds().scriptLoad(kInterId, LoadOutcome::fill(0.5));
  std::shared_ptr<InterstitialAd> ad;
  sdks.ads().loadInterstitial(kInterId, {}, [&](auto got, auto) { ad = got; });
  app().time().timeScale = 0;  // a full-screen ad holds the game still; SDK latencies go on
  Step(3);
  EXPECT_FALSE(ad);
  // Three frames plus 0.4 s stay short of the scripted 0.5 s. Another 0.1 s passes it, whatever
  // the three frames added.
  Advance(0.4);
  EXPECT_FALSE(ad);
  Advance(0.1);
  EXPECT_TRUE(ad) << "due once half a second of frames has passed";

  ASSERT_TRUE(sdks.standIns().command("autodeliver off").ok);
  bool updated = false;
  sdks.consent().update({}, [&](auto) { updated = true; });
  // With automatic delivery off, frames leave the due callback in the queue, and only the explicit
  // deliverAll below releases it.
  Step(5);
  EXPECT_FALSE(updated);
  sdks.standIns().deliverAll();
  EXPECT_TRUE(updated);
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "consent_state.json"))
      << "the application's data directory";
}

TEST_F(SdksServiceTest, TheDevicesReachabilityAndOrientationReachTheStandIns) {
  auto& sdks = app().service<Sdks>();
  app().service<engine::NetworkService>().setReachability(engine::NetworkReachability::NotReachable);
  // Both requests are made while the network is down, and one frame is enough for both to report
  // the failure.
  sdks.analytics().fetch(std::chrono::seconds(0), [] {});
  std::optional<LoadAdError> error;
  sdks.ads().loadInterstitial(kInterId, {}, [&](auto, auto e) { error = e; });
  Step(1);
  EXPECT_EQ(sdks.analytics().lastFetchInfo().status, LastFetchStatus::Failure);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, kErrorNetwork);

  EXPECT_FALSE(sdks.ads().currentOrientationAnchoredAdaptiveSize(AdSize::kFullWidth).landscape());
  // No frame is stepped between the turn and the next query, so on the main thread the size has to
  // follow the new orientation at once.
  app().service<engine::ScreenService>().turnDevice(engine::ScreenOrientation::LandscapeLeft);
  EXPECT_TRUE(sdks.ads().currentOrientationAnchoredAdaptiveSize(AdSize::kFullWidth).landscape());
}

TEST_F(SdksServiceTest, InstalledStandInsReplaceTheDefaultOnes) {
  auto mine = StandIns::stepped(Environment::fromApplication(app()));
  // A scale of 0 marks this set, so reading it back through the service shows that ads() now goes
  // to the installed one. The address check below rules out a copy.
  mine->simulatedAds().setDeviceScale(0);
  app().service<Sdks>().use(mine);
  EXPECT_EQ(app().service<Sdks>().ads().deviceScale(), 0.f);
  EXPECT_EQ(&app().service<Sdks>().standIns(), mine.get());
}

}  // namespace
