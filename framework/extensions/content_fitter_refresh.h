// ContentFitterRefresh: rebuilds the layout of its element's tree at once, when it is enabled and
// whenever its text's content changes, so that layout groups and content-size fitters above a label
// follow the text in the same frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace gunsim {

class ContentFitterRefresh : public engine::Component {
 public:
  // --- set by the building code --------------------------------------------------------------------
  engine::Ref<engine::Text> contentText;  // may be empty

  // The layout of this element's tree, deepest elements first.
  void RefreshContentFitters();
  // The layout of the tree under rect: nothing when it is missing or its object is not itself
  // active; children first, in child order; then the element's layout group (horizontal, then
  // vertical) and its content-size fitter.
  static void RefreshContentFitter(engine::RectTransform* rect);

  void onCreate() override;
  void onStart() override;
  void onEnable() override { RefreshContentFitters(); }
  void onDestroy() override;

 private:
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::Text> registeredWith;
  int registration = 0;
  bool refreshing = false;  // a rebuild can change the text's layout again
};

}  // namespace gunsim
