// The kept managers of a run, made once.
#include "content/scenes/kept_managers.h"

#include "ads/manager/ads_manager.h"
#include "ads/manager/ads_setting.h"
#include "ads/overlay/ui_wait_screen.h"
#include "content/templates/ads_loading_template.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "game/data/data_game_manager.h"
#include "services/analytics/firebase_handle.h"

namespace gunsim {

engine::SceneObject* EnsureKeptManagers(engine::Application& app) {
  if (DataGameManager::instance) return nullptr;
  engine::SceneObject* root = engine::createObject(kKeptManagersName);
  engine::dontDestroyOnLoad(root);
  engine::createObject("MainThreadDispatcher", root)->addComponent<MainThreadDispatcher>();
  auto* data = engine::createObject("DataGameManager", root)->addComponent<DataGameManager>();
  data->LoadCatalogues();
  data->startRoutine(data->InitData());
  engine::createObject("FirebaseHandle", root)->addComponent<FirebaseHandle>();
  auto* ads = engine::createObject("AdsManager", root)->addComponent<AdsManager>();
  if (auto settings = app.assets().loadSettings<AdsSetting>(AdsSetting::kAssetName))
    ads->SetAdsSetting(std::make_shared<const AdsSetting>(std::move(*settings)));
  engine::createObject("UIWaitScreen", root)->addComponent<UIWaitScreen>();
  app.assets().instantiate(kAdsLoadingTemplate, root);
  return root;
}

}  // namespace gunsim
