// Reading the scene model into draw commands.
#include "backend/scene_drawer.h"

#include <algorithm>
#include <cmath>

#include "backend/particle_puff.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen_metrics.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace backend {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

// Turns the scene and its UI into an ordered list of draw commands, either for the whole screen
// through the main camera or for one camera at a chosen size. Both ways set up a view that takes
// engine screen pixels, y up, to list pixels, y down, and everything drawn passes through it. The
// world goes in first, as meshes, then sprites, then particles, and UI items follow on top.
// Nothing tests depth later, so the order of commands alone decides what covers what. UI graphics
// are worked out in their own local rectangle and then carried to the list by a quad map.
Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Where a ray from c along angle `degrees` leaves the rectangle.
Vec2 boundaryPoint(Rect r, Vec2 c, float degrees) {
  float a = degrees * engine::kDegToRad;
  Vec2 d{std::cos(a), std::sin(a)};
  float t = 1e30f;
  // Each side the ray heads for gives a distance, and the smallest is where it leaves. From the
  // centre of a 100 by 50 rectangle at 0 degrees only the right side counts, at 50. Components
  // near zero are skipped, as dividing by them would give huge or wrongly signed distances.
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
  // With no side ahead, or one behind the ray, the point falls back to c itself.
  if (t > 1e29f || t < 0) t = 0;
  return {c.x + d.x * t, c.y + d.y * t};
}

// The local rectangle of a sprite renderer's picture, centred on its object.
Rect centred(Vec2 size) { return {-size.x / 2, -size.y / 2, size.x, size.y}; }

}  // namespace

// Turns p into fractions of the local rectangle and walks that far along the bottom and left edges
// of the screen quad. For a local rectangle {-50, -25, 100, 50}, the point (0, 0) gives u = v =
// 0.5, the middle. Only three corners are read, so the quad is taken to be a parallelogram. An
// axis of zero size uses fraction 0.
Vec2 QuadMap::map(Vec2 p) const {
  float u = local.width != 0 ? (p.x - local.x) / local.width : 0;
  float v = local.height != 0 ? (p.y - local.y) / local.height : 0;
  // Local y runs up from the bottom edge (screen[3]) to the top edge (screen[0]).
  Vec2 bl = screen[3], br = screen[2], tl = screen[0];
  return bl + (br - bl) * u + (tl - bl) * v;
}

// The corners go out as top left, top right, bottom right, bottom left, the same order as screen.
Quad QuadMap::mapRect(Rect r) const {
  return {map({r.x, r.yMax()}), map({r.xMax(), r.yMax()}), map({r.xMax(), r.y}), map({r.x, r.y})};
}

// Compares the left edge on screen with the local height: 30 units shown over 60 pixels give 2. A
// flat rectangle is measured by its width, and one with no size gives 1. drawText() scales its
// font sizes with this.
float QuadMap::pixelsPerUnit() const {
  if (local.height > 1e-6f) return (screen[0] - screen[3]).length() / local.height;
  if (local.width > 1e-6f) return (screen[1] - screen[0]).length() / local.width;
  return 1;
}

