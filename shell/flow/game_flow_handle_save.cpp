// The player record saved when the app goes to the background and when it quits, so that a game the
// system ends while it is away loses nothing.
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "framework/dispatcher/main_thread_dispatcher.h"
#include "game/data/helper_manager.h"
#include "sdk/sdks.h"
#include "shell/flow/game_flow_handle.h"

namespace gunsim {

void GameFlowHandle::SubscribeAppState() {
  if (appStateSubscription_ != 0) return;
  appStateSource_ = engine::app().service<sdk::Sdks>().sharedStandIns()->sharedAds();
  const engine::Ref<GameFlowHandle> self = this;
  // The notice comes on the SDK's thread; the record is saved on the main thread.
  appStateSubscription_ = appStateSource_->appStateChanged().subscribe([self](sdk::AppState state) {
    if (state != sdk::AppState::Background) return;
    try {
      MainThreadDispatcher::Enqueue(std::function<void()>([self] {
        if (self) HelperManager::Save();
      }));
    } catch (const std::exception& e) {
      engine::logException("GameFlowHandle background save", e);
    }
  });
}

void GameFlowHandle::UnsubscribeAppState() {
  if (!appStateSource_) return;
  appStateSource_->appStateChanged().unsubscribe(appStateSubscription_);
  appStateSource_.reset();
  appStateSubscription_ = 0;
}

void GameFlowHandle::onDestroy() {
  UnsubscribeAppState();
  PersistentSingleton<GameFlowHandle>::onDestroy();
}

void GameFlowHandle::onApplicationQuit() {
  if (Instance() == this) HelperManager::Save();
  UnsubscribeAppState();
  PersistentSingleton<GameFlowHandle>::onApplicationQuit();
}

}  // namespace gunsim
