// The loading screen's wiring and its bar.
#include "shell/screens/ui_loading_canvas.h"

#include <algorithm>

#include "ads/overlay/ads_loading.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/data/helper_manager.h"
#include "shell/constants/sc_static.h"

namespace gunsim {

void UILoadingCanvas::onStart() {
  if (btnPlay) {
    btnPlay->onClick().removeAllListeners();
    btnPlay->onClick().addListener(this, [this] { PlayGame(); });
  }
  if (canvas) ScStatic::SizeCanvas = HelperManager::GetSizeOfCanvas(*canvas);
  SetSlide(0);
}

void UILoadingCanvas::onUpdate() {
  // Only the progress is read (an inline accessor), so the screen needs no link to the ads library.
  AdsLoading* overlay = AdsLoading::instance.get();
  if (!overlay) return;
  max = std::max(max, overlay->precent());
  SetSlide(max);
}

void UILoadingCanvas::PlayGame() {
  HelperManager::OnLoadScene(ScStatic::MODE_SHOOTING, LoadSceneMode::Single);
}

void UILoadingCanvas::SetSlide(float val) {
  if (fillImage) fillImage->setFillAmount(val);
}

void UILoadingCanvas::HideUILoading() {
  engine::SceneObject* root = content.get();
  if (!root) return;
  for (size_t i = 0; i < root->childCount(); ++i) root->child(i)->setActive(true);
  for (size_t i = 0; i < 3 && i < root->childCount(); ++i) root->child(i)->setActive(false);
}

}  // namespace gunsim
