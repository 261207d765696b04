// The shell's template objects as a scene uses them: their pictures exist, the settings dialog opens
// from its template and works by taps, and the loading overlay shows over the screen and blocks taps.
#include <gtest/gtest.h>

#include <filesystem>

#include "ads/overlay/ads_loading.h"
#include "content/look.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/shell_templates.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/device/screen_service.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/storage/storage_handler.h"
#include "game/data/helper_manager.h"
#include "shell/constants/sc_static.h"
#include "shell/menu/menu_manager.h"
#include "shell/screens/ui_setting.h"
#include "tests/support/app_fixture.h"
#include "tests/support/ui_driver.h"

namespace {

using gunsim::AdsLoading;
using gunsim::UISetting;

// Opens the settings dialog and the loading overlay from the registered templates and works them
// by simulated taps, then reads back pictures, stored settings and screen positions. SetUp
// registers the templates and places a main camera. The dialog tests call AddManager before
// UISetting::Show, since the dialog lives under the manager's object, and wait with Advance for
// its pop-in and pop-out. ButtonBehind puts a click counter under the dialog or overlay, which
// tells whether a tap got through.
class ShellTemplatesTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    gunsim::RegisterShellTemplates(app());
    engine::SceneObject* cameraObject = engine::createObject("Main Camera");
    // ButtonBehind looks this camera up through Camera::main() when its canvas is to be drawn by
    // camera.
    cameraObject->setTag(engine::kMainCameraTag);
    cameraObject->addComponent<engine::Camera>();
  }

  gunsim::MenuManager* AddManager() {
    auto* manager = engine::createObject("MenuManager")->addComponent<gunsim::MenuManager>();
    // The settings dialog is the only one this manager is given; a test that opens another has to
    // add its template here.
    manager->dialogPrefabs = {gunsim::PrefabRef::Of<UISetting>("UISetting")};
    return manager;
  }

  // A button on a canvas of its own, covering the screen's middle, to see whether taps get through.
  // With `onCamera` its canvas is drawn through the main camera, as the game's screens are.
  engine::Button* ButtonBehind(int& clicks, bool onCamera = false) {
    engine::SceneObject* root = engine::createObject("Behind");
    engine::RectTransform::ensure(*root);
    auto* canvas = root->addComponent<engine::Canvas>();
    if (onCamera) {
      canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
      canvas->setWorldCamera(engine::Camera::main());
    }
    root->addComponent<engine::CanvasScaler>();
    engine::SceneObject* object = engine::createObject("Button", root);
    engine::RectTransform::ensure(*object)->setSizeDelta({600, 600});
    object->addComponent<engine::Image>();
    auto* button = object->addComponent<engine::Button>();
    // The listener keeps a reference to the caller's counter, so that variable must live as long
    // as the button can be tapped.
    button->onClick().addListener([&clicks] { ++clicks; });
    return button;
  }

  // A missing image or sprite gives "(none)", so a failed comparison prints two names instead of
  // following a null pointer.
  static std::string Picture(const engine::Ref<engine::Image>& image) {
    return image && image->sprite() ? image->sprite()->name : "(none)";
  }
};

TEST_F(ShellTemplatesTest, EveryPictureIsRegisteredWithItsSizeAndFile) {
  using namespace gunsim::shell_sprites;
  for (const char* name : {kPanel, kButton, kClose, kSpinner, kBar, kLoadingBreak1, kLoadingBreak2, kHapticOn,
                           kHapticOff, kEffectOn, kEffectOff, kFlashOn, kFlashOff}) {
    SCOPED_TRACE(name);
    const engine::Sprite* sprite = app().assets().findSprite(name);
    ASSERT_NE(sprite, nullptr);
    // A size of 1 fails as well as 0, so a picture registered without a real width and height is
    // noticed.
    EXPECT_GT(sprite->width, 1);
    EXPECT_GT(sprite->height, 1);
    // Finding the sprite by name says nothing about the disk, so the file itself is looked up
    // under the asset root.
    EXPECT_TRUE(std::filesystem::exists(app().assets().root() / sprite->file)) << sprite->file;
  }
  EXPECT_TRUE(app().assets().hasTemplate("UISetting"));
  EXPECT_TRUE(app().assets().hasTemplate("AdsLoading"));
}

