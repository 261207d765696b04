// Analytics events and their common parameters.
#include "services/analytics/firebase_log_handle.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/device/device_info_service.h"
#include "engine/device/network_service.h"
#include "sdk/sdks.h"

namespace gunsim {
namespace {
// Defined beside AnalyticStatus, so any use of the field links this reset in.
[[maybe_unused]] const bool analyticStatusReset =
    engine::registerStaticReset([] { FirebaseLogHandle::AnalyticStatus = FirebaseStatus::Initialing; });
}  // namespace

// Gate for outgoing events, shared by the whole program. FirebaseHandle moves it to Initialized
// once the dependency check passes, and the registered reset above puts it back to Initialing.
// Events sent before that are dropped, not kept for later.
FirebaseStatus FirebaseLogHandle::AnalyticStatus = FirebaseStatus::Initialing;

void FirebaseLogHandle::SendLog(const std::string& logName, const std::vector<sdk::EventParameter>& param) {
  try {
    engine::Application& app = engine::app();
    // The caller's list is const, so the common parameters go onto a copy, after the caller's own.
    std::vector<sdk::EventParameter> parameters(param);
    parameters.push_back(sdk::EventParameter::text(
        DEVICE_ID, app.service<engine::DeviceInfoService>().deviceUniqueIdentifier()));
    // Taken from the application's wall clock in UTC at the time of the call, not when the SDK
    // delivers the event.
    parameters.push_back(
        sdk::EventParameter::integer(TIME_STAMP, engine::unixTicks(app.wallClock().utcNow())));
    parameters.push_back(sdk::EventParameter::text(
        NETWORK, std::string(app.service<engine::NetworkService>().reachabilityName())));
    // Tested after the parameters are built, so the device and network services are consulted even
    // when nothing will be sent.
    if (AnalyticStatus == FirebaseStatus::Initialized)
      app.service<sdk::Sdks>().analytics().logEvent(logName, parameters);
  } catch (const std::exception& error) {
    // A standard exception from a service or the SDK ends in the log, so reporting an event does
    // not interrupt the game code that called it.
    engine::logException("FirebaseLogHandle.SendLog", error);
  }
}

// InterLoaded("x") becomes the event "Ad_inter_loaded" with TYPE = "x", and SendLog then adds
// device, time and network, making four parameters.
void FirebaseLogHandle::SendTyped(const char* logName, const std::string& typeAds) {
  SendLog(logName, {sdk::EventParameter::text(TYPE, typeAds)});
}

// These names reach the service exactly as written, and the ready events begin with "Ads_" where
// the loaded and show-success ones begin with "Ad_". Changing a spelling would start a separate
// event in the reports.
void FirebaseLogHandle::InterLoaded(const std::string& typeAds) { SendTyped("Ad_inter_loaded", typeAds); }
void FirebaseLogHandle::InterReady(const std::string& typeAds) { SendTyped("Ads_inter_ready", typeAds); }
void FirebaseLogHandle::InterShowSuccess(const std::string& typeAds) {
  SendTyped("Ad_inter_show_success", typeAds);
}
void FirebaseLogHandle::RewardLoaded(const std::string& typeAds) { SendTyped("Ad_reward_loaded", typeAds); }
void FirebaseLogHandle::RewardReady(const std::string& typeAds) { SendTyped("Ads_reward_ready", typeAds); }
void FirebaseLogHandle::RewardShowSuccess(const std::string& typeAds) {
  SendTyped("Ad_reward_show_success", typeAds);
}
void FirebaseLogHandle::AppopenLoaded(const std::string& typeAds) { SendTyped("Ad_appopen_loaded", typeAds); }
void FirebaseLogHandle::AppopenReady(const std::string& typeAds) { SendTyped("Ads_appopen_ready", typeAds); }
void FirebaseLogHandle::AppopenShowSuccess(const std::string& typeAds) {
  SendTyped("Ad_appopen_show_success", typeAds);
}
void FirebaseLogHandle::MrectLoaded(const std::string& typeAds) { SendTyped("Ad_mrect_loaded", typeAds); }
void FirebaseLogHandle::MrectReady(const std::string& typeAds) { SendTyped("Ads_mrect_ready", typeAds); }
void FirebaseLogHandle::MrectShowSuccess(const std::string& typeAds) {
  SendTyped("Ad_mrect_show_success", typeAds);
}
// The ad format is carried by the event name alone; typeAds travels as a parameter and is not
// checked against it.
void FirebaseLogHandle::NativeLoaded(const std::string& typeAds) { SendTyped("Ad_native_loaded", typeAds); }
void FirebaseLogHandle::NativeReady(const std::string& typeAds) { SendTyped("Ads_native_ready", typeAds); }
void FirebaseLogHandle::NativeShowSuccess(const std::string& typeAds) {
  SendTyped("Ad_native_show_success", typeAds);
}

}  // namespace gunsim
