// The native-ads screen: its canvas, its buttons and the controller that starts the native slots.
#include "content/scenes/native_ads_scene.h"

#include <functional>
#include <string>

#include "ads/manager/ads_manager.h"
#include "ads/native/game_native_handle.h"
#include "ads/native/ui_mrec_default_helper.h"
#include "ads/native/ui_small_banner_helper.h"
#include "content/look.h"
#include "content/scenes/kept_managers.h"
#include "content/templates/native_banner_place.h"
#include "content/templates/native_panel_templates.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/template_ui.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace gunsim {
namespace {

using engine::Color;
using namespace template_ui;

// Wires the screen's buttons (the kept managers start the native slots). The screen asks for
// interstitials on demand, so it lifts their pacing.
class NativeAdsScreen : public engine::Component {
 public:
  // Filled in by BuildNativeAdsScene after the component is added. The button actions read it only
  // when tapped, and an empty reference makes SetMrecScreen do nothing.
  engine::Ref<engine::SceneObject> mrecScreen;

  void onStart() override {
    // The manager is looked up on each tap and not captured, so a tap while there is none does
    // nothing.
    Wire("NativeAdsCanvas/InterstitialButton", [] {
      if (AdsManager* ads = AdsManager::Instance())
        ads->ShowInterstitial([](bool shown) {
          engine::logInfo(shown ? "NativeAds: interstitial shown" : "NativeAds: no interstitial");
        });
    });
    Wire("NativeAdsCanvas/CollabButton", [] {
      if (GameNativeHandle* slots = GameNativeHandle::instance.get()) slots->_DelayShowCollab();
    });
    Wire("NativeAdsCanvas/MrecButton", [this] { SetMrecScreen(true); });
    Wire("NativeAdsCanvas/MrecScreen/Panel/BackButton", [this] { SetMrecScreen(false); });
    if (AdsManager* ads = AdsManager::Instance()) {
      // The manager is shared and kept across scene loads, so the zero delay stays in force after
      // this screen has gone, until other code sets it.
      ads->InterstitialShowingDelay = 0;
      ads->ResetInterstitialDelayTime();
    }
  }

