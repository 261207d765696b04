// Canvas placement, layout scheduling and the graphics list behind hit tests and drawing.
#include "engine/ui/canvas_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

CanvasManager::CanvasManager(Application& app)
    : app_(app), fontMetrics_(std::make_shared<FixedWidthFontMetrics>()) {
  // Once more after the per-frame calls, routines, tweens and animators, so what they changed is laid
  // out before late updates, drawing and end-of-frame waits see it.
  app.addPhaseHook(FramePhase::Tweens, kPhaseRank, "layout", [this] { update(); });
}

CanvasManager::~CanvasManager() = default;

CanvasManager* CanvasManager::find() {
  Application* a = Application::current();
  return a ? a->findService<CanvasManager>() : nullptr;
}

// Rebuilds nothing itself: geometryChanged() compares versions at the next read, so many calls
// between two reads cost one rebuild.
void CanvasManager::markGeometryDirty() { RectTransform::markGeometryChanged(); }

void CanvasManager::setFontMetrics(std::shared_ptr<FontMetrics> metrics) {
  // Null puts the fixed-width metrics back, so fontMetrics() can dereference its pointer without a
  // check.
  fontMetrics_ = metrics ? std::move(metrics) : std::make_shared<FixedWidthFontMetrics>();
  // Every text measures differently now.
  for (auto& c : controllers_)
    if (RectTransform* r = c.rect.get()) markLayoutDirty(r);
}

void CanvasManager::registerCanvas(Canvas* canvas) {
  // A canvas listed twice would be placed twice and have its graphics drawn twice.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
  markGeometryDirty();
}

void CanvasManager::unregisterCanvas(Canvas* canvas) {
  std::erase(canvases_, canvas);
  markGeometryDirty();
}

void CanvasManager::registerLayoutController(ILayoutController* controller, RectTransform* rect) {
  for (auto& c : controllers_)
    if (c.controller == controller) return;
  // The all-ones signature is a placeholder that a real one is unlikely to equal, so the next
  // update() stores the real value.
  controllers_.push_back({controller, rect, ~0ull});
  markLayoutDirty(rect);
}

void CanvasManager::unregisterLayoutController(ILayoutController* controller) {
  for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
    if (it->controller != controller) continue;
    // The parent's layout may have depended on what this controller did.
    if (RectTransform* r = it->rect.get())
      if (RectTransform* p = r->parentRect()) markLayoutDirty(p);
    controllers_.erase(it);
    return;
  }
}

// The list holds Refs, so a rectangle destroyed before the next update resolves to null and is
// skipped. Duplicates are fine, since rebuildLayouts() merges them by layout root.
void CanvasManager::markLayoutDirty(RectTransform* rect) {
  if (rect) dirtyLayouts_.push_back(rect);
}

void CanvasManager::update() {
  // Layout code that calls back into update() returns here instead of starting a second pass
  // inside the first.
  if (updating_) return;
  updating_ = true;
  placeCanvases();
  for (auto& c : controllers_) {
    RectTransform* r = c.rect.get();
    if (!r) continue;
    // Comparing signatures finds changes that were not reported through markLayoutDirty().
    uint64_t s = c.controller->layoutSignature();
    if (s != c.signature) {
      c.signature = s;
      markLayoutDirty(r);
    }
  }
  rebuildLayouts(false);
  updating_ = false;
}

void CanvasManager::forceUpdateCanvases() {
  // The old value is restored at the end, so a call made during update() does not lift that
  // update's guard.
  bool wasUpdating = updating_;
  updating_ = true;
  placeCanvases();
  rebuildLayouts(true);
  updating_ = wasUpdating;
  // Needed even if no layout was rebuilt, since rebuildLayouts() then returns before it marks
  // anything.
  markGeometryDirty();
}

void CanvasManager::placeCanvases() {
  // A copy, since placing may add canvases; kept in a member so frames allocate nothing once it has
  // grown (a nested call, should one happen, takes a copy of its own).
  std::vector<Canvas*> nested;
  std::vector<Canvas*>& list = placingNow_ ? nested : placing_;
  list.assign(canvases_.begin(), canvases_.end());
  // The outermost call alone resets the flag. If a nested one did, the next nested call would
  // refill placing_ while the outer loops still iterate over it.
  bool outer = !placingNow_;
  placingNow_ = true;
  // Roots first: nested canvases take their root's scale.
  for (Canvas* c : list)
    if (c->isActiveAndEnabled() && c->isRootCanvas()) c->place();
  for (Canvas* c : list)
    if (c->isActiveAndEnabled() && !c->isRootCanvas()) c->place();
  if (outer) placingNow_ = false;
}

