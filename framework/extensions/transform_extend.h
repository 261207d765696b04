// TransformExtend: a transform's position, scale and rotation by single axis, the layer of a whole
// subtree, its children as a list, recycling them through the object pool, and tweened scale of a UI
// rectangle. Positions are world positions unless named local; scale is always the local scale;
// angles are Euler degrees.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class RectTransform;
}

namespace gunsim {

class TransformExtend {
 public:
  TransformExtend() = delete;

  static float GetPosX(const engine::Transform& t) { return t.position().x; }
  static float GetPosY(const engine::Transform& t) { return t.position().y; }
  static float GetPosZ(const engine::Transform& t) { return t.position().z; }
  static void SetPosition(engine::Transform& t, engine::Vec3 position) { t.setPosition(position); }
  static void SetPosition(engine::Transform& t, float x, float y, float z) { t.setPosition({x, y, z}); }
  // One world coordinate, keeping the other two.
  static void SetX(engine::Transform& t, float x);
  static void SetY(engine::Transform& t, float y);
  static void SetZ(engine::Transform& t, float z);

  static float GetLocalPosX(const engine::Transform& t) { return t.localPosition().x; }
  static float GetLocalPosY(const engine::Transform& t) { return t.localPosition().y; }
  static float GetLocalPosZ(const engine::Transform& t) { return t.localPosition().z; }
  static void SetLocalPosition(engine::Transform& t, engine::Vec3 position) { t.setLocalPosition(position); }
  static void SetLocalPosition(engine::Transform& t, float x, float y, float z) {
    t.setLocalPosition({x, y, z});
  }
  static void SetLocalX(engine::Transform& t, float x);
  static void SetLocalY(engine::Transform& t, float y);
  static void SetLocalZ(engine::Transform& t, float z);
  static void AddLocalX(engine::Transform& t, float x) { SetLocalX(t, t.localPosition().x + x); }
  static void AddLocalY(engine::Transform& t, float y) { SetLocalY(t, t.localPosition().y + y); }
  static void AddLocalZ(engine::Transform& t, float z) { SetLocalZ(t, t.localPosition().z + z); }

  static float GetScaleX(const engine::Transform& t) { return t.localScale().x; }
  static float GetScaleY(const engine::Transform& t) { return t.localScale().y; }
  static float GetScaleZ(const engine::Transform& t) { return t.localScale().z; }
  static void SetScale(engine::Transform& t, float scale) { t.setLocalScale({scale, scale, scale}); }
  static void SetScale(engine::Transform& t, float x, float y, float z) { t.setLocalScale({x, y, z}); }
  static void SetScale(engine::Transform& t, engine::Vec3 scale) { t.setLocalScale(scale); }
  static void SetScaleX(engine::Transform& t, float x);
  static void SetScaleY(engine::Transform& t, float y);
  static void SetScaleZ(engine::Transform& t, float z);
  static void SetLocalScale(engine::RectTransform& rect, float scale);
  static void SetLocalScale(engine::RectTransform& rect, engine::Vec3 scale);

  // A tween of the rectangle's local scale to (endvalue, y, z), (x, endvalue, z) or (endvalue,
  // endvalue, z): z is always kept. It follows the time scale and stops nothing that runs already;
  // actionOnDone runs at its completion.
  static engine::TweenHandle DOLocalScaleX(engine::RectTransform& rect, float endvalue, float duration,
                                           std::function<void()> actionOnDone = {},
                                           engine::Ease ease = engine::kDefaultEase);
  static engine::TweenHandle DOLocalScaleY(engine::RectTransform& rect, float endvalue, float duration,
                                           std::function<void()> actionOnDone = {},
                                           engine::Ease ease = engine::kDefaultEase);
  static engine::TweenHandle DOLocalScale(engine::RectTransform& rect, float endvalue, float duration,
                                          std::function<void()> actionOnDone = {},
                                          engine::Ease ease = engine::kDefaultEase);

  static engine::Vec3 GetRotation(const engine::Transform& t) { return t.eulerAngles(); }
  // The local angles, with z above 180 given as z - 360 (x and y as they are).
  static engine::Vec3 GetLocalRotation(const engine::Transform& t);
  static float GetRotation2D(const engine::Transform& t) { return t.eulerAngles().z; }
  static float GetLocalRotation2D(const engine::Transform& t) { return t.localEulerAngles().z; }
  static void SetRotation(engine::Transform& t, engine::Vec3 angles) { t.setEulerAngles(angles); }
  static void SetLocalRotation(engine::Transform& t, engine::Vec3 angles) { t.setLocalEulerAngles(angles); }
  // The z angle, keeping x and y.
  static void SetRotation2D(engine::Transform& t, float angle);
  static void SetLocalRotation2D(engine::Transform& t, float angle);

  // The layer of the object and of every object below it, parents before children.
  static void SetLayer(engine::Transform& trans, int layer);
  // The direct children, in child order.
  static std::vector<engine::Transform*> GetChilds(const engine::Transform& t);
  // Recycles every direct child through the object pool, the last first: a spawned child goes back to
  // its pool, any other is destroyed. The transform ends with no children.
  static engine::Transform& ClearChild(engine::Transform& transform);
  static engine::Transform& RecycleChild(engine::Transform& transform) { return ClearChild(transform); }
};

}  // namespace gunsim
