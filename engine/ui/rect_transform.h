// The rectangle of a UI element: anchors in its parent's rectangle, pivot, anchored position and size,
// driving the scene object's Transform.
//
// The rectangle's size is the parent's size times the anchor span plus `sizeDelta`; its pivot sits at
// the anchor reference point plus `anchoredPosition`, and the pivot is the origin of the element's
// own space (children are placed relative to it). The Transform's local position is kept equal to
// that point: setters here move it at once (and the children that depend on this rectangle), and a
// local position written straight to the Transform (a tween, a re-parent keeping the world place) is
// taken over as the new anchored position the next time this rectangle is read.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class SceneObject;
class Canvas;
class CanvasGroup;
class Graphic;
class ScrollRect;
class ILayoutElement;
class ILayoutController;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Component {
 public:
  // The object's rectangle, or null.
  static RectTransform* of(const SceneObject& object);
  // The object's rectangle, added when missing.
  static RectTransform* ensure(SceneObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  void setAnchorMin(Vec2 anchor) { setAnchors(anchor, anchorMax_); }
  void setAnchorMax(Vec2 anchor) { setAnchors(anchorMin_, anchor); }
  // Keeps the anchored position and size delta (the element moves with its new anchors).
  void setAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  // Keeps the anchored position: the rectangle moves around its fixed pivot point.
  void setPivot(Vec2 pivot);
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vec2 sizeDelta);
  // Offsets of the lower-left and upper-right corners from their anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 offset);
  void setOffsetMax(Vec2 offset);
  // Sets the size along one axis, keeping anchors and pivot point.
  void setSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in its own space (pivot at the origin).
  Rect rect() const;
  Vec2 size() const;
  // Corners in the element's own space and in world space: bottom-left, top-left, top-right,
  // bottom-right.
  std::array<Vec3, 4> localCorners() const;
  std::array<Vec3, 4> worldCorners() const;

  // The Transform's local position and scale, for convenience.
  Vec3 localPosition() const;
  void setLocalPosition(Vec3 position);
  Vec3 localScale() const;
  void setLocalScale(Vec3 scale);

  // The parent's rectangle, or null at the top of the UI tree.
  RectTransform* parentRect() const;
  // The nearest canvas on this object or above, and the top-most one.
  Canvas* canvas() const;
  Canvas* rootCanvas() const;

  // Parts of the element, registered by the UI components while they are enabled.
  Graphic* graphic() const { return graphic_; }
  Canvas* canvasHere() const { return canvas_; }
  CanvasGroup* canvasGroup() const { return group_; }
  ScrollRect* scrollRect() const { return scroll_; }
  const std::vector<ILayoutElement*>& layoutElements() const { return layoutElements_; }
  const std::vector<ILayoutController*>& layoutControllers() const { return layoutControllers_; }
  bool hasLayoutGroup() const { return layoutGroups_ > 0; }
  bool hasContentSizeFitter() const { return fitters_ > 0; }
  // The scroll view whose viewport this is: children are clipped to this rectangle.
  ScrollRect* clipOwner() const { return clipOwner_; }

  void attachGraphic(Graphic* g) { graphic_ = g; }
  void detachGraphic(Graphic* g) {
    if (graphic_ == g) graphic_ = nullptr;
  }
  void attachCanvas(Canvas* c) { canvas_ = c; }
  void detachCanvas(Canvas* c) {
    if (canvas_ == c) canvas_ = nullptr;
  }
  void attachCanvasGroup(CanvasGroup* g) { group_ = g; }
  void detachCanvasGroup(CanvasGroup* g) {
    if (group_ == g) group_ = nullptr;
  }
  void attachScrollRect(ScrollRect* s) { scroll_ = s; }
  void detachScrollRect(ScrollRect* s) {
    if (scroll_ == s) scroll_ = nullptr;
  }
  void attachClip(ScrollRect* s) { clipOwner_ = s; }
  void detachClip(ScrollRect* s) {
    if (clipOwner_ == s) clipOwner_ = nullptr;
  }
  void attachLayoutElement(ILayoutElement* e);
  void detachLayoutElement(ILayoutElement* e);
  // kind: 0 other, 1 layout group, 2 content-size fitter.
  void attachLayoutController(ILayoutController* c, int kind);
  void detachLayoutController(ILayoutController* c, int kind);

  void onDestroy() override;

  // Brings this rectangle (and the children whose rectangles depend on it) up to date with the
  // Transform and the parent; the UI calls it before reading geometry.
  void refresh();

  // Grows whenever any rectangle changes through its setters; cached UI geometry compares it.
  static uint64_t geometryVersion() { return geometryVersion_; }
  static void markGeometryChanged() { ++geometryVersion_; }

 private:
  static inline uint64_t geometryVersion_ = 1;
  void sync() const;  // takes over external moves and re-parenting
  void recomputeSize() const;
  Vec2 anchorReference() const;  // where the pivot sits when the anchored position is 0
  void applyPosition();          // writes the Transform's local position
  void refreshChildren();        // after this rectangle's size or pivot changed
  void parentResized();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchoredPosition_;
  mutable Vec2 size_{100, 100};
  mutable Vec3 written_;  // the local position this rectangle last wrote or took over
  mutable const SceneObject* syncedParent_ = nullptr;
  mutable bool synced_ = false;

  Graphic* graphic_ = nullptr;
  Canvas* canvas_ = nullptr;
  CanvasGroup* group_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  ScrollRect* clipOwner_ = nullptr;
  std::vector<ILayoutElement*> layoutElements_;
  std::vector<ILayoutController*> layoutControllers_;
  int layoutGroups_ = 0;
  int fitters_ = 0;
};

}  // namespace engine