void CanvasManager::rebuildLayouts(bool all) {
  std::vector<RectTransform*> candidates;
  // Controllers seed the first round only; later rounds work on what the previous one marked.
  if (all) {
    for (auto& c : controllers_)
      if (RectTransform* r = c.rect.get()) candidates.push_back(r);
  }
  bool rebuilt = false;
  // Rebuilding can schedule more (a text resized by a fitter); a few rounds settle it.
  for (int round = 0; round < 4; ++round) {
    // Swapped out before any work, so marks made during the rebuild land in an empty list and wait
    // for the next round.
    std::vector<Ref<RectTransform>> dirty;
    dirty.swap(dirtyLayouts_);
    for (auto& d : dirty)
      if (RectTransform* r = d.get()) candidates.push_back(r);
    if (candidates.empty()) break;

    // Several changed elements under one layout root, such as ten labels in a list, lead to a
    // single rebuild.
    std::vector<RectTransform*> roots;
    for (RectTransform* r : candidates) {
      RectTransform* root = &LayoutRebuilder::layoutRoot(*r);
      if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    candidates.clear();
    // A root inside another root's tree is laid out with it.
    auto inside = [&](RectTransform* r) {
      for (SceneObject* o = r->object().parent(); o; o = o->parent())
        for (RectTransform* other : roots)
          if (other != r && &other->object() == o) return true;
      return false;
    };
    std::vector<RectTransform*> top;
    for (RectTransform* r : roots)
      if (!inside(r)) top.push_back(r);
    for (RectTransform* r : top) {
      rebuilt = true;
      // A layout that throws is logged and the others still run. If the exception escaped,
      // updating_ would stay set and later update() calls would return at once.
      try {
        LayoutRebuilder::forceRebuildLayoutImmediate(*r);
      } catch (...) {
        logCurrentException("UI layout of '" + r->object().name() + "'");
      }
    }
  }
  // Marks left after the fourth round are dropped, so layouts that keep triggering each other do
  // not carry on into the next update.
  dirtyLayouts_.clear();
  if (!rebuilt) return;
  // What the rebuild did is the new normal.
  for (auto& c : controllers_)
    if (c.rect.get()) c.signature = c.controller->layoutSignature();
  markGeometryDirty();
}

namespace {

// Local-to-world as three columns and a translation, composed down the tree once per node.
struct Affine {
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, t{};
  Vec3 apply(Vec3 p) const { return x * p.x + y * p.y + z * p.z + t; }
  Vec3 applyVector(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  // The result applies `local` first and this transform second. If this one scales x by 2 and sits
  // at x = 10, a child at local x = 5 with scale 3 gets an x column of 6 and a translation of 20.
  Affine then(const Transform& local) const {
    Quat q = local.localRotation();
    Vec3 s = local.localScale();
    Vec3 cx{s.x, 0, 0}, cy{0, s.y, 0}, cz{0, 0, s.z};
    // Most of the cost is in the three rotations, so an unrotated node skips them.
    if (!(q == Quat::identity())) {
      cx = q.rotate(cx);
      cy = q.rotate(cy);
      cz = q.rotate(cz);
    }
    Affine out;
    out.x = applyVector(cx);
    out.y = applyVector(cy);
    out.z = applyVector(cz);
    // The position goes through apply(), which adds this transform's translation; the columns are
    // directions and must not get it.
    out.t = apply(local.localPosition());
    return out;
  }
};

// Parents are collected from the object upwards, then composed in reverse, because then() needs
// the parent's result first.
Affine worldOf(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object; o; o = o->parent()) chain.push_back(o);
  Affine a;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) a = a.then((*it)->transform());
  return a;
}

// Passed down by value, so what a node changes reaches its subtree but not its siblings.
struct WalkState {
  Affine world;
  float alpha = 1;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
};

Rect boundsOf(const std::array<Vec2, 4>& q) {
  float x0 = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), x1 = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
  float y0 = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), y1 = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
  return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give an empty result, not a negative size: x ranges 0 to 10 and 20
// to 30 give x = 20 and width 0.
Rect intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

struct Walker {
  std::vector<UiDrawItem>& items;
  Canvas* unit;
  Camera* camera;

  // The corners run around the rectangle in the order UiDrawItem::quad promises; hits() relies on
  // neighbours forming edges. Without a camera, world x and y already are screen pixels.
  std::array<Vec2, 4> project(const Affine& world, const Rect& r) const {
    Vec3 corners[4] = {{r.x, r.y, 0}, {r.x, r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.y, 0}};
    std::array<Vec2, 4> q;
    for (int i = 0; i < 4; ++i) {
      Vec3 w = world.apply(corners[i]);
      if (camera) {
        Vec3 s = camera->worldToScreenPoint(w);
        q[size_t(i)] = {s.x, s.y};
      } else {
        q[size_t(i)] = {w.x, w.y};
      }
    }
    return q;
  }

