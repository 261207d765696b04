// FirebaseLogHandle: sends analytics events with the common parameters "deviceUniqueIdentifier",
// "timeStamp" (100-ns ticks since 1970-01-01 UTC) and "network" after the caller's own, and only once
// the service has reported its dependencies available. Class-wide only; no instance is needed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "sdk/analytics/analytics_types.h"
#include "services/analytics/firebase_status.h"

namespace gunsim {

class FirebaseLogHandle : public engine::Component {
 public:
  // Initialing until the dependency check answers available, then Initialized for the run (and back to
  // Initialing when the application shuts down). Main thread.
  static FirebaseStatus AnalyticStatus;

  // Sends `logName` with the caller's parameters followed by the three common ones; dropped silently
  // before the service is up. Any failure is logged as an exception and the event is lost. Main thread.
  static void SendLog(const std::string& logName, const std::vector<sdk::EventParameter>& param = {});

  // The ad events, each with one parameter "type" = typeAds.
  static void InterLoaded(const std::string& typeAds);
  static void InterReady(const std::string& typeAds);
  static void InterShowSuccess(const std::string& typeAds);
  static void RewardLoaded(const std::string& typeAds);
  static void RewardReady(const std::string& typeAds);
  static void RewardShowSuccess(const std::string& typeAds);
  static void AppopenLoaded(const std::string& typeAds);
  static void AppopenReady(const std::string& typeAds);
  static void AppopenShowSuccess(const std::string& typeAds);
  static void MrectLoaded(const std::string& typeAds);
  static void MrectReady(const std::string& typeAds);
  static void MrectShowSuccess(const std::string& typeAds);
  static void NativeLoaded(const std::string& typeAds);
  static void NativeReady(const std::string& typeAds);
  static void NativeShowSuccess(const std::string& typeAds);

 private:
  static constexpr const char* TIME_STAMP = "timeStamp";
  static constexpr const char* DEVICE_ID = "deviceUniqueIdentifier";
  static constexpr const char* NETWORK = "network";
  static constexpr const char* TYPE = "type";

  static void SendTyped(const char* logName, const std::string& typeAds);
};

}  // namespace gunsim
