// The kept managers of a run, made once.
#include "content/scenes/kept_managers.h"

#include "ads/manager/ads_manager.h"
#include "ads/manager/ads_setting.h"
#include "ads/native/game_native_handle.h"
#include "ads/overlay/ui_wait_screen.h"
#include "ads/provider/ad_mob_handler.h"
#include "content/templates/ads_loading_template.h"
#include "content/templates/debug_mode_template.h"
#include "content/templates/native_panel_templates.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "game/data/data_game_manager.h"
#include "services/analytics/firebase_handle.h"
#include "services/consent/ump.h"
#include "shell/flow/game_flow_handle.h"

namespace gunsim {
namespace {

// Starts the ads as the start-up does once consent allows them, and goes. A scene builder makes the
// managers in one construction scope, whose creation steps run in order when it closes: this one runs
// after the ads manager's, so the manager is in place by then.
class StartAdsWhenCreated : public engine::Component {
 public:
  void onCreate() override {
    if (AdsManager* ads = AdsManager::Instance()) ads->Inititalize();
    engine::destroy(this);
  }
};

// Starts the native slots and shows the small banner, as the start-up does at its end, once the ads have
// started: before that the ads manager refuses native requests, and the slots would stay empty.
class StartNativeSlotsWhenAdsReady : public engine::Component {
 public:
  void onUpdate() override {
    AdsManager* ads = AdsManager::Instance();
    GameNativeHandle* slots = GameNativeHandle::instance.get();
    if (!ads || !slots) {
      engine::destroy(this);
      return;
    }
    if (!AdsManager::IsModuleInititalized(ads->adsProvider)) return;
    slots->_InitNative();
    if (AdsManager::UseSmallBanner()) ads->ShowSmallBanner(ads->adsProvider);
    engine::destroy(this);
  }
};

}  // namespace

engine::SceneObject* MakeKeptManagers(engine::Application& app, bool runStartUp) {
  engine::SceneObject* root = engine::createObject(kKeptManagersName);
  engine::dontDestroyOnLoad(root);
  // First, so that no SDK thread is ever the dispatcher's first user.
  engine::createObject("MainThreadDispatcher", root)->addComponent<MainThreadDispatcher>();
  engine::createObject("DataGameManager", root)->addComponent<DataGameManager>()->LoadCatalogues();
  engine::createObject("GameFlowHandle", root)->addComponent<GameFlowHandle>()->runStartUp = runStartUp;
  engine::createObject("FirebaseHandle", root)->addComponent<FirebaseHandle>();
  engine::createObject("UMP", root)->addComponent<UMP>();
  AdsManager::SetAdvertisingModules({std::make_shared<AdMobHandler>(AdvertisingModules::AdMob)});
  auto* ads = engine::createObject("AdsManager", root)->addComponent<AdsManager>();
  if (auto settings = app.assets().loadSettings<AdsSetting>(AdsSetting::kAssetName))
    ads->SetAdsSetting(std::make_shared<const AdsSetting>(std::move(*settings)));
  engine::createObject("UIWaitScreen", root)->addComponent<UIWaitScreen>();
  app.assets().instantiate(kAdsLoadingTemplate, root);
  // Roots of their own: the native slots and the debug mode's canvas keep themselves across loads.
  app.assets().instantiate(kNativeSlotsTemplate);
  app.assets().instantiate(kDebugModeTemplate);
  return root;
}

engine::SceneObject* EnsureKeptManagers(engine::Application& app) {
  if (DataGameManager::instance) return nullptr;
  engine::SceneObject* root = MakeKeptManagers(app, false);
  // Inside a scene builder the creation steps wait for its end, so the managers are found by their objects.
  if (auto* data = root->getComponentInChildren<DataGameManager>()) data->startRoutine(data->InitData());
  if (auto* ads = root->getComponentInChildren<AdsManager>()) {
    ads->object().addComponent<StartAdsWhenCreated>();
    ads->object().addComponent<StartNativeSlotsWhenAdsReady>();
  }
  // The scene plays as after the start-up, which ends with the game loaded.
  GameFlowHandle::gameLoaded = true;
  return root;
}

}  // namespace gunsim