  void visit(SceneObject& o, WalkState s, bool isUnitRoot) {
    RectTransform* rt = RectTransform::of(o);
    // The unit root's own transform is already in the state that buildGeometry() passes in;
    // composing it here would apply it twice.
    if (!isUnitRoot) s.world = s.world.then(o.transform());
    if (rt) {
      // A nested canvas that sorts alone is walked as a unit of its own, so its subtree is left
      // out here or its graphics would be listed twice. The unit root is exempt, or the walk would
      // end at once.
      if (!isUnitRoot)
        if (Canvas* c = rt->canvasHere(); c && c->isActiveAndEnabled() && c->sortsAlone()) return;
      if (CanvasGroup* g = rt->canvasGroup()) {
        // Ignoring the parents replaces the inherited values instead of combining with them.
        if (g->ignoreParentGroups()) {
          s.alpha = g->alpha();
          s.blocks = g->blocksRaycasts();
        } else {
          s.alpha *= g->alpha();
          s.blocks = s.blocks && g->blocksRaycasts();
        }
      }
      Graphic* gr = rt->graphic();
      bool clips = rt->clipOwner() && rt->clipOwner()->isActiveAndEnabled();
      // A clipping element needs its screen rectangle even when it draws nothing itself.
      if ((gr && gr->isActiveAndEnabled()) || clips) {
        UiDrawItem item;
        item.quad = project(s.world, rt->rect());
        item.bounds = boundsOf(item.quad);
        if (clips) {
          // Nested clip areas can only shrink. This runs before the item is filled in, so a
          // clipping element's own graphic is clipped as well.
          s.clip = s.clipped ? intersect(s.clip, item.bounds) : item.bounds;
          s.clipped = true;
        }
        if (gr && gr->isActiveAndEnabled()) {
          item.graphic = gr;
          item.canvas = unit;
          item.clipped = s.clipped;
          item.clip = s.clip;
          const auto& q = item.quad;
          const float e = 1e-3f;
          // Edges within a thousandth of a pixel of straight count as aligned, which lets hits()
          // stop after the bounds test.
          item.axisAligned = std::fabs(q[0].x - q[1].x) < e && std::fabs(q[2].x - q[3].x) < e &&
                             std::fabs(q[0].y - q[3].y) < e && std::fabs(q[1].y - q[2].y) < e;
          // An element without area stays in the list but cannot be hit.
          item.hittable = gr->raycastTarget() && s.blocks && item.bounds.width > 0 && item.bounds.height > 0;
          item.groupAlpha = s.alpha;
          // Added before the children are visited, so a parent is drawn behind its children and
          // later siblings come in front of earlier ones.
          items.push_back(item);
        }
      }
    }
    for (size_t i = 0; i < o.childCount(); ++i) {
      SceneObject* child = o.child(i);
      if (child->activeSelf()) visit(*child, s, false);
    }
  }
};

}  // namespace

CanvasManager::CameraView CanvasManager::viewOf(Camera& camera) {
  // The values must follow the member order of CameraView, as they are matched by position.
  return {&camera,
          camera.orthographic(),
          camera.orthographicSize(),
          camera.fieldOfView(),
          camera.nearClipPlane(),
          camera.farClipPlane(),
          camera.depth(),
          camera.pixelRect()};
}

bool CanvasManager::geometryChanged() const {
  if (!built_ || builtVersion_ != RectTransform::geometryVersion()) return true;
  for (const auto& root : builtRoots_) {
    const SceneObject* r = root.get();
    // A root that has been destroyed counts as a change, because the list may still point at its
    // graphics.
    if (!r || r->changedSince(builtEpoch_)) return true;
  }
  for (const CameraView& view : builtViews_) {
    Camera* camera = view.camera.get();
    if (!camera || !(viewOf(*camera) == view)) return true;
  }
  return false;
}

void CanvasManager::ensureGeometry() {
  if (geometryChanged()) buildGeometry();
}