// Gives the outline of the filled part of r, y up. Horizontal and vertical fills return four
// corners from the bottom left round to the top right and top left; radial fills return a fan with
// its centre first. drawImage() relies on both orders.
std::vector<Vec2> fillPolygon(Rect r, engine::FillMethod method, int origin, float amount, bool clockwise) {
  amount = engine::clamp01(amount);
  // The origin indexes arrays of four below, so it must stay within 0 to 3.
  origin = std::clamp(origin, 0, 3);
  if (method == engine::FillMethod::Horizontal || method == engine::FillMethod::Vertical) {
    Rect f = r;
    if (method == engine::FillMethod::Horizontal) {
      f.width = r.width * amount;
      // Origin 1 fills from the far side: a width of 100 at amount 0.25 starts at x + 75.
      if (origin == 1) f.x = r.xMax() - f.width;
    } else {
      f.height = r.height * amount;
      if (origin == 1) f.y = r.yMax() - f.height;
    }
    return {{f.x, f.y}, {f.xMax(), f.y}, {f.xMax(), f.yMax()}, {f.x, f.yMax()}};
  }
  if (amount <= 0) return {};
  Vec2 c;
  float start, total;
  if (method == engine::FillMethod::Radial360) {
    c = r.center();
    // Origins 0 to 3 start at the bottom, right, top and left.
    start = -90.f + 90.f * float(origin);
    total = 360;
  } else if (method == engine::FillMethod::Radial180) {
    // The fan's centre is the middle of the bottom, left, top or right side. For the bottom one
    // the clockwise sweep starts at 180 degrees, along the edge to the left, and ends at 0.
    const Vec2 centres[4] = {
        {r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
    c = centres[origin];
    start = 180.f - 90.f * float(origin);
    total = 180;
  } else {
    // The fan's centre is a corner. At the bottom left the clockwise sweep runs from 90 degrees,
    // straight up, to 0 along the bottom edge.
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
    c = corners[origin];
    start = 90.f - 90.f * float(origin);
    total = 90;
  }
  // Clockwise runs towards smaller angles (y up); counter-clockwise starts where clockwise would end.
  float sweep = total * amount;
  float direction = clockwise ? -1.f : 1.f;
  if (!clockwise) start -= total;
  std::vector<std::pair<float, float>> stops{{0.f, start}};  // (distance along the sweep, angle)
  const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
  // Corners of the rectangle within the sweep must become points of the fan, or its straight edges
  // would cut them off.
  for (Vec2 k : corners) {
    Vec2 d = k - c;
    // A corner that is itself the fan's centre has no direction.
    if (d.length() < 1e-4f) continue;
    float angle = std::atan2(d.y, d.x) * engine::kRadToDeg;
    // For a square filled a quarter clockwise from the bottom, start is -90 and sweep 90. The
    // bottom-left corner at -135 lies 45 along and is kept; the top-left one at 135 comes to -225,
    // which is 135 along, and is left out.
    float along = engine::normalizeDegrees((angle - start) * direction);
    if (along > 1e-3f && along < sweep - 1e-3f) stops.push_back({along, angle});
  }
  stops.push_back({sweep, start + direction * sweep});
  // The corners were met in a fixed order, so the stops are sorted by distance along the sweep to
  // make neighbours in the fan neighbours on the outline.
  std::sort(stops.begin(), stops.end());
  std::vector<Vec2> fan{c};
  for (auto& [along, angle] : stops) fan.push_back(boundaryPoint(r, c, angle));
  return fan;
}

// Without metrics given, the drawer makes its own, so metrics_ is set either way. The application
// is held by reference and must outlive the drawer.
SceneDrawer::SceneDrawer(engine::Application& app, std::shared_ptr<TtfFontMetrics> metrics)
    : app_(app), metrics_(metrics ? std::move(metrics) : std::make_shared<TtfFontMetrics>()) {}

// Moves a point from the from rectangle to the to rectangle, then flips y. With from 100 by 100,
// to 200 by 200, both at the origin, and a height of 200, (10, 20) becomes (20, 160). An empty
// from rectangle keeps the scale at 1.
Vec2 SceneDrawer::View::place(Vec3 p) const {
  float sx = from.width > 0 ? to.width / from.width : 1.f;
  float sy = from.height > 0 ? to.height / from.height : 1.f;
  return {to.x + (p.x - from.x) * sx, height - (to.y + (p.y - from.y) * sy)};
}

void SceneDrawer::build(DrawList& list) {
  engine::ScreenInfo screen = app_.service<engine::ScreenMetrics>().info();
  const float H = float(screen.height);
  list = DrawList(screen.width, screen.height);
  list.setBackground(Color::black());
  engine::Camera* main = engine::Camera::main();
  // A main camera that draws into a texture does not show on the screen, so the world is left out
  // and the background stays black.
  if (main && main->targetTexture()) main = nullptr;
  if (main) {
    Rect px = main->pixelRect();
    list.fillRect(quadFromRect({px.x, H - px.yMax(), px.width, px.height}),
                  withAlpha(main->backgroundColor(), 1));
    // The same rectangle serves as from and to, so placing a point here only flips y.
    drawWorld({main, px, px, H}, list);
  }
  auto* ui = engine::CanvasManager::find();
  if (!ui) return;
  const Rect whole{0, 0, float(screen.width), H};
  // UI items need no camera from the view: their quads are already in screen pixels.
  const View onScreen{nullptr, whole, whole, H};
  for (const engine::UiDrawItem& item : ui->drawList()) {
    engine::Camera* through = item.canvas ? item.canvas->rootCanvas()->eventCamera() : nullptr;
    // A canvas seen through a camera with a target texture belongs to that texture, not to the
    // screen.
    if (through && through->targetTexture()) continue;
    drawUiItem(item, onScreen, list);
  }
}

void SceneDrawer::buildCamera(const engine::Camera& camera, int width, int height, DrawList& list) {
  list = DrawList(std::max(1, width), std::max(1, height));
  list.setBackground(Color::black());
  const float H = float(list.height());
  const Rect to = camera.pixelRectOn(list.width(), list.height());
  // The camera projects onto its own pixel rectangle, and the view rescales the result to the
  // rectangle it has at the requested size.
  const View view{&camera, camera.pixelRect(), to, H};
  const Rect onList{to.x, H - to.yMax(), to.width, to.height};
  // This return comes before the clip is pushed, so pushes and pops stay paired.
  if (onList.width <= 0 || onList.height <= 0) return;
  list.fillRect(quadFromRect(onList), withAlpha(camera.backgroundColor(), 1));
  list.pushClip(onList);
  drawWorld(view, list);
  if (auto* ui = engine::CanvasManager::find()) {
    // The canvases' geometry is projected through their cameras when it is built; built now, it is
    // measured on what this camera draws into, and built again afterwards for the screen.
    engine::CanvasManager::markGeometryDirty();
    for (const engine::UiDrawItem& item : ui->drawList())
      if (item.canvas && item.canvas->rootCanvas()->eventCamera() == &camera) drawUiItem(item, view, list);
    engine::CanvasManager::markGeometryDirty();
  }
  list.popClip();
}

// Each kind is painted over the one before, whatever the depths: a sprite covers a mesh that is
// nearer to the camera. The view must have a camera, as all three passes read it without a test.
void SceneDrawer::drawWorld(const View& view, DrawList& list) {
  drawMeshes(view, list);
  drawSprites(view, list);
  drawParticles(view, list);
}

void SceneDrawer::drawParticles(const View& view, DrawList& list) {
  const engine::Camera& camera = *view.camera;
  Vec3 right = camera.transform().right();
  const ImageSource& puff = particlePuff();
  for (engine::ParticleSystem* system : app_.world().findObjectsOfType<engine::ParticleSystem>()) {
    if (!system->enabled() || system->particleCount() == 0) continue;
    // The buffer is reused from system to system, so entries past the n that getParticles()
    // returns may be left from another one and must not be read.
    particles_.resize(size_t(system->particleCount()));
    int n = system->getParticles(particles_);
    bool local = system->simulationSpace() == engine::ParticleSimulationSpace::Local;
    const engine::Transform& t = system->transform();
    for (int i = 0; i < n; ++i) {
      const engine::Particle& p = particles_[size_t(i)];
      // Particles simulated in local space follow their object; the others already hold world
      // positions.
      Vec3 world = local ? t.transformPoint(p.position) : p.position;
      Vec3 centre = camera.worldToScreenPoint(world);
      if (centre.z < camera.nearClipPlane() || centre.z > camera.farClipPlane()) continue;
      // The size on screen is measured by projecting a second point half a particle to the
      // camera's right. If it lands 40 pixels from the centre, half is 40 times the view's scale,
      // so perspective shrinks distant puffs.
      Vec3 edge = camera.worldToScreenPoint(world + right * (p.size * 0.5f));
      float half = (Vec2{edge.x, edge.y} - Vec2{centre.x, centre.y}).length() * view.scale();
      // Less than half a pixel across is too small to draw.
      if (half < 0.25f) continue;
      // A round puff looks the same at any turn, so its square stays upright and the painter blends
      // it from a picture it scaled and tinted once, instead of resampling it every frame.
      Vec2 o = view.place(centre);
      list.drawImage(quadFromRect({o.x - half, o.y - half, 2 * half, 2 * half}), puff, {0, 0, 1, 1}, p.color);
    }
  }
}

void SceneDrawer::drawMeshes(const View& view, DrawList& list) {
  const engine::Camera& camera = *view.camera;
  struct Face {
    float depth;
    Vertex v[3];
  };
  std::vector<Face> faces;
  Vec3 eye = camera.transform().position();
  // Light comes from behind the camera, over its left shoulder.
  Vec3 light = (camera.transform().forward() * -1.f + camera.transform().up() * 0.6f -
                camera.transform().right() * 0.4f)
                   .normalized();
  for (engine::MeshRenderer* r : app_.world().findObjectsOfType<engine::MeshRenderer>()) {
    if (!r->enabled() || !r->mesh()) continue;
    const engine::Mesh& mesh = *r->mesh();
    Color base = r->sharedMaterial() ? r->sharedMaterial()->color() : Color{0.8f, 0.8f, 0.8f, 1};
    const engine::Transform& t = r->transform();
    // Vertices are transformed once for each mesh, as its triangles can share them.
    std::vector<Vec3> world(mesh.vertices.size()), screen(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      world[i] = t.transformPoint(mesh.vertices[i]);
      screen[i] = camera.worldToScreenPoint(world[i]);
    }
    // One or two indices left over at the end do not make a triangle and are ignored.
    for (size_t f = 0; f + 2 < mesh.triangles.size(); f += 3) {
      uint32_t ia = mesh.triangles[f], ib = mesh.triangles[f + 1], ic = mesh.triangles[f + 2];
      if (ia >= world.size() || ib >= world.size() || ic >= world.size()) continue;
      Vec3 a = world[ia], b = world[ib], c = world[ic];
      Vec3 n = (b - a).cross(c - a).normalized();
      // Faces turned away are dropped. In perspective the direction to the eye differs from face
      // to face; an orthographic camera looks at them all along one direction. The order of a
      // triangle's indices decides which side is its front.
      if (n.dot(camera.orthographic() ? camera.transform().forward() * -1.f : eye - a) <= 0) continue;
      Vec3 sa = screen[ia], sb = screen[ib], sc = screen[ic];
      float nearPlane = camera.nearClipPlane(), farPlane = camera.farClipPlane();
      // Triangles are not cut at the near plane: one corner in front of it drops the whole face,
      // since a point behind the eye has no usable projection. At the far plane a face goes only
      // when all three corners are beyond it.
      if (sa.z < nearPlane || sb.z < nearPlane || sc.z < nearPlane) continue;
      if (sa.z > farPlane && sb.z > farPlane && sc.z > farPlane) continue;
      // Brightness runs from 0.45 for a face turned from the light to 1 for one facing it; a dot
      // product of 0.5 gives 0.725.
      float shade = 0.45f + 0.55f * std::max(0.f, n.dot(light));
      Color col{base.r * shade, base.g * shade, base.b * shade, base.a};
      Face face;
      // A face is sorted by the mean depth of its corners, so the order of large or crossing faces
      // is approximate.
      face.depth = (sa.z + sb.z + sc.z) / 3;
      face.v[0] = {view.place(sa), col, {}};
      face.v[1] = {view.place(sb), col, {}};
      face.v[2] = {view.place(sc), col, {}};
      faces.push_back(face);
    }
  }
  if (faces.empty()) return;
  // Far faces first: without a depth buffer, nearer faces paint over farther ones.
  std::stable_sort(faces.begin(), faces.end(),
                   [](const Face& a, const Face& b) { return a.depth > b.depth; });
  std::vector<Vertex> vertices;
  vertices.reserve(faces.size() * 3);
  for (const Face& f : faces) vertices.insert(vertices.end(), f.v, f.v + 3);
  list.drawTriangles(std::move(vertices));
}

void SceneDrawer::drawSprites(const View& view, DrawList& list) {
  const engine::Camera& camera = *view.camera;
  struct Item {
    engine::SpriteRenderer* renderer;
    float depth;
  };
  std::vector<Item> items;
  for (engine::SpriteRenderer* r : app_.world().findObjectsOfType<engine::SpriteRenderer>()) {
    if (!r->enabled() || !r->sprite()) continue;
    // Only the object's own position is tested against the planes, so a sprite is drawn whole or
    // not at all.
    float depth = camera.worldToScreenPoint(r->transform().position()).z;
    if (depth < camera.nearClipPlane() || depth > camera.farClipPlane()) continue;
    items.push_back({r, depth});
  }
  // The sorting order outranks depth: order 1 at depth 50 still paints over order 0 at depth 5.
  // Within one order, farther sprites come first, and equal ones keep the order they were found
  // in.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
      return a.renderer->sortingOrder() < b.renderer->sortingOrder();
    return a.depth > b.depth;
  });
  for (const Item& item : items) {
    engine::SpriteRenderer& r = *item.renderer;
    Rect local = centred(r.size());
    const engine::Transform& t = r.transform();
    // Each corner is projected by itself, so a turned or tilted sprite keeps its shape in the
    // quad.
    auto project = [&](float x, float y) {
      return view.place(camera.worldToScreenPoint(t.transformPoint({x, y, 0})));
    };
    Quad q{project(local.x, local.yMax()), project(local.xMax(), local.yMax()),
           project(local.xMax(), local.y), project(local.x, local.y)};
    Rect uv{0, 0, 1, 1};
    // A flip starts at the far edge with a negative size: {1, 0, -1, 1} reads the picture from
    // right to left. The second flip keeps what the first one set.
    if (r.flipX()) uv = {1, uv.y, -1, uv.height};
    if (r.flipY()) uv = {uv.x, 1, uv.width, -1};
    list.drawImage(q, imageOf(*r.sprite()), uv, r.color());
  }
}

