// The kept managers of a run, made once.
#include "content/scenes/kept_managers.h"

#include "ads/manager/ads_manager.h"
#include "ads/manager/ads_setting.h"
#include "ads/overlay/ui_wait_screen.h"
#include "ads/provider/ad_mob_handler.h"
#include "content/templates/ads_loading_template.h"
#include "content/templates/debug_mode_template.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "game/data/data_game_manager.h"
#include "services/analytics/firebase_handle.h"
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

}  // namespace

engine::SceneObject* EnsureKeptManagers(engine::Application& app) {
  if (DataGameManager::instance) return nullptr;
  engine::SceneObject* root = engine::createObject(kKeptManagersName);
  engine::dontDestroyOnLoad(root);
  engine::createObject("MainThreadDispatcher", root)->addComponent<MainThreadDispatcher>();
  auto* data = engine::createObject("DataGameManager", root)->addComponent<DataGameManager>();
  data->LoadCatalogues();
  data->startRoutine(data->InitData());
  engine::createObject("GameFlowHandle", root)->addComponent<GameFlowHandle>();
  engine::createObject("FirebaseHandle", root)->addComponent<FirebaseHandle>();
  AdsManager::SetAdvertisingModules({std::make_shared<AdMobHandler>(AdvertisingModules::AdMob)});
  auto* ads = engine::createObject("AdsManager", root)->addComponent<AdsManager>();
  if (auto settings = app.assets().loadSettings<AdsSetting>(AdsSetting::kAssetName))
    ads->SetAdsSetting(std::make_shared<const AdsSetting>(std::move(*settings)));
  engine::createObject("UIWaitScreen", root)->addComponent<UIWaitScreen>();
  app.assets().instantiate(kAdsLoadingTemplate, root);
  ads->object().addComponent<StartAdsWhenCreated>();
  // A root of its own: the debug mode's canvas keeps itself across loads.
  app.assets().instantiate(kDebugModeTemplate);
  // The scene plays as after the start-up, which ends with the game loaded.
  GameFlowHandle::gameLoaded = true;
  return root;
}

}  // namespace gunsim
