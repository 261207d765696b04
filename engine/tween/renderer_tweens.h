// Tweens of colours and alpha: a sprite renderer's tint and a material's colour. Each targets the
// renderer or material it changes. Alpha tweens change only the alpha and leave r, g and b to others.
#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class SpriteRenderer;
class Material;

TweenHandle tweenColor(SpriteRenderer& renderer, Color end, double duration);
TweenHandle tweenAlpha(SpriteRenderer& renderer, float end, double duration);
TweenHandle tweenColor(Material& material, Color end, double duration);
TweenHandle tweenAlpha(Material& material, float end, double duration);

}  // namespace engine
