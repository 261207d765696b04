// TransformExtend's single-axis setters, layers, children and scale tweens.
#include "framework/extensions/transform_extend.h"

#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/pool/object_pool.h"

namespace gunsim {
namespace {

// The vector with one axis (0 x, 1 y, 2 z) replaced.
engine::Vec3 WithAxis(engine::Vec3 v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
  // v is the function's own copy, so the caller's vector is untouched. An axis other than 0 or 1
  // writes z.
  return v;
}

// Shared end of the three scale tweens, which differ only in the end vector they work out.
engine::TweenHandle ScaleTo(engine::RectTransform& rect, engine::Vec3 end, float duration,
                            std::function<void()> actionOnDone, engine::Ease ease) {
  engine::TweenHandle tween = engine::tweenLocalScale(rect.object().transform(), end, duration);
  tween.setEase(ease);
  // An empty function is not installed, since calling one would throw std::bad_function_call.
  if (actionOnDone) tween.onComplete(std::move(actionOnDone));
  return tween;
}

}  // namespace

// The transform is set as a whole vector, so each setter reads the current one, replaces one axis
// and writes all three back.
void TransformExtend::SetX(engine::Transform& t, float x) { t.setPosition(WithAxis(t.position(), 0, x)); }
void TransformExtend::SetY(engine::Transform& t, float y) { t.setPosition(WithAxis(t.position(), 1, y)); }
void TransformExtend::SetZ(engine::Transform& t, float z) { t.setPosition(WithAxis(t.position(), 2, z)); }

void TransformExtend::SetLocalX(engine::Transform& t, float x) {
  t.setLocalPosition(WithAxis(t.localPosition(), 0, x));
}
void TransformExtend::SetLocalY(engine::Transform& t, float y) {
  t.setLocalPosition(WithAxis(t.localPosition(), 1, y));
}
void TransformExtend::SetLocalZ(engine::Transform& t, float z) {
  t.setLocalPosition(WithAxis(t.localPosition(), 2, z));
}

void TransformExtend::SetScaleX(engine::Transform& t, float x) {
  t.setLocalScale(WithAxis(t.localScale(), 0, x));
}
void TransformExtend::SetScaleY(engine::Transform& t, float y) {
  t.setLocalScale(WithAxis(t.localScale(), 1, y));
}
void TransformExtend::SetScaleZ(engine::Transform& t, float z) {
  t.setLocalScale(WithAxis(t.localScale(), 2, z));
}

// The rectangle has its scale on its object's transform, so both overloads write there.
void TransformExtend::SetLocalScale(engine::RectTransform& rect, float scale) {
  rect.object().transform().setLocalScale({scale, scale, scale});
}
void TransformExtend::SetLocalScale(engine::RectTransform& rect, engine::Vec3 scale) {
  rect.object().transform().setLocalScale(scale);
}

engine::TweenHandle TransformExtend::DOLocalScaleX(engine::RectTransform& rect, float endvalue,
                                                   float duration, std::function<void()> actionOnDone,
                                                   engine::Ease ease) {
  // The end vector takes y and z as they are at this call. Changes made to them while the tween
  // runs do not alter its target.
  return ScaleTo(rect, WithAxis(rect.object().transform().localScale(), 0, endvalue), duration,
                 std::move(actionOnDone), ease);
}
engine::TweenHandle TransformExtend::DOLocalScaleY(engine::RectTransform& rect, float endvalue,
                                                   float duration, std::function<void()> actionOnDone,
                                                   engine::Ease ease) {
  return ScaleTo(rect, WithAxis(rect.object().transform().localScale(), 1, endvalue), duration,
                 std::move(actionOnDone), ease);
}
engine::TweenHandle TransformExtend::DOLocalScale(engine::RectTransform& rect, float endvalue, float duration,
                                                  std::function<void()> actionOnDone, engine::Ease ease) {
  const engine::Vec3 s = rect.object().transform().localScale();
  // x and y both go to endvalue even if they start out different.
  return ScaleTo(rect, {endvalue, endvalue, s.z}, duration, std::move(actionOnDone), ease);
}

engine::Vec3 TransformExtend::GetLocalRotation(const engine::Transform& t) {
  engine::Vec3 angles = t.localEulerAngles();
  // Turns a large positive angle into the matching negative one: 350 becomes -10, while 180 stays
  // 180.
  if (angles.z > 180) angles.z -= 360;
  return angles;
}

void TransformExtend::SetRotation2D(engine::Transform& t, float angle) {
  // x and y are read back as Euler angles and written again with the new z, so the whole rotation
  // is set, not just one component.
  t.setEulerAngles(WithAxis(t.eulerAngles(), 2, angle));
}
void TransformExtend::SetLocalRotation2D(engine::Transform& t, float angle) {
  t.setLocalEulerAngles(WithAxis(t.localEulerAngles(), 2, angle));
}

void TransformExtend::SetLayer(engine::Transform& trans, int layer) {
  engine::SceneObject& object = trans.object();
  // The object is set before the recursion, which calls this method for each child and so reaches
  // every depth.
  object.setLayer(layer);
  for (size_t i = 0; i < object.childCount(); ++i)
    if (engine::SceneObject* child = object.child(i)) SetLayer(child->transform(), layer);
}

std::vector<engine::Transform*> TransformExtend::GetChilds(const engine::Transform& t) {
  std::vector<engine::Transform*> children;
  const engine::SceneObject& object = t.object();
  // Reserves for the full child count; empty entries are skipped, so the list can end up shorter.
  // The pointers do not own the transforms.
  children.reserve(object.childCount());
  for (size_t i = 0; i < object.childCount(); ++i)
    if (engine::SceneObject* child = object.child(i)) children.push_back(&child->transform());
  return children;
}

engine::Transform& TransformExtend::ClearChild(engine::Transform& transform) {
  engine::SceneObject& object = transform.object();
  // The test comes before the decrement, so i runs from the last index to 0 without the unsigned
  // value wrapping inside the loop. Going backwards keeps the lower indices valid when a recycled
  // child leaves the list.
  for (size_t i = object.childCount(); i-- > 0;)
    if (engine::SceneObject* child = object.child(i)) ObjectPool::Recycle(child);
  // Returned so that calls can be chained.
  return transform;
}

}  // namespace gunsim