void SceneDrawer::drawUiItem(const engine::UiDrawItem& item, const View& view, DrawList& list) {
  if (!item.graphic) return;
  auto place = [&view](Vec2 p) { return view.place({p.x, p.y, 0}); };
  QuadMap map;
  map.local = item.graphic->rectTransform().rect();
  // The item's quad starts at the bottom left and goes on to the top left, while the map wants the
  // top left first, hence the shift by one.
  map.screen = {place(item.quad[1]), place(item.quad[2]), place(item.quad[3]), place(item.quad[0])};
  if (item.clipped) {
    // An empty clip hides the item, and returning before the push keeps the clip stack balanced.
    if (item.clip.width <= 0 || item.clip.height <= 0) return;
    // Placing flips y, so the clip's upper edge becomes the smaller y and the height below comes
    // out positive.
    Vec2 topLeft = place({item.clip.x, item.clip.yMax()}),
         bottomRight = place({item.clip.xMax(), item.clip.y});
    list.pushClip({topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
  }
  // A graphic that is none of these three kinds draws nothing.
  if (auto* text = dynamic_cast<engine::Text*>(item.graphic))
    drawText(*text, map, item.groupAlpha, list);
  else if (auto* raw = dynamic_cast<engine::RawImage*>(item.graphic))
    drawRawImage(*raw, map, item.groupAlpha, list);
  else if (auto* image = dynamic_cast<engine::Image*>(item.graphic))
    drawImage(*image, map, item.groupAlpha, list);
  if (item.clipped) list.popClip();
}

void SceneDrawer::drawImage(engine::Image& image, const QuadMap& map, float alpha, DrawList& list) {
  Color tint = withAlpha(image.color(), alpha);
  const engine::Sprite* sprite = image.sprite();
  Rect drawn = image.drawnRect();
  // Without a sprite the image is plain colour, and only the Filled type changes its shape.
  if (!sprite) {
    if (image.type() == engine::ImageType::Filled) {
      std::vector<Vec2> poly = fillPolygon(drawn, image.fillMethod(), image.fillOrigin(), image.fillAmount(),
                                           image.fillClockwise());
      std::vector<Vertex> v;
      // The outline is split into triangles that share its first point; fewer than three points
      // give none.
      for (size_t i = 1; i + 1 < poly.size(); ++i)
        for (Vec2 p : {poly[0], poly[i], poly[i + 1]}) v.push_back({map.map(p), tint, {}});
      list.drawTriangles(std::move(v));
      return;
    }
    list.fillRect(map.mapRect(drawn), tint);
    return;
  }
  const ImageSource source = imageOf(*sprite);
  auto uvOf = [&](Rect r, Rect of) {
    // Sprite uv runs y down from the picture's top row.
    float u0 = of.width != 0 ? (r.x - of.x) / of.width : 0,
          u1 = of.width != 0 ? (r.xMax() - of.x) / of.width : 1;
    float v0 = of.height != 0 ? (r.y - of.y) / of.height : 0,
          v1 = of.height != 0 ? (r.yMax() - of.y) / of.height : 1;
    // If r is the lower half of the other rectangle, v0 = 0 and v1 = 0.5, which gives y = 0.5 and
    // height 0.5: the lower half of the picture.
    return Rect{u0, 1 - v1, u1 - u0, v1 - v0};
  };
  switch (image.type()) {
    case engine::ImageType::Simple:
      list.drawImage(map.mapRect(drawn), source, {0, 0, 1, 1}, tint);
      return;
    case engine::ImageType::Sliced: {
      // The border is stored as left, bottom, right, top.
      float l = sprite->border[0], b = sprite->border[1], r = sprite->border[2], t = sprite->border[3];
      if (l + b + r + t <= 0) {
        list.drawImage(map.mapRect(drawn), source, {0, 0, 1, 1}, tint);
        return;
      }
      Rect R = map.local;
      // Borders that do not fit shrink together, as the picture's corners would overlap.
      float sx = l + r > R.width && l + r > 0 ? R.width / (l + r) : 1.f;
      // Each axis shrinks by itself. Left and right borders of 30 in a width of 40 give sx = 2/3,
      // so both become 20 wide and no middle column is left.
      float sy = b + t > R.height && b + t > 0 ? R.height / (b + t) : 1.f;
      float xs[4] = {R.x, R.x + l * sx, R.xMax() - r * sx, R.xMax()};
      float ys[4] = {R.y, R.y + b * sy, R.yMax() - t * sy, R.yMax()};
      float W = float(std::max(1, sprite->width)), Hs = float(std::max(1, sprite->height));
      // The cuts in the picture use the full borders, not the shrunken ones, so a squeezed corner
      // still shows all of its picture.
      float us[4] = {0, l / W, 1 - r / W, 1};
      float vs[4] = {1, 1 - b / Hs, t / Hs, 0};  // y down in the picture
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
          Rect piece{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
          // A column or row squeezed to nothing is skipped.
          if (piece.width <= 0 || piece.height <= 0) continue;
          // Row j runs upwards but v runs down, so the top of the piece is vs[j + 1] and the
          // height is positive.
          list.drawImage(map.mapRect(piece), source, {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]},
                         tint);
        }
      return;
    }
    case engine::ImageType::Tiled: {
      Rect R = map.local;
      float tw = float(std::max(1, sprite->width)), th = float(std::max(1, sprite->height));
      // Tiles keep the sprite's pixel size in local units, and a part tile counts as one: a width
      // of 250 with tiles of 100 makes 3 columns.
      int nx = int(std::ceil(R.width / tw)), ny = int(std::ceil(R.height / th));
      if (nx <= 0 || ny <= 0) return;
      // Up to 1024 tiles, such as 32 by 32, are drawn one by one; beyond that a single stretched
      // picture replaces the grid.
      if (nx * ny > 1024) {
        list.drawImage(map.mapRect(R), source, {0, 0, 1, 1}, tint);
        return;
      }
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          Rect tile{R.x + float(i) * tw, R.y + float(j) * th, tw, th};
          // Tiling starts at the bottom left, so the last column and the top row may be cut. A
          // tile of 100 with 50 left shows the left half of the picture, cropped rather than
          // squeezed.
          Rect cut{tile.x, tile.y, std::min(tw, R.xMax() - tile.x), std::min(th, R.yMax() - tile.y)};
          list.drawImage(map.mapRect(cut), source, uvOf(cut, tile), tint);
        }
      return;
    }
    case engine::ImageType::Filled: {
      std::vector<Vec2> poly = fillPolygon(drawn, image.fillMethod(), image.fillOrigin(), image.fillAmount(),
                                           image.fillClockwise());
      // A radial fill of amount 0 has no outline.
      if (poly.size() < 3) return;
      if (image.fillMethod() == engine::FillMethod::Horizontal ||
          image.fillMethod() == engine::FillMethod::Vertical) {
        // Points 0 and 2 are the bottom-left and top-right corners of a straight fill. Measuring
        // uv against the whole drawn rectangle uncovers the picture as the amount grows, without
        // stretching it.
        Rect cut{poly[0].x, poly[0].y, poly[2].x - poly[0].x, poly[2].y - poly[0].y};
        if (cut.width > 0 && cut.height > 0) list.drawImage(map.mapRect(cut), source, uvOf(cut, drawn), tint);
        return;
      }
      std::vector<Vertex> v;
      auto vertex = [&](Vec2 p) {
        float u = drawn.width != 0 ? (p.x - drawn.x) / drawn.width : 0;
        float w = drawn.height != 0 ? (p.y - drawn.y) / drawn.height : 0;
        return Vertex{map.map(p), tint, {u, 1 - w}};
      };
      for (size_t i = 1; i + 1 < poly.size(); ++i)
        for (Vec2 p : {poly[0], poly[i], poly[i + 1]}) v.push_back(vertex(p));
      list.drawTriangles(std::move(v), source);
      return;
    }
  }
}

