// The UI's per-application hub: the enabled canvases, the pending layout rebuilds, the font metrics,
// and the flat list of UI graphics in drawing order that hit tests and drawing read.
//
// Twice a frame (at FramePhase::Input, before pointer events, and at FramePhase::Tweens, after the
// per-frame calls and routines) root canvases are placed over the screen and pending layouts are
// rebuilt; forceUpdateCanvases() does the same at once and rebuilds every layout. The graphics list is
// rebuilt when it is read after a change: of a UI element (markGeometryDirty), of anything in the
// trees of the canvases or their cameras (the scene tree's change epochs), or of a camera's view. An
// unchanged scene keeps its list from frame to frame, and a hit test always sees the current
// rectangles.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/font_metrics.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class RectTransform;
class SceneObject;
class ILayoutController;

// One graphic as drawn: its screen quad, clip rectangle and the opacity of its canvas groups.
struct UiDrawItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the canvas that sorts it
  std::array<Vec2, 4> quad;  // screen pixels: bottom-left, top-left, top-right, bottom-right
  Rect bounds;               // the quad's bounding box
  Rect clip;                 // screen rectangle it is clipped to (when `clipped`)
  bool clipped = false;
  bool axisAligned = true;
  bool hittable = false;  // a raycast target whose groups let hits through
  float groupAlpha = 1;   // product of the canvas groups' alpha above it
};

struct UiRaycastHit {
  Graphic* graphic = nullptr;
  SceneObject* object = nullptr;
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
  int depth = 0;  // position in drawing order; higher is in front
  Vec2 screenPosition;
};

class CanvasManager : public Service {
 public:
  // Rank of its frame work (phase 7, last: lays out what the phase moved).
  static constexpr int kPhaseRank = 900;
  explicit CanvasManager(Application& app);
  ~CanvasManager() override;

  // The running application's manager, or null when no application runs.
  static CanvasManager* find();
  // Something changed that the graphics list must reflect.
  static void markGeometryDirty();

  void registerCanvas(Canvas* canvas);
  void unregisterCanvas(Canvas* canvas);
  // Enabled canvases in the order they were enabled.
  const std::vector<Canvas*>& canvases() const { return canvases_; }

  // Layout controllers (groups and fitters) register while enabled, so changes under them are noticed.
  void registerLayoutController(ILayoutController* controller, RectTransform* rect);
  void unregisterLayoutController(ILayoutController* controller);
  // The layout around `rect` is rebuilt at the next update.
  void markLayoutDirty(RectTransform* rect);

  // Places the root canvases and rebuilds pending layouts.
  void update();
  // Places every canvas and rebuilds every layout now.
  void forceUpdateCanvases();

  // Every UI graphic under the screen point whose groups let hits through, front-most first.
  void raycastAll(Vec2 screenPoint, std::vector<UiRaycastHit>& hits);
  // The front-most one, if any.
  bool raycastTop(Vec2 screenPoint, UiRaycastHit& hit);
  // Graphics in drawing order (back to front), brought up to date.
  const std::vector<UiDrawItem>& drawList();

  FontMetrics& fontMetrics() const { return *fontMetrics_; }
  void setFontMetrics(std::shared_ptr<FontMetrics> metrics);

 private:
  struct Controller {
    ILayoutController* controller;
    Ref<RectTransform> rect;
    uint64_t signature;
  };
  void ensureGeometry();
  // Whether anything the graphics list was built from has changed since.
  bool geometryChanged() const;
  void buildGeometry();
  void placeCanvases();
  void rebuildLayouts(bool all);
  bool hits(const UiDrawItem& item, Vec2 p) const;

  Application& app_;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> placing_;
  bool placingNow_ = false;
  std::vector<Controller> controllers_;
  std::vector<Ref<RectTransform>> dirtyLayouts_;
  std::vector<UiDrawItem> items_;
  std::shared_ptr<FontMetrics> fontMetrics_;
  // What the graphics list was built from: the UI's geometry version, the scene tree's change epoch,
  // the roots of the trees that hold the canvases and their cameras, and each camera's view.
  struct CameraView {
    Ref<Camera> camera;
    bool orthographic;
    float size, fieldOfView, nearPlane, farPlane, depth;
    Rect pixelRect;
    bool operator==(const CameraView&) const = default;
  };
  static CameraView viewOf(Camera& camera);
  bool built_ = false;
  uint64_t builtVersion_ = 0;
  uint64_t builtEpoch_ = 0;
  std::vector<Ref<SceneObject>> builtRoots_;
  std::vector<CameraView> builtViews_;
  bool updating_ = false;
};

}  // namespace engine
