// Fills a draw list with what the engine's scene shows this frame: the main camera's background, its
// meshes (flat-shaded triangles), sprite renderers and particles (soft round puffs of each particle's
// size and colour, facing the camera), then the UI's graphics in the canvases' order
// (images simple, sliced, tiled or filled; raw images; rich-text labels), each clipped and faded as
// its scroll views and canvas groups say. The same for one camera drawn on its own into a picture of
// any size: its background and world inside its rectangle there, and the canvases drawn through it.
#pragma once

#include <memory>

#include "backend/draw_list.h"
#include "backend/ttf_font_metrics.h"
#include "engine/core/application.h"
#include "engine/particles/particle.h"
#include "engine/ui/image.h"

namespace engine {
class Camera;
class RawImage;
class Text;
struct UiDrawItem;
}  // namespace engine

namespace backend {

// Maps points of an element's own rectangle onto its screen quad (y down).
struct QuadMap {
  engine::Rect local;  // the element's rectangle in its own space (y up)
  Quad screen;         // top-left, top-right, bottom-right, bottom-left
  engine::Vec2 map(engine::Vec2 p) const;
  Quad mapRect(engine::Rect r) const;
  // Screen pixels per local unit, measured along the quad's sides.
  float pixelsPerUnit() const;
};

class SceneDrawer {
 public:
  explicit SceneDrawer(engine::Application& app, std::shared_ptr<TtfFontMetrics> metrics = nullptr);

  // Clears the list to the screen's size and fills it with the current frame. Canvases drawn through
  // a camera that draws into a texture are not on the screen.
  void build(DrawList& list);
  // Clears the list to width x height and fills it with what `camera` sees on a picture of that size:
  // its background and the world inside its rectangle there (Camera::pixelRectOn), and the canvases
  // drawn through it (overlay canvases belong to the screen, not to a camera). The rest of the
  // picture is the list's black background.
  void buildCamera(const engine::Camera& camera, int width, int height, DrawList& list);

 private:
  // Where points that a camera projects (its own pixels, y up) land on the list (y down).
  struct View {
    const engine::Camera* camera = nullptr;
    engine::Rect from;  // the rectangle the camera measures itself on
    engine::Rect to;    // that rectangle on the list's picture, y up
    float height = 0;   // the list's height
    engine::Vec2 place(engine::Vec3 projected) const;
    float scale() const { return from.height > 0 ? to.height / from.height : 1.f; }
  };

  void drawWorld(const View& view, DrawList& list);
  void drawMeshes(const View& view, DrawList& list);
  void drawSprites(const View& view, DrawList& list);
  void drawParticles(const View& view, DrawList& list);
  void drawUiItem(const engine::UiDrawItem& item, const View& view, DrawList& list);
  void drawImage(engine::Image& image, const QuadMap& map, float alpha, DrawList& list);
  void drawRawImage(engine::RawImage& image, const QuadMap& map, float alpha, DrawList& list);
  void drawText(engine::Text& text, const QuadMap& map, float alpha, DrawList& list);

  engine::Application& app_;
  std::shared_ptr<TtfFontMetrics> metrics_;
  std::vector<engine::Particle> particles_;
};

// Pieces of a filled image: the polygon of the rectangle `r` that a fill of `amount` covers, as a
// triangle fan around its first point (local space, y up). Straight fills give a rectangle.
std::vector<engine::Vec2> fillPolygon(engine::Rect r, engine::FillMethod method, int origin, float amount,
                                      bool clockwise);

}  // namespace backend
