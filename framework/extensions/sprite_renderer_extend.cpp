// SpriteRendererExtend's draw-mode switches and sizes.
#include "framework/extensions/sprite_renderer_extend.h"

#include "engine/render/sprite_renderer.h"

namespace gunsim {
namespace {

// Changes only the simple mode, so a sprite that is already sliced keeps that mode when one side
// is resized.
void LeaveSimple(engine::SpriteRenderer& spriteRenderer) {
  if (spriteRenderer.drawMode() == engine::SpriteDrawMode::Simple)
    spriteRenderer.setDrawMode(engine::SpriteDrawMode::Tiled);
}

}  // namespace

void SpriteRendererExtend::SetSize(engine::SpriteRenderer& spriteRenderer, engine::Vec2 size) {
  // The mode is settled before the size is written, and a sprite already sliced gets no redundant
  // mode change.
  if (spriteRenderer.drawMode() != engine::SpriteDrawMode::Sliced)
    spriteRenderer.setDrawMode(engine::SpriteDrawMode::Sliced);
  spriteRenderer.setSize(size);
}

void SpriteRendererExtend::SetSize(engine::SpriteRenderer& spriteRenderer, float x, float y) {
  SetSize(spriteRenderer, engine::Vec2{x, y});
}

void SpriteRendererExtend::SetSizeX(engine::SpriteRenderer& spriteRenderer, float x) {
  LeaveSimple(spriteRenderer);
  // The height is read after the mode switch, so the value kept is the one the renderer reports in
  // its new mode.
  spriteRenderer.setSize({x, spriteRenderer.size().y});
}

void SpriteRendererExtend::SetSizeY(engine::SpriteRenderer& spriteRenderer, float y) {
  LeaveSimple(spriteRenderer);
  spriteRenderer.setSize({spriteRenderer.size().x, y});
}

}  // namespace gunsim
