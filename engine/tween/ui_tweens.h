// Tweens of the UI toolkit: a rectangle's anchored position (whole or one axis), a graphic's colour and
// alpha, a canvas group's alpha and a slider's value. A rectangle counts as its object's transform, so
// these and the transform tweens of the same object share one target; a graphic, a canvas group and a
// slider are targets of their own. Built only when the UI toolkit is part of the build.
#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class RectTransform;
class Graphic;
class CanvasGroup;
class Slider;

TweenHandle tweenAnchoredPosition(RectTransform& rect, Vec2 end, double duration);
TweenHandle tweenAnchoredPositionX(RectTransform& rect, float end, double duration);
TweenHandle tweenAnchoredPositionY(RectTransform& rect, float end, double duration);
TweenHandle tweenColor(Graphic& graphic, Color end, double duration);
TweenHandle tweenAlpha(Graphic& graphic, float end, double duration);
TweenHandle tweenAlpha(CanvasGroup& group, float end, double duration);
// The slider's value, with its change notification at every step.
TweenHandle tweenSliderValue(Slider& slider, float end, double duration);

}  // namespace engine
