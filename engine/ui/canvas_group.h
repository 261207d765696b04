// A group setting on a UI subtree: opacity, whether its controls react, and whether it takes pointer
// hits at all. Groups multiply down the tree unless one ignores its parents.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = clamp01(alpha); }
  bool interactable() const { return interactable_; }
  void setInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool value);
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

  // The combined effect of the enabled groups on the object and above it.
  static float effectiveAlpha(const SceneObject& object);
  static bool allowsInteraction(const SceneObject& object);
  static bool allowsRaycasts(const SceneObject& object);

  void onEnable() override;
  void onDisable() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
