// Drawing the immediate-mode GUI's pictures and labels.
#include "backend/gui_layer.h"

#include "engine/ui/immediate_gui.h"

namespace backend {

// Turns the GUI's draw commands into draw list entries in the GUI's own order, so later ones land
// on top. Labels share one fixed style and colour and are clipped; pictures are stretched over
// their rectangle with a white tint, which leaves their colours unchanged.
TextStyle guiLabelStyle() {
  TextStyle style;
  style.fontSize = 24;
  style.richText = true;
  style.wrap = true;
  style.horizontal = HorizontalAlign::Left;
  style.vertical = VerticalAlign::Top;
  return style;
}

engine::Color guiLabelColor() { return engine::Color::rgba8(230, 230, 230); }

void drawImmediateGui(const engine::ImmediateGui& gui, DrawList& list) {
  const TextStyle labelStyle = guiLabelStyle();
  for (const engine::GuiDrawCommand& c : gui.drawList()) {
    const Quad quad = quadFromRect(c.rect);
    if (c.kind == engine::GuiDrawKind::Label) {
      // A label never draws outside its rectangle, however long its text.
      if (c.text.empty() || c.rect.width <= 0 || c.rect.height <= 0) continue;
      // The clip is pushed after the empty-label test and popped before the continue, so no path
      // through the loop leaves it open.
      list.pushClip(c.rect);
      list.drawText(quad, c.text, labelStyle, guiLabelColor());
      list.popClip();
      continue;
    }
    if (c.sprite) {
      list.drawImage(quad, imageOf(*c.sprite), {0, 0, 1, 1}, engine::Color::white());
    } else if (const engine::Texture* texture = c.texture.get()) {
      list.drawImage(quad, imageOf(*texture), {0, 0, 1, 1}, engine::Color::white());
    }
  }
}

}  // namespace backend
