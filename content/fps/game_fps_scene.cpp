// The mode-2 scene's objects and their editor-set fields.
#include "content/fps/game_fps_scene.h"

#include <memory>

#include "content/fps/fps_sprites.h"
#include "content/look.h"
#include "content/scenes/kept_managers.h"
#include "content/templates/setting_dialog_template.h"
#include "content/templates/template_ui.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/mode2/game_fps_manger.h"
#include "game/mode2/scope_fps.h"
#include "game/mode2/scope_view.h"
#include "game/mode2/ui_ingame_fps.h"
#include "shell/constants/sc_static.h"
#include "shell/menu/menu_manager.h"
#include "shell/screens/ui_setting.h"

namespace gunsim::fps {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using namespace template_ui;

constexpr float kEyeHeight = 1.6f;
constexpr float kFieldOfView = 70;
constexpr float kCanvasDistance = 1;
const Color kSky = Color::rgba8(0x3B, 0x47, 0x66);
const Color kFloor = Color::rgba8(0x6B, 0x73, 0x62);
const Color kLane = Color::rgba8(0x86, 0x8E, 0x7C);
const Color kWall = Color::rgba8(0x6A, 0x72, 0x7C);
const Color kBerm = Color::rgba8(0x7A, 0x6D, 0x5A);
const Color kBaffle = Color::rgba8(0x58, 0x60, 0x6C);

engine::SceneObject* Block(const char* name, engine::SceneObject* parent, Vec3 size, Vec3 position,
                           Color color) {
  engine::SceneObject* object = engine::createObject(name, parent);
  object->transform().setLocalPosition(position);
  auto* renderer = object->addComponent<engine::MeshRenderer>();
  renderer->setMesh(std::make_shared<engine::Mesh>(engine::Mesh::box(size)));
  renderer->setSharedMaterial(std::make_shared<engine::Material>(name, color));
  return object;
}

// A range down the camera's view: the floor with lane lines (from under the camera's feet, so none
// ends in sight), side walls, overhead baffles, a berm at the far end and three target boards at
// growing distances.
void BuildRange() {
  engine::SceneObject* range = engine::createObject("Range");
  Block("Floor", range, {12, 0.1f, 58}, {0, -0.05f, 29.5f}, kFloor);
  for (int lane = -2; lane <= 2; ++lane)
    Block("Lane", range, {0.05f, 0.02f, 57.5f}, {1.6f * float(lane), 0.01f, 29.25f}, kLane);
  Block("WallLeft", range, {0.4f, 3.2f, 58}, {-6.2f, 1.6f, 29.5f}, kWall);
  Block("WallRight", range, {0.4f, 3.2f, 58}, {6.2f, 1.6f, 29.5f}, kWall);
  Block("Berm", range, {12.8f, 4.5f, 1}, {0, 2.25f, 58}, kBerm);
  // Baffles across the top of the walls, as on a covered range: they frame the sky above the lanes,
  // nearer together towards the far end, and stop above the berm so it stays in sight.
  for (float z : {6.f, 15.f, 27.f, 41.f})
    Block("Baffle", range, {12.8f, 0.45f, 0.7f}, {0, 3.42f, z}, kBaffle);
  struct Board {
    float x, z;
  };
  for (Board b : {Board{-1.6f, 12}, Board{1.6f, 22}, Board{0, 34}}) {
    engine::SceneObject* stand = engine::createObject("Target", range);
    stand->transform().setLocalPosition({b.x, 0, b.z});
    Block("Post", stand, {0.08f, 1.2f, 0.08f}, {0, 0.6f, 0}, kWall);
    Block("Board", stand, {0.9f, 0.9f, 0.05f}, {0, 1.55f, 0}, look::kPaper);
    Block("Ring", stand, {0.56f, 0.56f, 0.06f}, {0, 1.55f, -0.01f}, look::kInk);
    Block("Bull", stand, {0.2f, 0.2f, 0.07f}, {0, 1.55f, -0.02f}, look::kStop);
  }
}

engine::SceneObject* BuildCamera(engine::Camera*& camera) {
  engine::SceneObject* object = engine::createObject(kCameraObject);
  object->setTag(engine::kMainCameraTag);
  object->transform().setPosition({0, kEyeHeight, 0});
  camera = object->addComponent<engine::Camera>();
  camera->setFieldOfView(kFieldOfView);
  camera->setNearClipPlane(0.02f);
  camera->setFarClipPlane(120);
  camera->setBackgroundColor(kSky);
  engine::createObject("GunParent", object);
  return object;
}

// A canvas drawn through the scene's camera, as the dialogs that open over it are, so that their
// sorting orders put the settings dialog in front.
engine::RectTransform* CameraCanvas(const char* name, int order, engine::Camera* camera) {
  engine::SceneObject* root = engine::createObject(name);
  engine::RectTransform::ensure(*root);
  root->addComponent<engine::CanvasScaler>();
  auto* canvas = root->addComponent<engine::Canvas>();
  canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(camera);
  canvas->setPlaneDistance(kCanvasDistance);
  canvas->setSortingOrder(order);
  return root->getComponent<engine::RectTransform>();
}

engine::CanvasGroup* ViewGroup(engine::RectTransform* canvas, const char* name) {
  engine::RectTransform* view = Stretch(&canvas->object(), name);
  auto* group = view->object().addComponent<engine::CanvasGroup>();
  group->setAlpha(0);
  group->setInteractable(false);
  group->setBlocksRaycasts(false);
  return group;
}

// The views over the scene while scoped, under the panel: the plain gun's dark-edged sight, and the
// scope's lens ring with black above and below it.
void BuildScopeViews(ScopeView& view, ScopeFps& scopes, engine::Camera* camera) {
  engine::RectTransform* canvas = CameraCanvas(kScopeCanvas, -1, camera);
  engine::CanvasGroup* sight = ViewGroup(canvas, "SightView");
  Picture(Stretch(&sight->object(), "Edge"), Color::white(), sprites::kSightView)->setRaycastTarget(false);
  engine::CanvasGroup* scope = ViewGroup(canvas, "ScopeView");
  Picture(Element(&scope->object(), "Lens", {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 1080}), Color::white(),
          sprites::kScopeLens)
      ->setRaycastTarget(false);
  Picture(Element(&scope->object(), "Above", {0, 0.5f}, {1, 1}, {0, 540}, {0, -540}, {0.5f, 0}),
          Color::black())
      ->setRaycastTarget(false);
  Picture(Element(&scope->object(), "Below", {0, 0}, {1, 0.5f}, {0, -540}, {0, -540}, {0.5f, 1}),
          Color::black())
      ->setRaycastTarget(false);
  view.sightView = sight;
  view.scopeView = scope;
  scopes.mg3Scope = &sight->object();
  scopes.awpScope = &scope->object();
}

engine::Button* RoundButton(engine::SceneObject* parent, const char* name, Vec2 anchor, Vec2 position,
                            float size, const char* sprite) {
  engine::RectTransform* rect = Element(parent, name, anchor, anchor, position, {size, size});
  return PictureButton(rect, Picture(rect, Color::white(), sprite));
}

void BuildPanel(UIIngameFps& panel, engine::RectTransform* canvas, engine::SceneObject*& crosshair) {
  engine::SceneObject* root = &canvas->object();
  const float m = look::kMargin;
  engine::RectTransform* cross = Element(root, "CenterPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
  Picture(cross, Color::white(), sprites::kCrosshair)->setRaycastTarget(false);
  crosshair = &cross->object();

  panel.btnBack = RoundButton(root, "BtnBack", {0, 1}, {m + 70, -m - 70}, 140, sprites::kBack);
  panel.btnSetting = RoundButton(root, "BtnSetting", {1, 1}, {-m - 70, -m - 70}, 140, sprites::kSetting);

  // The bottom row stands on the small banner's place (which holds its own gap), since the ads draw
  // the banner over the screen's bottom edge in every scene.
  const float bottom = look::kBannerPlace;

  // The counter: a brass round and the bullets left, bottom left.
  engine::RectTransform* ammo = Element(root, "Ammo", {0, 0}, {0, 0}, {m, bottom}, {300, 150}, {0, 0});
  Picture(ammo, look::kDim, "ui/panel", engine::ImageType::Sliced)->setRaycastTarget(false);
  Picture(Element(&ammo->object(), "Round", {0, 0.5f}, {0, 0.5f}, {70, 0}, {50, 100}), Color::white(),
          sprites::kRound)
      ->setRaycastTarget(false);
  panel.bulletNumberTxt = Label(Element(&ammo->object(), "BulletNumber", {0, 0}, {1, 1}, {60, 0}, {-140, 0}),
                                "0", look::kTextTitle, look::kGold, engine::TextAnchor::MiddleCenter);

  // Shoot big in the bottom right corner, which the gun leaves free, scope over it; reload on the
  // left above the counter.
  engine::RectTransform* shoot =
      Element(root, "BtnShoot", {1, 0}, {1, 0}, {-m - 160, bottom + 160}, {320, 320});
  panel.imageBtnShoot = Picture(shoot, Color::white(), sprites::kShoot);
  panel.btnShoot = PictureButton(shoot, panel.imageBtnShoot.get());
  panel.btnScope =
      RoundButton(root, "BtnScope", {1, 0}, {-m - 160, bottom + 440}, 200, sprites::kScopeButton);
  engine::Button* reload =
      RoundButton(root, "BtnReload", {0, 0}, {m + 110, bottom + 290}, 200, sprites::kReloadButton);
  // The panel binds no button to its reload; the scene does. The manager's reload leaves the counter
  // to the shot that called it, so a reload of the button's own shows the full magazine itself.
  engine::Ref<UIIngameFps> target(&panel);
  reload->onClick().addPersistentListener(&panel, [target] {
    UIIngameFps* p = target.get();
    if (!p) return;
    p->OnReload();
    if (GameFPSManger* manager = p->gameFPSManger.get()) p->OnChangeBulletNumberTxt(manager->bulletNumber);
  });
}

void BuildScene(engine::Application& app) {
  EnsureKeptManagers(app);
  BuildRange();
  engine::Camera* camera = nullptr;
  engine::SceneObject* cameraObject = BuildCamera(camera);

  auto* menus = engine::createObject("MenuManager")->addComponent<MenuManager>();
  menus->dialogPrefabs.push_back(PrefabRef::Of<UISetting>(kSettingDialogTemplate));

  engine::SceneObject* managerObject = engine::createObject(kManagerObject);
  auto* manager = managerObject->addComponent<GameFPSManger>();
  auto* scopes = managerObject->addComponent<ScopeFps>();
  auto* view = managerObject->addComponent<ScopeView>();
  view->manager = manager;
  view->camera = camera;
  view->normalFieldOfView = kFieldOfView;
  BuildScopeViews(*view, *scopes, camera);

  engine::RectTransform* canvas = CameraCanvas(kFpsCanvas, 0, camera);
  auto* panel = canvas->object().addComponent<UIIngameFps>();
  panel->gameFPSManger = manager;
  panel->shootSprite = app.assets().findSprite(sprites::kShoot);
  panel->reloadSprite = app.assets().findSprite(sprites::kReloadPicture);
  engine::SceneObject* crosshair = nullptr;
  BuildPanel(*panel, canvas, crosshair);

  manager->ingameFps = panel;
  manager->centerPoint = crosshair;
  manager->_camera = camera;
  manager->fpsGunTransform = cameraObject->findChild("GunParent");
}

}  // namespace

void RegisterGameFpsScene(engine::Application& app) {
  app.scenes().registerScene(ScStatic::MODE_FPS, [](engine::Application& a) { BuildScene(a); });
}

}  // namespace gunsim::fps
