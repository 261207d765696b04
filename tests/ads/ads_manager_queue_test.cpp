// The ads manager's main-thread queue and its late-bound result callbacks: outcomes never run inside the
// request, run at the next drain in order, go to the callback stored when they run, and a rewarded
// request passes one outcome only.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/ads/ads_manager_fixture.h"

namespace ads_testing {
namespace {

using gunsim::AdsManager;

class Queue : public AdsManagerFixture {};

TEST_F(Queue, RecordsRunAtTheNextDrainInOrderOnce) {
  std::vector<int> ran;
  for (int i = 0; i < 5; ++i) AdsManager::CallEventInMainThread([&ran, i] { ran.push_back(i); });
  AdsManager::CallEventInMainThread(nullptr);  // ignored
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(manager->MainThreadEventsCount(), 5);
  Step();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(manager->MainThreadEventsCount(), 0);
  Step(3);
  EXPECT_EQ(ran.size(), 5u);
}

TEST_F(Queue, RecordsQueuedByARecordRunInTheSameDrainAfterTheOthers) {
  std::vector<std::string> ran;
  AdsManager::CallEventInMainThread([&] {
    ran.push_back("first");
    AdsManager::CallEventInMainThread([&] { ran.push_back("queued by first"); });
  });
  AdsManager::CallEventInMainThread([&] { ran.push_back("second"); });
  Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "queued by first"}));
}

TEST_F(Queue, AFailingRecordIsReportedAndTheDrainGoesOn) {
  std::vector<int> ran;
  AdsManager::CallEventInMainThread([] { throw std::runtime_error("broken callback"); });
  AdsManager::CallEventInMainThread([&] { ran.push_back(2); });
  Step();
  EXPECT_EQ(ran, std::vector<int>{2});
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 1);
}

TEST_F(Queue, TwoRefusedInterstitialsBeforeADrainBothAnswerTheSecondCallback) {
  std::vector<bool> first, second;
  manager->ShowInterstitial(Into(first));
  manager->ShowInterstitial(Into(second));
  Step();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<bool>{false, false}));
}

TEST_F(Queue, AnInterstitialOutcomeGoesToTheCallbackStoredWhenItRuns) {
  StartAds();
  MoveClock(16);
  std::vector<bool> first, second;
  manager->ShowInterstitial(Into(first));  // goes to the provider
  EXPECT_TRUE(provider->Called("ShowInterstitial"));
  AdsManager::ExecuteInterstitialCallback(true);  // the provider reports
  manager->ShowInterstitial(Into(second));        // a new request before the drain, also shown
  EXPECT_EQ(provider->Count("ShowInterstitial"), 2);
  Step();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<bool>{true});

  // The stored callback stays after delivery.
  AdsManager::ExecuteInterstitialCallback(false);
  Step();
  EXPECT_EQ(second, (std::vector<bool>{true, false}));
}

TEST_F(Queue, AnInterstitialReportWithNoRequestEverMadeIsDropped) {
  AdsManager::ExecuteInterstitialCallback(true);
  EXPECT_EQ(manager->MainThreadEventsCount(), 0);
}

TEST_F(Queue, ARefusalInsideAResultCallbackIsAnsweredInTheSameDrain) {
  std::vector<bool> inner;
  manager->ShowInterstitial([&](bool) { manager->ShowInterstitial(Into(inner)); });
  Step();
  EXPECT_EQ(inner, std::vector<bool>{false});
}

TEST_F(Queue, ARewardedRequestPassesOneOutcomeOnly) {
  StartAds();
  std::vector<bool> outcomes;
  manager->ShowRewardBasedVideo(Into(outcomes));
  AdsManager::ExecuteRewardVideoCallback(true);   // reward earned
  AdsManager::ExecuteRewardVideoCallback(false);  // then a failure for the same show
  Step();
  EXPECT_EQ(outcomes, std::vector<bool>{true});
  EXPECT_EQ(log().count("[AdsManager]: Reward received: True"), 1);
  EXPECT_FALSE(log().containsPrefix("[AdsManager]: Reward received: False"));

  AdsManager::ExecuteRewardVideoCallback(true);  // no request waiting
  Step();
  EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(Queue, ARefusedRewardedRequestFollowedAtOnceByAnotherAnswersTheSecondTwice) {
  std::vector<bool> first, second;
  manager->ShowRewardBasedVideo(Into(first));  // refused: not started
  StartAds();
  manager->ShowRewardBasedVideo(Into(second));  // goes to the provider
  EXPECT_TRUE(provider->Called("ShowRewardedVideo"));
  Step();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, std::vector<bool>{false});
  AdsManager::ExecuteRewardVideoCallback(true);  // the second request's own outcome
  Step();
  EXPECT_EQ(second, (std::vector<bool>{false, true}));
}

TEST_F(Queue, TheAppStateNoticeReachesEveryActiveModuleThroughTheQueue) {
  StartAds();
  manager->OnAppStateChanged(sdk::AppState::Background);
  manager->OnAppStateChanged(sdk::AppState::Foreground);
  EXPECT_TRUE(provider->appStates.empty());
  Step();
  EXPECT_EQ(provider->appStates,
            (std::vector<sdk::AppState>{sdk::AppState::Background, sdk::AppState::Foreground}));
}

}  // namespace
}  // namespace ads_testing
