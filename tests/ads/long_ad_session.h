// A long seeded session against the ad network's provider on the stepped ads stand-in: interstitial
// and rewarded requests one after another (as the game's controls make them, each after the previous
// one's outcome), returns to the foreground at any moment, loads that fill, fail or never answer, and
// shows that close, fail, stay open until the player closes them, or say nothing at all. The report
// tells whether every request was answered exactly once and how many ad objects lived at once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "tests/ads/provider_world.h"

namespace provider_testing {

struct LongSessionReport {
  int requests = 0;        // interstitial and rewarded requests made
  int returns = 0;         // leaves and returns to the app
  int answeredTwice = 0;   // requests that heard more than one outcome
  int unanswered = 0;      // requests that never heard one
  double longestWait = 0;  // seconds of game time from a request to its outcome
  size_t mostLiveAds = 0;  // ad objects and banner views alive at the same time
  int shown = 0;           // requests answered true
};

class LongAdSession {
 public:
  static constexpr double kStep = 1.0 / 60;

  LongAdSession(engine::Application& app, engine::ManualWallClock& clock, uint32_t seed)
      : app_(app), clock_(clock), random_(seed) {
    world_ = ProviderWorld::Build();
    gunsim::AdMobData data = DefaultAdMobData();
    data.inter_keyID.key_android = {kInter, kInterBackup};
    data.reward_keyID.key_android = {kReward, kRewardBackup};
    data.openad_keyID.key_android = {kOpen, kOpenBackup};
    auto settings = std::make_shared<gunsim::AdsSetting>(data);
    settings->SystemLogs = false;
    world_.manager->SetAdsSetting(settings);
    for (const std::string& unit : {kInter, kInterBackup, kReward, kRewardBackup, kOpen, kOpenBackup,
                                    kInterSplash, kMrecOpen, kMrecDefault, kSmallBanner})
      ScriptLoads(unit);
    for (const std::string& unit : {kInter, kInterBackup, kOpen, kOpenBackup, kInterSplash})
      ScriptShows(unit, false);
    for (const std::string& unit : {kReward, kRewardBackup}) ScriptShows(unit, true);
    world_.manager->Inititalize();
  }

  // Plays `seconds` of game time, then a quiet minute for the last request to be answered.
  LongSessionReport Run(double seconds) {
    double nextRequest = 20;
    double returnAt = -1;
    double heldSince = -1;
    double& now = *now_;
    while (now < seconds + 60) {
      Frame();
      const bool pending = !requests_.empty() && requests_.back()->answers == 0;
      if (!pending && now >= nextRequest && now < seconds) {
        Request();
        nextRequest = now + Uniform(5, 40);
      }
      if (returnAt < 0 && now < seconds && Chance(1.0 / (90 * 60))) {  // about every 90 s
        Sims().simulateBackground();
        returnAt = now + Uniform(0.5, 3);
        ++report_.returns;
      } else if (returnAt >= 0 && now >= returnAt) {
        Sims().simulateForeground();
        returnAt = -1;
      }
      // The player closes an ad that stays up.
      if (Sims().onScreen()) {
        if (heldSince < 0) heldSince = now;
        if (now - heldSince > 20) Sims().closeCurrent();
      } else {
        heldSince = -1;
      }
      report_.mostLiveAds = std::max(report_.mostLiveAds, Sims().liveCount());
    }
    for (const auto& request : requests_) {
      if (request->answers == 0) ++report_.unanswered;
      if (request->answers > 1) ++report_.answeredTwice;
      report_.shown += request->shown ? 1 : 0;
      report_.longestWait = std::max(report_.longestWait, request->answeredAt - request->askedAt);
    }
    report_.requests = static_cast<int>(requests_.size());
    return report_;
  }

 private:
  struct Asked {
    double askedAt = 0;
    double answeredAt = 0;
    int answers = 0;
    bool shown = false;
  };

  inline static const std::string kInterBackup = "ca-app-pub-1000/21";
  inline static const std::string kRewardBackup = "ca-app-pub-1000/22";
  inline static const std::string kOpenBackup = "ca-app-pub-1000/23";

  sdk::SimulatedMobileAds& Sims() { return app_.service<sdk::Sdks>().standIns().simulatedAds(); }
  double Uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  void Frame() {
    app_.step(kStep);
    clock_.advance(std::chrono::microseconds(16667));
    *now_ += kStep;
  }

  void ScriptLoads(const std::string& unit) {
    Sims().registerUnit(unit);
    for (int i = 0; i < 1500; ++i) {
      const double roll = Uniform(0, 1);
      const double latency = Uniform(0.2, 4);
      sdk::LoadOutcome outcome = roll < 0.70   ? sdk::LoadOutcome::fill(latency)
                                 : roll < 0.82 ? sdk::LoadOutcome::noFill(latency)
                                 : roll < 0.90 ? sdk::LoadOutcome::networkError(latency)
                                 : roll < 0.95 ? sdk::LoadOutcome::internalError(latency)
                                               : sdk::LoadOutcome::never();
      Sims().scriptLoad(unit, outcome);
    }
  }

  void ScriptShows(const std::string& unit, bool rewarded) {
    using sdk::ShowStep;
    for (int i = 0; i < 600; ++i) {
      const double roll = Uniform(0, 1);
      sdk::ShowScript script;
      // A rewarded ad closed without its reward answers nothing, so every rewarded show here either
      // rewards or fails.
      if (roll < 0.75 || (rewarded && roll < 0.87)) {
        script = {ShowStep::opened(Uniform(0.05, 0.5)), ShowStep::paid({1500000, "USD"})};
        if (rewarded) script.push_back(ShowStep::rewardEarned({}, Uniform(1, 10)));
        script.push_back(ShowStep::closed(Uniform(1, 8)));
      } else if (roll < 0.87 || rewarded) {
        script = {ShowStep::failed({sdk::kShowErrorInternal, "The ad failed to show.", "sdk.ads"})};
      } else if (roll < 0.95) {
        script = {ShowStep::opened(0.2)};  // up until the player closes it
      }                                    // else: on screen without a word
      Sims().scriptShow(unit, script);
    }
  }

  void Request() {
    auto asked = std::make_shared<Asked>();
    asked->askedAt = *now_;
    requests_.push_back(asked);
    auto answer = [asked, now = now_](bool result) {
      if (asked->answers++ == 0) asked->answeredAt = *now;
      asked->shown = asked->shown || result;
    };
    if (Chance(0.55))
      world_.manager->ShowInterstitial(answer);
    else
      world_.manager->ShowRewardBasedVideo(answer);
  }

  engine::Application& app_;
  engine::ManualWallClock& clock_;
  std::mt19937 random_;
  ProviderWorld world_;
  std::shared_ptr<double> now_ = std::make_shared<double>(0);  // shared with the outcome callbacks
  std::vector<std::shared_ptr<Asked>> requests_;
  LongSessionReport report_;
};

}  // namespace provider_testing
