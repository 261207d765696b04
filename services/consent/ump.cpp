// Gathering consent: the update request, the consent form when required, the wait for the SDK's answer
// (bounded by kAnswerTimeoutSeconds of unscaled time) and the continuation once ads may be requested.
#include "services/consent/ump.h"

#include <stdexcept>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "sdk/sdks.h"

namespace gunsim {
namespace {

// Runs one consent gathering at a time as a routine that polls once per frame while the SDK's
// answers come in through callbacks. Gather sends the update request and waits; OnUpdateAnswered
// either settles the matter or asks for the form, whose end arrives in OnFormDismissed. The two
// sides meet in isChecking, which Gather sets and the answers clear. Both Gather and
// OnUpdateAnswered may start the continuation, and OnceRoutine turns that into a single run.
constexpr const char* kDefaultLogPrefix = "UMP ";

sdk::ConsentSdk& Consent() { return engine::app().service<sdk::Sdks>().consent(); }

// Unknown counts as undecided, so Gather keeps waiting while the SDK has no status yet as well as
// while consent is still owed.
bool Undecided(sdk::ConsentStatus status) {
  return status == sdk::ConsentStatus::Required || status == sdk::ConsentStatus::Unknown;
}

// Brings an SDK answer to the main thread, where it runs only if the UMP is still alive. The answer
// arrives on the SDK's thread, so a missing dispatcher can only be reported there.
template <class Handler>
sdk::ConsentCallback OnMainThread(engine::Ref<UMP> ump, Handler handler) {
  // The callback carries a Ref instead of a pointer and tests it when the queued action runs,
  // since the UMP may be destroyed between the answer and that moment.
  return [ump, handler](std::optional<sdk::FormError> error) {
    try {
      MainThreadDispatcher::Enqueue(std::function<void()>([ump, handler, error] {
        if (UMP* live = ump.get()) handler(*live, error);
      }));
    } catch (const std::exception& e) {
      engine::logException("UMP consent answer", e);
    }
  };
}

}  // namespace

bool UMP::CanRequestAds() { return Consent().canRequestAds(); }

std::string UMP::Status() { return std::string(sdk::consentStatusName(Consent().consentStatus())); }

void UMP::onCreate() {
  Singleton<UMP>::onCreate();
  if (Instance() != this) return;  // a duplicate, destroying its own object
  if (engine::Button* button = buttonReset.get()) {
    // The listener holds a Ref, so a click after this component is gone does nothing.
    engine::Ref<UMP> self = this;
    button->onClick().addListener([self] {
      if (UMP* ump = self.get()) ump->ResetConsentInformation();
    });
  }
}

engine::Routine UMP::DOGatherConsent(std::shared_ptr<OnceRoutine> onCanRequestAd) {
  return Gather(std::move(onCanRequestAd));
}

// Static, so the suspended routine keeps no this pointer; after every wait it reaches the
// component through the Ref alone.
engine::Routine UMP::Gather(std::shared_ptr<OnceRoutine> onCanRequestAd) {
  const engine::Ref<UMP> ump = Instance();
  // With no instance there is no logPrefix to read, hence the default prefix in the message.
  if (!ump) throw std::runtime_error(std::string(kDefaultLogPrefix) + "AdmobConsentController NULL");
  const std::string prefix = ump->logPrefix;
  // A second gathering ends here before it touches anything: the first one keeps its continuation,
  // and the one passed now is neither stored nor started.
  if (ump->isChecking) {
    engine::logError(prefix + Status() + " CHECKING");
    co_return;
  }
  ump->OnCanRequestAd = onCanRequestAd;
  // Set before the request goes out, so that an answer clearing the flag cannot be overwritten by
  // this line.
  ump->isChecking = true;
  // Has to come before update, or it would wipe out the consent information that the request
  // brings in.
  if (onCanRequestAd) Consent().reset();

  sdk::ConsentRequestParameters request;
  if (ump->debugGeography != sdk::DebugGeography::Disabled) {
    request.tagForUnderAgeOfConsent = false;
    request.debugSettings = sdk::ConsentDebugSettings{ump->debugGeography, ump->testDeviceIds};
  }
  engine::logInfo(prefix + Status() + " --> UPDATE");
  Consent().update(request, OnMainThread(ump, [](UMP& live, const std::optional<sdk::FormError>& error) {
                     live.OnUpdateAnswered(error);
                   }));
  engine::logInfo(prefix + Status() + " --> WAIT!");

  // The first test runs in this step: consent settled by an earlier run ends the routine at once.
  const double waitStarted = engine::Time::unscaledTime();
  while (true) {
    // The component may have been destroyed while the routine was suspended, so the Ref is read
    // anew each frame.
    const UMP* live = ump.get();
    if (!live) co_return;
    // Either sign ends the wait: an answer has cleared isChecking, or the SDK's status is already
    // settled although its callback has not run yet.
    if (!live->isChecking || !Undecided(Consent().consentStatus())) break;
    // Started at unscaled time 100, the wait ends on the first frame at 115 or later. Only the
    // waiting stops: isChecking stays set, and a late update answer is still handled by
    // OnUpdateAnswered.
    if (engine::Time::unscaledTime() - waitStarted >= kAnswerTimeoutSeconds) {
      engine::logWarning(prefix + Status() + " --> no answer from the consent SDK in 15 s; going on with " +
                         (CanRequestAds() ? "ads allowed" : "ads not allowed"));
      break;
    }
    co_await engine::NextFrame{};
  }

  UMP* live = ump.get();
  if (!live) co_return;
  engine::logInfo(prefix + Status());
  // If OnUpdateAnswered has already started the continuation, this joins that run, so the
  // gathering ends only after the continuation does. Without permission for ads it is not started
  // here.
  if (CanRequestAds() && live->OnCanRequestAd) co_await live->StartContinuation(live->OnCanRequestAd);
}

engine::RoutineHandle UMP::StartContinuation(const std::shared_ptr<OnceRoutine>& continuation) {
  return continuation->Start(*this);
}

void UMP::OnUpdateAnswered(const std::optional<sdk::FormError>& error) {
  if (error) {
    engine::logError(logPrefix + Status() + " --> " + error->message);
    isChecking = false;
    HasUnknownError = true;
    return;
  }
  if (CanRequestAds()) {
    engine::logInfo(logPrefix + "Update " + Status() +
                    " -- Consent has already been gathered or not required");
    isChecking = false;
    // The local copy keeps the continuation alive while it is queued, even if OnCanRequestAd is
    // replaced in the meantime.
    if (std::shared_ptr<OnceRoutine> continuation = OnCanRequestAd) {
      engine::Ref<UMP> self = this;
      MainThreadDispatcher::Enqueue(std::function<void()>([self, continuation] {
        if (UMP* ump = self.get()) (void)ump->StartContinuation(continuation);
      }));
    }
    return;
  }
  // isChecking stays true while the form is loaded and shown, which keeps Gather waiting;
  // OnFormDismissed clears it.
  engine::logInfo(logPrefix + Status() + " --> LOAD AND SHOW ConsentForm If Required");
  Consent().loadAndShowConsentFormIfRequired(OnMainThread(
      this,
      [](UMP& live, const std::optional<sdk::FormError>& formError) { live.OnFormDismissed(formError); }));
}

// Clears isChecking on error and success alike and starts no continuation itself; a Gather that is
// still waiting sees the flag and goes on from there.
void UMP::OnFormDismissed(const std::optional<sdk::FormError>& error) {
  if (error) {
    engine::logError(logPrefix + Status() + " --> " + error->message);
    HasUnknownError = true;
  } else {
    engine::logInfo(logPrefix + Status() + " --> LOAD AND SHOW SUCCESS");
  }
  isChecking = false;
}

void UMP::ShowPrivacyOptionsForm(engine::Ref<engine::Button> privacyButton,
                                 std::function<void(std::optional<std::string>)> onComplete) {
  engine::logInfo(logPrefix + "Showing privacy options form...");
  Consent().showPrivacyOptionsForm(
      OnMainThread(this, [privacyButton, onComplete](UMP& live, const std::optional<sdk::FormError>& error) {
        live.OnPrivacyFormDismissed(error, privacyButton, onComplete);
      }));
}

void UMP::OnPrivacyFormDismissed(const std::optional<sdk::FormError>& error,
                                 engine::Ref<engine::Button> button,
                                 const std::function<void(std::optional<std::string>)>& onComplete) {
  if (error) {
    engine::logError(logPrefix + "Showing privacy options form - ERROR " + error->message);
    if (onComplete) onComplete(error->message);
    return;
  }
  // The button may have gone while the form was open. If it is there, it stays clickable only
  // while the SDK still requires privacy options; after an error it is left as it was.
  if (engine::Button* privacyButton = button.get())
    privacyButton->setInteractable(Consent().privacyOptionsRequirementStatus() ==
                                   sdk::PrivacyOptionsRequirementStatus::Required);
  engine::logInfo(logPrefix + "Showing privacy options form - SUCCESS");
  if (onComplete) onComplete(std::nullopt);
}

void UMP::ResetConsentInformation() { Consent().reset(); }

}  // namespace gunsim
