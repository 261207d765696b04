// The start-up sequence: the loading steps, the splash wait, the splash ad and the background load of
// "SplashScene", then the late consent retry and the start of the native slots once the game has loaded.
#include "ads/manager/ads_manager.h"
#include "ads/native/game_native_handle.h"
#include "ads/overlay/ads_loading.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/device/network_service.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "framework/helpers/helpers.h"
#include "game/data/data_game_manager.h"
#include "services/analytics/firebase_handle.h"
#include "services/attribution/att_helper.h"
#include "services/consent/once_routine.h"
#include "services/consent/ump.h"
#include "shell/constants/sc_static.h"
#include "shell/flow/game_flow_handle.h"

namespace gunsim {
namespace {

// A manager the start-up reaches is missing from the scene: the step is skipped, the start-up goes on.
void WarnMissing(const char* manager, const char* skipped) {
  engine::logWarning(std::string("GameFlowHandle: no ") + manager + " in the scene; " + skipped);
}

bool NetworkReachable() {
  return engine::NetworkService::current().reachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

void GameFlowHandle::onStart() {
  SubscribeAppState();
  startAdsLate_ = [] {
    if (AdsManager* ads = AdsManager::Instance()) ads->InititalizeLate();
  };
  if (runStartUp) startRoutine(DOInitSDK());
}

void GameFlowHandle::onUpdate() {
  SplashWaitStep();
  LateConsentRetryStep();
  NativeStartStep();
}

engine::Routine GameFlowHandle::DOInitSDK() {
  gameLoaded = false;
  isLoadingSplash = false;

  AdsLoading::SetUpdate("Data manager initialize...", 0.05f, 1.5f, true);
  if (DataGameManager* data = DataGameManager::instance.get())
    co_await data->InitData();
  else
    WarnMissing("DataGameManager", "the player record was not fitted to the catalogues");
  co_await waitForSeconds;

  AdsLoading::SetUpdate("Loading-Checking ATT...", 0.1f, 1.5f, true);
  co_await ATTHelper::DOCheckATT();
  co_await waitForSeconds;

  engine::logInfo("Firebase Manager initialize...");
  AdsLoading::SetUpdate("Firebase Manager initialize......", 0.15f, 1.5f, true);
  if (FirebaseHandle* firebase = FirebaseHandle::Instance())
    co_await firebase->_DoInit();
  else
    WarnMissing("FirebaseHandle", "the analytics service was not started");
  co_await waitForSeconds;

  engine::logInfo("Firebase Manager getting remote config...");
  AdsLoading::SetUpdate("Firebase manager getting remote config...", 0.2f, 1.5f, true);
  co_await engine::WaitSeconds(1.5);

  AdsLoading::SetUpdate("Checking UMP...", 0.3f, 1.5f, true);
  if (UMP* ump = UMP::Instance())
    co_await ump->DOGatherConsent(nullptr);
  else
    WarnMissing("UMP", "consent was not gathered");

  timeWaitSplashCount = 0;
  isLoadingSplash = true;
  if (UMP::CanRequestAds()) {
    isAcceptUMP = true;
    AdsLoading::SetUpdate("Ads Manager initialize...", 0.7f, timeWaitInterOpen, true);
    if (AdsManager* ads = AdsManager::Instance())
      ads->Inititalize();
    else
      WarnMissing("AdsManager", "the ads were not started");
  }
  completeInit = true;
}

void GameFlowHandle::SplashWaitStep() {
  if (!isLoadingSplash) return;
  timeWaitSplashCount += float(engine::Time::deltaTime());
  const AdsManager* ads = AdsManager::Instance();
  if (timeWaitSplashCount < timeWaitInterOpen && !(ads && ads->stepLoadSplash > 1)) return;
  isLoadingSplash = false;
  startRoutine(_InitComplete());
}

engine::Routine GameFlowHandle::_InitComplete() {
  AdsLoading::SetUpdate("Everything OK!...", 0.9f, 1, true);
  co_await engine::WaitSeconds(1);

  if (AdsManager* ads = AdsManager::Instance()) {
    if (ads->IsInterstitialSplashLoaded(ads->adsProvider))
      ads->ShowInterSplash();
    else if (ads->IsOpenAdSplashReady(ads->adsProvider))
      ads->ShowOpenAdSplash();
  }

  AdsLoading::SetUpdate("Loading game assets...", 0.95f, 0.5f, true);
  co_await engine::WaitSeconds(0.5);

  AdsLoading::SetUpdate("Loading game favorite...", 1, 1, true);
  const std::shared_ptr<engine::AsyncSceneLoad> load =
      engine::app().scenes().loadSceneAsync(ScStatic::SPLASH_SCENE);
  if (!load) {
    engine::logError(engine::SceneManager::kUnknownSceneMessage);
    co_return;
  }
  load->allowSceneActivation = false;
  while (load->progress() < 0.9f) co_await engine::WaitSeconds(0.25);
  load->allowSceneActivation = true;
  while (!load->isDone()) co_await engine::WaitSeconds(0.25);

  // The load made "SplashScene" the active scene.
  AdsLoading::HideLoading();
  gameLoaded = true;
  if (AdsManager* ads = AdsManager::Instance(); ads && AdsManager::UseSmallBanner())
    ads->ShowSmallBanner(ads->adsProvider);
}

void GameFlowHandle::LateConsentRetryStep() {
  if (!gameLoaded || !completeInit || isAcceptUMP || !NetworkReachable()) return;
  UMP* ump = UMP::Instance();
  if (!ump) {
    isAcceptUMP = true;
    WarnMissing("UMP", "consent is not asked for again");
    return;
  }
  // A gathering of the start-up still waits for the user (its form outlasted the start-up's wait): let
  // it finish, since a second one now would be refused and its continuation lost.
  if (ump->IsChecking()) return;
  isAcceptUMP = true;
  if (UMP::CanRequestAds()) {
    // The consent asked for at start-up was given after the start-up had gone on without it.
    startAdsLate_();
    return;
  }
  MainThreadDispatcher::Enqueue(
      ump->DOGatherConsent(OnceRoutine::Make(Helpers::ActionWrapper(startAdsLate_))));
}

void GameFlowHandle::NativeStartStep() {
  if (nativesStarted_ || !gameLoaded) return;
  const AdsManager* ads = AdsManager::Instance();
  GameNativeHandle* natives = GameNativeHandle::instance.get();
  // The slots ask for their ads once and again only on a click, a reload or a close, all of which need
  // a loaded ad; so they start when the ad network is up (at once after a normal start-up, or after a
  // late consent, or a slow network start), never before, when every request would be refused.
  if (!ads || !natives || !AdsManager::IsModuleInititalized(ads->adsProvider)) return;
  nativesStarted_ = true;
  const engine::Ref<GameNativeHandle> slots = natives;
  MainThreadDispatcher::Enqueue([slots] {
    if (GameNativeHandle* live = slots.get()) live->_InitNative();
  });
}

}  // namespace gunsim
