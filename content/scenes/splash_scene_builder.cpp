// The scene "SplashScene": a header bar, and the difficulty pop-up above the splash MREC, which the ad
// stand-in shows at the bottom of the screen.
#include "content/scenes/splash_scene_builder.h"

#include <string>

#include "content/look.h"
#include "content/scenes/kept_managers.h"
#include "content/scenes/main_camera.h"
#include "content/templates/dim_when_disabled.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/template_ui.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "shell/constants/sc_static.h"
#include "shell/splash/splash_scene.h"

namespace gunsim {
namespace {

using engine::Color;
using namespace template_ui;

// Height of the header bar, the pop-up's height, and its centre measured from the top of the screen:
// half-way between the bar and the top of the splash MREC, which stands on the small banner (300 x 250
// dp over 50 dp at the bottom: 703 px over 141 px).
constexpr float kTopBarHeight = 200;
constexpr float kPopupHeight = 820;
constexpr float kPopupCentreFromTop = 638;
// The difficulty choices: their size, the first one's top and the step between them, from the top of
// the pop-up.
constexpr float kChoiceHeight = 120;
constexpr float kFirstChoiceTop = 160;
constexpr float kChoiceStep = 140;

using Handler = void (SplashScene::*)();

// Binds a button to a handler of the pop-up, as the editor binds them in the scene.
void Bind(engine::Button* button, SplashScene* popup, Handler handler) {
  const engine::Ref<SplashScene> target(popup);
  button->onClick().addPersistentListener([target, handler] {
    if (SplashScene* live = target.get()) (live->*handler)();
  });
}

// One difficulty button: its caption, its picture (not chosen at first) and its tick, hidden.
engine::Image* DifficultyButton(engine::SceneObject* panel, SplashScene* popup, const std::string& name,
                                const std::string& caption, float y, Handler handler) {
  engine::RectTransform* rect =
      Element(panel, name, {0.5f, 1}, {0.5f, 1}, {0, y}, {760, kChoiceHeight}, {0.5f, 1});
  engine::Image* picture =
      Picture(rect, Color::white(), shell_sprites::kChoiceOff, engine::ImageType::Sliced);
  Label(Element(&rect->object(), "Caption", {0, 0}, {1, 1}, {0, 6}, {0, 0}), caption, look::kTextButton,
        look::kInk);
  engine::RectTransform* tick =
      Element(&rect->object(), "Tick", {1, 0.5f}, {1, 0.5f}, {-70, 4}, {84, 84}, {0.5f, 0.5f});
  Picture(tick, Color::white(), shell_sprites::kTick)->setRaycastTarget(false);
  tick->object().setActive(false);
  popup->objTicks.push_back(&tick->object());
  Bind(PictureButton(rect, picture), popup, handler);
  return picture;
}

void BuildTopBar(engine::SceneObject* canvas, SplashScene* popup) {
  engine::RectTransform* top = Element(canvas, "Top", {0, 1}, {1, 1}, {0, 0}, {0, kTopBarHeight}, {0.5f, 1});
  Picture(top, look::kNavy);
  Label(Element(&top->object(), "Title", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "<b>Gun Simulator</b>",
        look::kTextTitle, look::kGold);
  engine::RectTransform* back =
      Element(&top->object(), "BtnBack", {0, 0.5f}, {0, 0.5f}, {look::kMargin + 50, 0}, {100, 100});
  popup->btnBack = PictureButton(back, Picture(back, Color::white(), shell_sprites::kClose));
  back->object().setActive(false);  // the pop-up goes on by itself; there is nothing to go back to
  popup->objTop = top;
}

void BuildPopup(engine::SceneObject* canvas, SplashScene* popup) {
  engine::Assets& assets = engine::app().assets();
  popup->listSpr = {assets.findSprite(shell_sprites::kChoiceOn),
                    assets.findSprite(shell_sprites::kChoiceOff)};

  engine::RectTransform* group = Stretch(canvas, "Content");
  popup->objHide = &group->object();

  engine::RectTransform* anchor =
      Element(&group->object(), "PopupAnchor", {0.5f, 1}, {0.5f, 1}, {0, -kPopupCentreFromTop}, {0, 0});
  popup->tr = &anchor->object();

  engine::RectTransform* panel = Element(&group->object(), "Popup", {0.5f, 1}, {0.5f, 1},
                                         {0, -kPopupCentreFromTop}, {look::kPanelWidth, kPopupHeight});
  Picture(panel, Color::white(), shell_sprites::kPanel, engine::ImageType::Sliced);
  popup->poup = &panel->object();
  popup->ObjAnim = &panel->object();
  engine::SceneObject* p = &panel->object();

  Label(Element(p, "Title", {0, 1}, {1, 1}, {0, -50}, {-80, 90}, {0.5f, 1}), "<b>Choose your difficulty</b>",
        look::kTextHead, look::kInk);
  popup->imgEasy = DifficultyButton(p, popup, "BtnEasy", "Easy", -kFirstChoiceTop, &SplashScene::ClickEasy);
  popup->imgHard =
      DifficultyButton(p, popup, "BtnHard", "Hard", -kFirstChoiceTop - kChoiceStep, &SplashScene::ClickHard);
  popup->imgSuperHard = DifficultyButton(p, popup, "BtnSuperHard", "Super hard",
                                         -kFirstChoiceTop - 2 * kChoiceStep, &SplashScene::ClickSupperHard);

  popup->txtTime = Label(Element(p, "TxtTime", {0, 1}, {1, 1}, {0, -585}, {-80, 60}, {0.5f, 1}), "",
                         look::kTextSmall, look::kInk);

  engine::RectTransform* save =
      Element(p, "BtnSave", {0.5f, 0}, {0.5f, 0}, {0, 40}, look::kButtonSize, {0.5f, 0});
  engine::Image* savePicture = Picture(save, look::kGo, shell_sprites::kButton, engine::ImageType::Sliced);
  Label(Stretch(&save->object(), "Label"), "<b>SAVE</b>", look::kTextButton, Color::white());
  popup->btnSave = PictureButton(save, savePicture);
  Bind(popup->btnSave.get(), popup, &SplashScene::OnSavelClick);
  auto* dim = save->object().addComponent<DimWhenDisabled>();
  dim->control = popup->btnSave;
  dim->picture = savePicture;
  popup->btn_save = &save->object();
  save->object().setActive(false);  // shown when 3 s are left
}

void BuildSplashScene(engine::Application& app) {
  EnsureKeptManagers(app);
  MakeMainCamera(look::kNight);

  engine::SceneObject* canvas = engine::createObject("SplashCanvas");
  engine::RectTransform::ensure(*canvas);
  canvas->addComponent<engine::Canvas>();
  canvas->addComponent<engine::CanvasScaler>();
  Picture(Stretch(canvas, "Background"), look::kNight);
  auto* popup = canvas->addComponent<SplashScene>();
  popup->DestroyWhenClosed = false;
  BuildPopup(canvas, popup);
  BuildTopBar(canvas, popup);
}

}  // namespace

void RegisterSplashScene(engine::Application& app) {
  app.scenes().registerScene(ScStatic::SPLASH_SCENE, BuildSplashScene);
}

}  // namespace gunsim