TEST_F(ShellTemplatesTest, TheSettingsDialogOpensFromItsTemplateAndWorksByTaps) {
  AddManager();
  UISetting::Show();
  // Read with no frame stepped in between: Show has to create the dialog before it returns.
  UISetting* dialog = UISetting::Instance();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->ObjAnim);
  for (const engine::Sprite* sprite : {dialog->hapticOn, dialog->hapticOff, dialog->effectOn,
                                       dialog->effectOff, dialog->flashOn, dialog->flashOff})
    EXPECT_NE(sprite, nullptr);
  Advance(0.5);  // the pop-in is over

  testing_support::UiDriver ui(app());
  ASSERT_TRUE(ui.Tap("MenuManager/UISetting/Panel/Flash/Switch"));
  // The switch starts on, so one tap turns it off; the data and the picture must change together.
  EXPECT_FALSE(gunsim::HelperManager::DataPlayer().isFlash);
  EXPECT_EQ(Picture(dialog->flashImage), gunsim::shell_sprites::kFlashOff);
  ASSERT_TRUE(ui.Tap("MenuManager/UISetting/Panel/Haptic/Switch"));
  EXPECT_FALSE(gunsim::HelperManager::DataPlayer().isHaptic);
  // Two of the three switches were tapped; the third has to keep its value, which would catch a
  // button wired to the wrong setting.
  EXPECT_TRUE(gunsim::HelperManager::DataPlayer().isEffect);

  ASSERT_TRUE(ui.Tap("MenuManager/UISetting/Panel/BtnClose"));
  // Loaded through a new handler right after the close tap, without waiting for the pop-out: both
  // changes must be in storage by then, not only in the live player data.
  auto stored = gunsim::StorageHandler().LoadData<gunsim::DataPlayer>(gunsim::ScStatic::PLAYERDATA);
  EXPECT_FALSE(stored.isFlash);
  EXPECT_FALSE(stored.isHaptic);
  Advance(0.5);
  // The instance is gone only once the pop-out has ended, hence the half second above.
  EXPECT_EQ(UISetting::Instance(), nullptr);
}

TEST_F(ShellTemplatesTest, TheSettingsPanelFitsEveryScreenHeldEitherWay) {
  struct Case {
    int portraitWidth, portraitHeight;
    engine::ScreenOrientation held;
    float panelWidth;  // on screen; 0 where it only has to fit
  };
  // The expected width follows the screen's width and not its height: at 720 it is two thirds of
  // that at 1080, and at 1080x2400 the same as at 1080x1920.
  const Case cases[] = {
      {1080, 1920, engine::ScreenOrientation::Portrait, gunsim::look::kPanelWidth},
      {720, 1280, engine::ScreenOrientation::Portrait, gunsim::look::kPanelWidth * 720 / 1080},
      {1080, 2400, engine::ScreenOrientation::Portrait, gunsim::look::kPanelWidth},
      {1536, 2048, engine::ScreenOrientation::Portrait, 0},
      {1080, 1920, engine::ScreenOrientation::LandscapeLeft, 0},
      {1080, 2400, engine::ScreenOrientation::LandscapeLeft, 0},
      {1536, 2048, engine::ScreenOrientation::LandscapeLeft, 0},
  };
  AddManager();
  engine::ScreenService& screen = engine::ScreenService::current();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.portraitWidth) + "x" + std::to_string(c.portraitHeight) +
                 (c.held == engine::ScreenOrientation::Portrait ? " portrait" : " landscape"));
    // The size is given as for portrait in the landscape cases too; the turn comes after it, and
    // the limits below use the width and height the screen then reports.
    screen.setPortraitSize(c.portraitWidth, c.portraitHeight);
    screen.turnDevice(c.held);
    UISetting::Show();
    Advance(0.5);  // the pop-in is over
    engine::SceneObject* panel = app().world().find("MenuManager/UISetting/Panel");
    ASSERT_NE(panel, nullptr);
    // Brings the layout up to date, so that the corners read next belong to this case's screen.
    engine::CanvasManager::find()->forceUpdateCanvases();
    const engine::RectTransform* rect = engine::RectTransform::of(*panel);
    const engine::Camera* camera = engine::RectTransformUtility::eventCameraFor(*rect);
    const auto corners = rect->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, which is enough to bound the panel. Taking the
    // smaller and larger of each coordinate below makes the check independent of which corner is
    // lower.
    const engine::Vec2 low = engine::RectTransformUtility::worldToScreenPoint(camera, corners[0]);
    const engine::Vec2 high = engine::RectTransformUtility::worldToScreenPoint(camera, corners[2]);
    EXPECT_GE(std::min(low.x, high.x), 0);
    EXPECT_GE(std::min(low.y, high.y), 0);
    EXPECT_LE(std::max(low.x, high.x), float(screen.width()));
    EXPECT_LE(std::max(low.y, high.y), float(screen.height()));
    if (c.panelWidth > 0) {
      EXPECT_NEAR(std::abs(high.x - low.x), c.panelWidth, 1);
    }
    UISetting::Close();
    Advance(0.5);
    // The next case needs a dialog built for its own screen, so the test stops here if the old one
    // is still around.
    ASSERT_EQ(UISetting::Instance(), nullptr);
  }
}

