// ContentFitterRefresh's registration with its text and the depth-first layout refresh.
#include "framework/extensions/content_fitter_refresh.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace gunsim {

void ContentFitterRefresh::onCreate() { rectTransform = engine::RectTransform::ensure(object()); }

void ContentFitterRefresh::onStart() {
  if (!contentText) return;
  try {
    registration = contentText->registerDirtyLayoutCallback([this] { RefreshContentFitters(); });
    registeredWith = contentText;
  } catch (...) {
    engine::logCurrentException("ContentFitterRefresh register");
  }
}

void ContentFitterRefresh::onDestroy() {
  // Only what was registered, with the text it was registered with.
  engine::Text* text = registeredWith.get();
  if (!text) return;
  try {
    text->unregisterDirtyLayoutCallback(registration);
  } catch (...) {
    engine::logCurrentException("ContentFitterRefresh unregister");
  }
  registeredWith.reset();
}

void ContentFitterRefresh::RefreshContentFitters() {
  if (refreshing) return;
  refreshing = true;
  RefreshContentFitter(rectTransform.get());
  refreshing = false;
}

void ContentFitterRefresh::RefreshContentFitter(engine::RectTransform* rect) {
  if (!rect || !rect->object().activeSelf()) return;
  engine::SceneObject& object = rect->object();
  for (size_t i = 0; i < object.childCount(); ++i)
    if (engine::SceneObject* child = object.child(i))
      RefreshContentFitter(child->getComponent<engine::RectTransform>());
  if (auto* group = object.getComponent<engine::LayoutGroup>()) {
    // Each pass reads the sizes its children ask for, which the refresh of the children just set.
    group->calculateLayoutInputHorizontal();
    group->setLayoutHorizontal();
    group->calculateLayoutInputVertical();
    group->setLayoutVertical();
  }
  if (auto* fitter = object.getComponent<engine::ContentSizeFitter>()) fitter->rebuildNow();
}

}  // namespace gunsim