 private:
  // Looks the button up by its full path, so the names given in the builders below must match
  // these strings. A missing object or button is passed over in silence: the control then shows
  // but has no action.
  void Wire(const char* path, std::function<void()> action) {
    engine::SceneObject* object = engine::find(path);
    if (auto* button = object ? object->getComponent<engine::Button>() : nullptr)
      button->onClick().addListener(this, std::move(action));
  }
  void SetMrecScreen(bool open) {
    if (engine::SceneObject* screen = mrecScreen.get()) screen->setActive(open);
  }
};

// The name becomes the last part of the path that Wire looks up. The y is measured from the
// parent's top edge and goes down as it gets more negative: the menu's -500, -670 and -840 put its
// buttons 170 units apart.
engine::Button* MenuButton(engine::SceneObject* parent, const std::string& name, const std::string& caption,
                           float y, Color color) {
  engine::RectTransform* rect =
      Element(parent, name, {0.5f, 1}, {0.5f, 1}, {0, y}, {look::kButtonSize.x + 180, look::kButtonSize.y});
  engine::Image* face = Picture(rect, color, shell_sprites::kButton, engine::ImageType::Sliced);
  Label(Stretch(&rect->object(), "Label"), caption, look::kTextButton, Color::white());
  return PictureButton(rect, face);
}

// A dialog screen of the kind that carries the default MREC in place of the small banner. Like the
// game's dialogs it stands in front of the native slots.
engine::SceneObject* BuildMrecScreen(engine::SceneObject* canvas) {
  engine::RectTransform* screen = Stretch(canvas, "MrecScreen");
  auto* front = screen->object().addComponent<engine::Canvas>();
  // This canvas is nested in the scene's canvas, so it must override the sorting for its own
  // order, one above the slots', to count.
  front->setOverrideSorting(true);
  front->setSortingOrder(kNativeSlotsSortingOrder + 1);
  // The dimming picture covers the whole screen and stays a raycast target, so taps beside the
  // panel do not reach the menu buttons behind it.
  Picture(screen, look::kDim);
  // Hung by its top edge 260 units below the screen's top and 760 high, the panel ends at 1020,
  // which leaves the space below it for the medium rectangle.
  engine::RectTransform* panel = Element(&screen->object(), "Panel", {0.5f, 1}, {0.5f, 1}, {0, -260},
                                         {look::kPanelWidth, 760}, {0.5f, 1});
  Picture(panel, look::kPaper, shell_sprites::kPanel, engine::ImageType::Sliced);
  Label(Element(&panel->object(), "Title", {0, 1}, {1, 1}, {0, -60}, {-80, 100}, {0.5f, 1}),
        "<b>LEVEL CLEAR</b>", look::kTextTitle, look::kInk);
  Label(Element(&panel->object(), "Message", {0, 1}, {1, 1}, {0, -200}, {-120, 220}, {0.5f, 1}),
        "A dialog screen: the medium rectangle shows below it while it is open, and the small banner waits.",
        look::kTextSmall, look::kInk);
  MenuButton(&panel->object(), "BackButton", "Back", -520, look::kAccent);
  // Both helpers sit on the screen object itself, so SetMrecScreen switches them on and off
  // together with the dialog.
  screen->object().addComponent<UIMrecDefaultHelper>();
  screen->object().addComponent<UISmallBannerHelper>();
  screen->object().setActive(false);
  return &screen->object();
}

void BuildNativeAdsScene(engine::Application& app) {
  // Comes first because the buttons work through these managers. The result is ignored: null only
  // means that the managers were already there.
  EnsureKeptManagers(app);

  engine::SceneObject* cameraObject = engine::createObject("Main Camera");
  cameraObject->setTag(engine::kMainCameraTag);
  cameraObject->addComponent<engine::Camera>()->setBackgroundColor(look::kNight);

  engine::SceneObject* canvas = engine::createObject("NativeAdsCanvas");
  engine::RectTransform::ensure(*canvas);
  canvas->addComponent<engine::Canvas>();
  canvas->addComponent<engine::CanvasScaler>();
  canvas->addComponent<NativeBannerPlace>();
  // Made before the other children of the canvas, so that they are drawn over it.
  Picture(Stretch(canvas, "Background"), look::kNight);
  engine::RectTransform* header = Element(canvas, "Header", {0, 1}, {1, 1}, {0, 0}, {0, 200}, {0.5f, 1});
  Picture(header, look::kNavy);
  Label(Stretch(&header->object(), "Title"), "<b>Native ads</b>", look::kTextTitle, Color::white());
  // Starts 40 units below the 200-high header and ends at 440, above the first menu button at
  // -500.
  Label(Element(canvas, "Intro", {0, 1}, {1, 1}, {0, -240}, {-2 * look::kMargin, 200}, {0.5f, 1}),
        "The game's own panels, filled by native ads. The native banner stands above the small banner.",
        look::kTextSmall, look::kMist);
  MenuButton(canvas, "InterstitialButton", "Interstitial", -500, look::kAccent);
  MenuButton(canvas, "CollabButton", "Collab native", -670, look::kGo);
  MenuButton(canvas, "MrecButton", "MREC screen", -840, look::kNavy);
  engine::SceneObject* mrecScreen = BuildMrecScreen(canvas);

  // The controller has a root object of its own, outside the canvas, which is why its paths start
  // at NativeAdsCanvas.
  auto* screen = engine::createObject("NativeAdsScreen")->addComponent<NativeAdsScreen>();
  screen->mrecScreen = mrecScreen;
}

}  // namespace

// Only records the builder under the scene's name; nothing is created until that scene is loaded.
void RegisterNativeAdsScene(engine::Application& app) {
  app.scenes().registerScene(kNativeAdsSceneName, BuildNativeAdsScene);
}

}  // namespace gunsim