TEST_F(ShellTemplatesTest, TheSettingsDialogKeepsTapsFromWhatIsUnderIt) {
  int clicks = 0;
  ButtonBehind(clicks, /*onCamera=*/true);
  AddManager();
  UISetting::Show();
  Advance(0.5);
  testing_support::UiDriver ui(app());
  ui.TapAt(engine::Vec2{540, 60});  // on the dim layer, outside the panel
  // Tap reports success even when something above takes the press, so only the click count shows
  // whether the button was reached.
  ASSERT_TRUE(ui.Tap("Behind/Button"));
  EXPECT_EQ(clicks, 0);
  // The tap on the dim layer must not close the dialog either.
  EXPECT_NE(UISetting::Instance(), nullptr);
}

TEST_F(ShellTemplatesTest, TheLoadingOverlayShowsItsPartsAndBlocksTapsWhileShown) {
  int clicks = 0;
  ButtonBehind(clicks);
  engine::SceneObject* object = engine::instantiate("AdsLoading");
  ASSERT_NE(object, nullptr);
  // The instance is set during instantiate itself, while the content is still hidden; no frame has
  // to pass first.
  AdsLoading* overlay = AdsLoading::instance.get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->content->activeSelf());
  EXPECT_EQ(overlay->message->text(), AdsLoading::kDefaultMessage)
      << "the settings step put the first message";

  testing_support::UiDriver ui(app());
  ASSERT_TRUE(ui.Tap("Behind/Button"));
  EXPECT_EQ(clicks, 1) << "a hidden overlay lets taps through";

  // The 3 is the showing time in seconds, which the 3.5 s wait further down outlasts.
  AdsLoading::ShowLoading("Time to break!", 3, true, true);
  EXPECT_TRUE(overlay->content->activeSelf());
  EXPECT_TRUE(overlay->loadingObject->activeSelf());
  EXPECT_EQ(Picture(overlay->loadingImage), gunsim::shell_sprites::kLoadingBreak1);
  EXPECT_FLOAT_EQ(overlay->aspectRatioFitter->aspectRatio(), 1.5f);
  EXPECT_EQ(overlay->message->text(), "Time to break!");
  ASSERT_TRUE(ui.Tap("Behind/Button"));
  EXPECT_EQ(clicks, 1) << "the shown overlay covers the screen";

  // A second call while the overlay is still up moves on to the other picture.
  AdsLoading::ShowLoading("", 3, true, true);
  EXPECT_EQ(Picture(overlay->loadingImage), gunsim::shell_sprites::kLoadingBreak2);
  Advance(3.5);
  EXPECT_FALSE(overlay->content->activeSelf());
  EXPECT_FLOAT_EQ(overlay->precent(), 0.f);
  ASSERT_TRUE(ui.Tap("Behind/Button"));
  // Exactly 2 means the tap on the covered button was dropped and not delivered late once the
  // overlay had gone.
  EXPECT_EQ(clicks, 2);
}

}  // namespace
