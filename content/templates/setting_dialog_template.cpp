// The settings dialog's hierarchy and its editor-set fields.
#include "content/templates/setting_dialog_template.h"

#include <string>

#include "ads/native/ui_small_banner_helper.h"
#include "content/look.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/template_ui.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "shell/screens/ui_setting.h"

namespace gunsim {
namespace {

using engine::Color;
using namespace template_ui;

constexpr float kPanelHeight = 1000;
// The panel and a margin around it, in canvas units: as wide as the shell's portrait reference.
constexpr engine::Vec2 kSettingFitBox{1080, kPanelHeight + 200};

// One row: the setting's name on the left, its switch on the right.
engine::Button* SwitchRow(engine::SceneObject* panel, const std::string& name, const std::string& caption,
                          float y, const engine::Sprite* picture, engine::Ref<engine::Image>& image) {
  engine::RectTransform* row = Element(panel, name, {0, 1}, {1, 1}, {0, y}, {-120, 150}, {0.5f, 1});
  Label(Element(&row->object(), "Caption", {0, 0}, {0.6f, 1}, {0, 0}, {0, 0}), caption, look::kTextBody,
        look::kInk, engine::TextAnchor::MiddleLeft);
  engine::RectTransform* switchRect =
      Element(&row->object(), "Switch", {1, 0.5f}, {1, 0.5f}, {-120, 0}, {240, 120});
  engine::Image* switchImage = Picture(switchRect, Color::white());
  switchImage->setSprite(picture);
  switchImage->setPreserveAspect(true);
  image = switchImage;
  return PictureButton(switchRect, switchImage);
}

}  // namespace

engine::SceneObject* BuildSettingDialog(engine::Application& app) {
  engine::Assets& assets = app.assets();
  auto sprite = [&](const char* name) { return assets.findSprite(name); };

  engine::SceneObject* root = engine::createObject(kSettingDialogTemplate);
  engine::RectTransform::ensure(*root);
  root->addComponent<engine::Canvas>();
  // The whole panel, with a margin, stays on any screen held either way: the canvas is sized so that
  // this box fits the screen. On a portrait screen that is the screen's width, as for every other
  // screen of the shell; on a landscape one it is the height.
  auto* scaler = root->addComponent<engine::CanvasScaler>();
  scaler->setReferenceResolution(kSettingFitBox);
  scaler->setScreenMatchMode(engine::ScreenMatchMode::Expand);
  root->addComponent<engine::CanvasGroup>();
  auto* dialog = root->addComponent<UISetting>();
  // The dialog dims the whole screen: the small banner waits until it closes.
  root->addComponent<UISmallBannerHelper>();

  // The dim layer takes every tap that misses the panel, so nothing under the dialog reacts.
  Picture(Stretch(root, "Dim"), look::kDim);

  engine::RectTransform* panel =
      Element(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {look::kPanelWidth, kPanelHeight});
  Picture(panel, Color::white(), shell_sprites::kPanel, engine::ImageType::Sliced);
  dialog->ObjAnim = &panel->object();
  Label(Element(&panel->object(), "Title", {0, 1}, {1, 1}, {0, -50}, {-80, 120}, {0.5f, 1}),
        "<b>SETTINGS</b>", look::kTextTitle, look::kInk);

  dialog->hapticOn = sprite(shell_sprites::kHapticOn);
  dialog->hapticOff = sprite(shell_sprites::kHapticOff);
  dialog->effectOn = sprite(shell_sprites::kEffectOn);
  dialog->effectOff = sprite(shell_sprites::kEffectOff);
  dialog->flashOn = sprite(shell_sprites::kFlashOn);
  dialog->flashOff = sprite(shell_sprites::kFlashOff);
  // Every switch starts on (the record's first values); the dialog shows the record's own at its first frame.
  dialog->btnHaptic =
      SwitchRow(&panel->object(), "Haptic", "Haptic", -220, dialog->hapticOn, dialog->hapticImage);
  dialog->btnEffect =
      SwitchRow(&panel->object(), "Effect", "Effect", -400, dialog->effectOn, dialog->effectImage);
  dialog->btnFlash = SwitchRow(&panel->object(), "Flash", "Flash", -580, dialog->flashOn, dialog->flashImage);

  engine::RectTransform* close =
      Element(&panel->object(), "BtnClose", {0.5f, 0}, {0.5f, 0}, {0, 80}, look::kButtonSize, {0.5f, 0});
  engine::Image* closeImage =
      Picture(close, look::kAccent, shell_sprites::kButton, engine::ImageType::Sliced);
  Label(Stretch(&close->object(), "Label"), "CLOSE", look::kTextButton, Color::white());
  dialog->btnClose = PictureButton(close, closeImage);
  return root;
}

}  // namespace gunsim
