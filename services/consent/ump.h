// UMP: the game's glue to the consent SDK. It gathers the user's consent before any ad is requested
// (updates the consent information, shows the consent form when required and waits for it), offers the
// privacy-options form and resets the stored consent. One instance per scene set-up; it does not keep
// itself across scene loads, so the first scene places it under a kept object.
//
// Roads: the SDK answers on its own thread; every answer is handed to the main-thread dispatcher first
// and does all its work there, so the gathering routine sees isChecking change only between frames.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "framework/singleton/singleton.h"
#include "sdk/consent/consent_types.h"
#include "services/consent/once_routine.h"

namespace engine {
class Button;
}

namespace gunsim {

class UMP : public Singleton<UMP> {
 public:
  // The gathering gives up waiting for the SDK after this many seconds of unscaled time, so a silent
  // consent SDK never holds the start-up for good.
  static constexpr double kAnswerTimeoutSeconds = 15;

  // Set when the consent update or the consent form reports an error; never cleared.
  bool HasUnknownError = false;
  // DEBUG: a geography to pretend, and the hashed ids of test devices sent with it.
  sdk::DebugGeography debugGeography = sdk::DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
  // Optional: a button that resets the stored consent.
  engine::Ref<engine::Button> buttonReset;

  // Whether the consent SDK allows requesting ads now. Class-wide: it asks the SDK, not an instance.
  static bool CanRequestAds();

  // Gathers consent; `onCanRequestAd` runs once ads may be requested (null for none). A gathering with
  // a continuation resets the stored consent first. The caller waits for the routine and then asks
  // CanRequestAds.
  engine::Routine DOGatherConsent(std::shared_ptr<OnceRoutine> onCanRequestAd);
  // Shows the privacy-options form; `onComplete` gets the error's message, or none on success.
  void ShowPrivacyOptionsForm(engine::Ref<engine::Button> privacyButton,
                              std::function<void(std::optional<std::string>)> onComplete);
  // The consent SDK forgets the stored consent.
  void ResetConsentInformation();

  // A gathering is in progress (started, and the SDK has not yet settled it).
  bool IsChecking() const { return isChecking; }

  void onCreate() override;

 protected:
  // Begins every log line.
  std::string logPrefix = "UMP ";
  // The continuation of the gathering in progress.
  std::shared_ptr<OnceRoutine> OnCanRequestAd;
  bool isChecking = false;

 private:
  static engine::Routine Gather(std::shared_ptr<OnceRoutine> onCanRequestAd);
  // The current consent status in upper case, read afresh.
  static std::string Status();
  // Starts the continuation on this component (its one run, wherever it is started from).
  engine::RoutineHandle StartContinuation(const std::shared_ptr<OnceRoutine>& continuation);
  void OnUpdateAnswered(const std::optional<sdk::FormError>& error);
  void OnFormDismissed(const std::optional<sdk::FormError>& error);
  void OnPrivacyFormDismissed(const std::optional<sdk::FormError>& error, engine::Ref<engine::Button> button,
                              const std::function<void(std::optional<std::string>)>& onComplete);
};

}  // namespace gunsim