void CanvasManager::buildGeometry() {
  // The epoch is closed before the walk, so a change made while it runs counts as one made after.
  builtEpoch_ = app_.world().closeChangeEpoch();
  builtVersion_ = RectTransform::geometryVersion();
  builtRoots_.clear();
  builtViews_.clear();
  // Canvases and cameras often share a tree; listing its root once means geometryChanged() checks
  // it once.
  auto watchRoot = [this](SceneObject& object) {
    Ref<SceneObject> root(&object.root());
    if (std::find(builtRoots_.begin(), builtRoots_.end(), root) == builtRoots_.end())
      builtRoots_.push_back(root);
  };
  items_.clear();
  struct Unit {
    Canvas* canvas;
    int rank;
    float cameraDepth;
    int order;
    uint64_t serial;
  };
  std::vector<Unit> units;
  for (Canvas* c : canvases_) {
    if (!c->isActiveAndEnabled() || !c->sortsAlone()) continue;
    // Taken from the root canvas, so a nested canvas's own render mode and camera do not affect
    // its sorting.
    Camera* cam = c->rootCanvas()->eventCamera();
    // Rank 0 is a camera canvas, rank 1 an overlay. Units are sorted ascending into back-to-front
    // order, so a camera canvas with order 50 still lies behind an overlay with order 0.
    units.push_back({c, cam ? 0 : 1, cam ? cam->depth() : 0.f, c->sortingOrder(), c->enableSerial()});
    watchRoot(c->object());
    if (cam) {
      watchRoot(cam->object());
      CameraView view = viewOf(*cam);
      if (std::find(builtViews_.begin(), builtViews_.end(), view) == builtViews_.end())
        builtViews_.push_back(view);
    }
  }
  std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth < b.cameraDepth;
    if (a.order != b.order) return a.order < b.order;
    return a.serial < b.serial;
  });
  for (const Unit& u : units) {
    SceneObject& root = u.canvas->object();
    WalkState s;
    s.world = worldOf(root);
    // What the groups and scroll views above a nested canvas do still applies to it.
    if (SceneObject* p = root.parent()) {
      s.alpha = CanvasGroup::effectiveAlpha(*p);
      s.blocks = CanvasGroup::allowsRaycasts(*p);
      for (SceneObject* o = p; o; o = o->parent()) {
        RectTransform* r = RectTransform::of(*o);
        if (!r || !r->clipOwner() || !r->clipOwner()->isActiveAndEnabled()) continue;
        // Used for project() alone; it adds nothing to items_.
        Walker probe{items_, u.canvas, u.canvas->rootCanvas()->eventCamera()};
        Rect b = boundsOf(probe.project(worldOf(*o), r->rect()));
        s.clip = s.clipped ? intersect(s.clip, b) : b;
        s.clipped = true;
      }
    }
    Walker walker{items_, u.canvas, u.canvas->rootCanvas()->eventCamera()};
    walker.visit(root, s, true);
  }
  built_ = true;
}

bool CanvasManager::hits(const UiDrawItem& item, Vec2 p) const {
  if (!item.hittable || !item.bounds.contains(p)) return false;
  if (item.clipped && !item.clip.contains(p)) return false;
  if (item.axisAligned) return true;
  // Inside a convex quad: the point is on the same side of all four edges.
  bool positive = false, negative = false;
  // For a square from (0,0) to (10,10), the point (5,5) gives four negative cross products and is
  // inside. The point (15,5) gives -150 on the left edge and 50 on the right one, so it is
  // outside. A point exactly on an edge gives 0 there, which sets neither flag.
  for (int i = 0; i < 4; ++i) {
    Vec2 a = item.quad[size_t(i)], b = item.quad[size_t((i + 1) % 4)];
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross > 0) positive = true;
    if (cross < 0) negative = true;
  }
  return !(positive && negative);
}

// Does not run pending layouts, unlike drawList(); it tests the rectangles as they stand now.
void CanvasManager::raycastAll(Vec2 p, std::vector<UiRaycastHit>& out) {
  out.clear();
  ensureGeometry();
  // The decrement happens inside the test, so the unsigned index ends cleanly at 0 and an empty
  // list is never entered.
  for (size_t i = items_.size(); i-- > 0;) {
    const UiDrawItem& item = items_[i];
    if (!hits(item, p)) continue;
    out.push_back(
        {item.graphic, &item.graphic->object(), item.canvas, item.canvas->sortingOrder(), int(i), p});
  }
}

// `hit` is written only when the result is true; otherwise it keeps what the caller had in it.
bool CanvasManager::raycastTop(Vec2 p, UiRaycastHit& hit) {
  ensureGeometry();
  for (size_t i = items_.size(); i-- > 0;) {
    const UiDrawItem& item = items_[i];
    if (!hits(item, p)) continue;
    hit = {item.graphic, &item.graphic->object(), item.canvas, item.canvas->sortingOrder(), int(i), p};
    return true;
  }
  return false;
}

// Layout runs first, as it can move the rectangles the list is built from. The returned reference
// is to the manager's own list, which the next rebuild clears and refills, so pointers into it
// should not be kept.
const std::vector<UiDrawItem>& CanvasManager::drawList() {
  update();
  ensureGeometry();
  return items_;
}

}  // namespace engine