void SceneDrawer::drawRawImage(engine::RawImage& image, const QuadMap& map, float alpha, DrawList& list) {
  Color tint = withAlpha(image.color(), alpha);
  engine::Texture* texture = image.texture();
  if (!texture) {
    list.fillRect(map.screen, tint);
    return;
  }
  // The lowest quarter of a texture, {0, 0, 1, 0.25}, becomes {0, 0.75, 1, 0.25} when counted from
  // the top.
  Rect uv = image.uvRect();
  // The uv rectangle counts from the bottom row; texture rows count from the top.
  Rect down{uv.x, 1 - uv.y - uv.height, uv.width, uv.height};
  list.drawImage(map.screen, imageOf(*texture), down, tint);
}

// Lays the lines out in local units, y up, and maps only the start of each run to the list. Line
// and advance widths come from the canvas manager's metrics, while ascents come from metrics_.
void SceneDrawer::drawText(engine::Text& text, const QuadMap& map, float alpha, DrawList& list) {
  if (text.text().empty()) return;
  auto* ui = engine::CanvasManager::find();
  if (!ui) return;
  const engine::FontMetrics& metrics = ui->fontMetrics();
  std::vector<engine::TextLine> lines = text.layoutLines();
  float lineHeight = text.lineHeight();
  Rect R = map.local;
  if (text.verticalOverflow() == engine::VerticalWrap::Truncate && lineHeight > 0) {
    // Lines that do not fit are dropped; the first line always shows.
    size_t fit = size_t(std::max(1.f, std::floor((R.height + 0.01f) / lineHeight)));
    // A height of 50 with lines of 20 keeps 2. The extra 0.01 saves a line that fits exactly but
    // for rounding: 59.995 still holds 3.
    if (lines.size() > fit) lines.resize(fit);
  }
  float total = float(lines.size()) * lineHeight;
  int anchor = int(text.alignment());
  // The alignment's number is read as a 3 by 3 grid, row by row from the top left: 5 is the right
  // column of the middle row. The enum's order must keep to that.
  int column = anchor % 3, row = anchor / 3;
  // Text too tall for its rectangle runs out below when aligned to the top, at both ends when
  // centred, and above when aligned to the bottom.
  float top = row == 0 ? R.yMax() : row == 1 ? R.center().y + total / 2 : R.y + total;
  float ppu = map.pixelsPerUnit();
  for (size_t i = 0; i < lines.size(); ++i) {
    const engine::TextLine& line = lines[i];
    float lineTop = top - float(i) * lineHeight;
    float x = column == 0 ? R.x : column == 1 ? R.center().x - line.width / 2 : R.xMax() - line.width;
    float lineAscent = 0;
    for (const engine::TextRun& run : line.runs)
      lineAscent = std::max(lineAscent, metrics_->ascent(run.size, run.bold));
    // Half the extra line spacing sits above the text, as on a page.
    float lead = std::max(0.f, lineHeight - metrics.lineHeight(text.font(), float(text.fontSize()))) / 2;
    for (const engine::TextRun& run : line.runs) {
      // Runs of different sizes share a baseline. With ascents of 20 and 12, the smaller run
      // starts 8 lower, so both baselines lie 20 below the line's text top.
      float y = lineTop - lead - (lineAscent - metrics_->ascent(run.size, run.bold));
      Vec2 at = map.map({x, y});
      list.drawTextRun(at, run.text, run.size * ppu, run.bold, run.italic, withAlpha(run.color, alpha));
      // decodeUtf8() moves k past each character, so the loop has no step of its own. The advance
      // uses the unscaled size because x is in local units.
      for (size_t k = 0; k < run.text.size();)
        x += metrics.advance(text.font(), engine::decodeUtf8(run.text, k), run.size, run.bold);
    }
  }
}

}  // namespace backend
