// The demo scene's objects and the controller that wires its controls.
#include "app/demo_scene.h"

#include <string>

#include "ads/manager/ads_manager.h"
#include "content/scenes/kept_managers.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_factory.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace gunsim_app {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

const Color kBackground = Color::rgba8(27, 34, 56);
const Color kAccent = Color::rgba8(60, 141, 255);

// Where the two anchors differ on an axis, size is added to the span between them, so 0 fills it
// and -240 leaves it 240 shorter. Where they coincide, size is the element's own extent. Position
// is the offset of the pivot from the anchors.
engine::RectTransform* element(engine::SceneObject* parent, const std::string& name, Vec2 anchorMin,
                               Vec2 anchorMax, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
  auto* o = engine::createObject(name, parent);
  auto* r = o->addComponent<engine::RectTransform>();
  r->setAnchors(anchorMin, anchorMax);
  r->setPivot(pivot);
  r->setSizeDelta(size);
  r->setAnchoredPosition(position);
  return r;
}

engine::RectTransform* stretch(engine::SceneObject* parent, const std::string& name) {
  return element(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Image* image(engine::RectTransform* r, Color color, const char* sprite = nullptr,
                     engine::ImageType type = engine::ImageType::Simple) {
  auto* img = r->object().addComponent<engine::Image>();
  img->setColor(color);
  // The sprite is looked up by name, so registerSprites must have run before. Without a name the
  // image is a plain rectangle of the colour.
  if (sprite) img->setSprite(engine::app().assets().findSprite(sprite));
  img->setType(type);
  return img;
}

engine::Text* label(engine::RectTransform* r, const std::string& text, int size, Color color,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
  auto* t = r->object().addComponent<engine::Text>();
  t->setText(text);
  t->setFontSize(size);
  t->setColor(color);
  t->setAlignment(anchor);
  // Labels lie over the controls they describe; left as a raycast target, the text would take the
  // pointer in place of the image beneath it.
  t->setRaycastTarget(false);
  return t;
}

engine::Button* button(engine::SceneObject* parent, const std::string& name, Vec2 position, Vec2 size,
                       const std::string& text, Color color) {
  // Anchored to the parent's top centre, so y counts down from the top as a negative number.
  // TapButton at -770 with a height of 130 reaches from 705 to 835 below the top edge.
  auto* r = element(parent, name, {0.5f, 1}, {0.5f, 1}, position, size);
  // The image comes first because the button needs it as its target graphic.
  auto* img = image(r, color, "demo/button", engine::ImageType::Sliced);
  auto* b = r->object().addComponent<engine::Button>();
  b->setTargetGraphic(img);
  label(stretch(&r->object(), "Label"), text, 44, Color::white());
  return b;
}

// Wires the demo's controls at its first frame and runs the dialog's animations.
class DemoController : public engine::Component {
 public:
  // The paths repeat the names given in buildCanvas, so a rename there must be made here too. A
  // control that isn't found is left unwired. The dialog is already inactive at this point, so
  // these lookups depend on engine::find reaching inactive objects.
  void onStart() override {
    counter_ = find<engine::Text>("DemoCanvas/Counter");
    volume_ = find<engine::Text>("DemoCanvas/VolumeLabel");
    dialog_ = engine::find("DemoCanvas/Dialog");
    if (auto* b = find<engine::Button>("DemoCanvas/TapButton"))
      b->onClick().addListener(this, [this] { tapped(); });
    if (auto* b = find<engine::Button>("DemoCanvas/DialogButton"))
      b->onClick().addListener(this, [this] { openDialog(); });
    if (auto* b = find<engine::Button>("DemoCanvas/Dialog/Panel/CloseButton"))
      b->onClick().addListener(this, [this] { closeDialog(); });
    if (auto* b = find<engine::Button>("DemoCanvas/AdButton"))
      b->onClick().addListener(this, [this] { showAd(); });
    if (auto* s = find<engine::Slider>("DemoCanvas/VolumeSlider"))
      s->onValueChanged().addListener(this, [this](float v) { volumeChanged(v); });
  }

 private:
  // Inside the class this name hides engine::find, which is why calls for a plain object are
  // written with the namespace.
  template <class T>
  T* find(const char* path) {
    engine::SceneObject* o = engine::find(path);
    return o ? o->getComponent<T>() : nullptr;
  }

  void tapped() {
    ++taps_;
    // The count and the log line go on even if the label is gone.
    if (counter_) counter_->setText("Taps: " + std::to_string(taps_));
    engine::logInfo("Demo: tapped " + std::to_string(taps_));
  }

  void volumeChanged(float value) {
    // Adding 0.5 before the cast rounds a value that isn't negative to the nearest percent: 0.456
    // becomes 46.1 and shows as 46%.
    if (volume_) volume_->setText("Volume: " + std::to_string(int(value * 100 + 0.5f)) + "%");
  }

  void openDialog() {
    engine::SceneObject* dialog = dialog_.get();
    // The dialog stays active until its closing tween completes, so a request to open it during
    // that time is ignored as well.
    if (!dialog || dialog->activeSelf()) return;
    dialog->setActive(true);
    engine::SceneObject* panel = dialog->findChild("Panel");
    if (!panel) return;
    // The panel grows from a fifth of its size, overshooting a little, while the veil fades in.
    engine::tweens().kill(panel->transform());
    // The start scale is set explicitly because the panel is at full size before the first
    // opening, and only later openings find it at the 0.2 that closing left.
    panel->transform().setLocalScale({0.2f, 0.2f, 1});
    engine::tweenLocalScale(panel->transform(), {1, 1, 1}, 0.35)
        .setEase(engine::Ease::OutBack)
        .setUnscaledTime();
    if (auto* group = dialog->getComponent<engine::CanvasGroup>()) {
      // The tween outlives this call, so its callback holds a Ref and checks it at every step
      // instead of keeping the raw pointer.
      engine::Ref<engine::CanvasGroup> g = group;
      // Alpha drops to 0 at once, so the dialog isn't shown at its old alpha before the tween's
      // first step.
      group->setAlpha(0);
      engine::tweenNumber(0, 1, 0.25,
                          [g](float a) {
                            if (auto* live = g.get()) live->setAlpha(a);
                          })
          .setTarget(*group)
          .setUnscaledTime();
    }
    engine::logInfo("Demo: dialog opened");
  }

  void closeDialog() {
    engine::SceneObject* dialog = dialog_.get();
    if (!dialog || !dialog->activeSelf()) return;
    engine::SceneObject* panel = dialog->findChild("Panel");
    // The dialog may be destroyed during the 0.2 s of the tween; the Ref lets the completion
    // callback notice that.
    engine::Ref<engine::SceneObject> target = dialog;
    // With no panel there is no tween whose completion could hide the dialog, so it is hidden
    // here.
    if (!panel) {
      dialog->setActive(false);
      return;
    }
    // An opening tween may still be running, since it lasts 0.35 s. Left alive, it would write the
    // same scale as the shrinking one.
    engine::tweens().kill(panel->transform());
    // Only the panel is animated on closing. The veil keeps its alpha until the dialog is
    // deactivated on completion, and the next opening starts it from 0 again.
    engine::tweenLocalScale(panel->transform(), {0.2f, 0.2f, 1}, 0.2)
        .setEase(engine::Ease::InBack)
        .setUnscaledTime()
        .onComplete([target] {
          if (auto* d = target.get()) d->setActive(false);
          engine::logInfo("Demo: dialog closed");
        });
  }

  void showAd() {
    // The ads manager and its provider answer on the main thread, after a tea break when no ad is
    // loaded yet; the stand-in's screens show the ad.
    gunsim::AdsManager* ads = gunsim::AdsManager::Instance();
    if (!ads) return;
    engine::logInfo("Demo: asking for a rewarded video");
    // The answer can arrive after the scene and this controller are gone, so the callback captures
    // a Ref and stays silent once it is empty.
    engine::Ref<DemoController> self = this;
    ads->ShowRewardBasedVideo([self](bool rewarded) {
      if (self) engine::logInfo(rewarded ? "Demo: reward earned" : "Demo: no reward");
    });
  }

  int taps_ = 0;
  engine::Ref<engine::Text> counter_;
  engine::Ref<engine::Text> volume_;
  engine::Ref<engine::SceneObject> dialog_;
};

void registerSprites(engine::Assets& assets) {
  struct S {
    const char* name;
    int w, h;
    const char* file;
    float border;
  };
  // A border is given to the two sprites drawn as Sliced. The 96-pixel button with borders of 32
  // keeps a middle of 32 to stretch, and the 128-pixel panel with borders of 40 keeps 48. The
  // others have 0.
  const S sprites[] = {{"demo/logo", 256, 256, "demo/logo.svg", 0},
                       {"demo/button", 96, 96, "demo/button.svg", 32},
                       {"demo/panel", 128, 128, "demo/panel.svg", 40},
                       {"demo/star", 200, 200, "demo/star.svg", 0},
                       {"demo/handle", 96, 96, "demo/handle.svg", 0}};
  for (const S& s : sprites) {
    engine::Sprite sprite{s.name, s.w, s.h, s.file};
    // The one number in the table is applied to every side of the sprite.
    for (float& b : sprite.border) b = s.border;
    assets.registerSprite(sprite);
  }
}

void buildWorld() {
  auto* cameraObject = engine::createObject("Main Camera");
  cameraObject->setTag(engine::kMainCameraTag);
  // The cube and the star stand at z = 0, so the camera has to be set back from their plane to see
  // them.
  cameraObject->transform().setPosition({0, 0, -10});
  auto* camera = cameraObject->addComponent<engine::Camera>();
  camera->setBackgroundColor(kBackground);

  auto* cube = engine::createObject("Cube");
  cube->transform().setPosition({1.6f, 3.1f, 0});
  cube->transform().setEulerAngles({25, 35, 0});
  auto* renderer = cube->addComponent<engine::MeshRenderer>();
  renderer->setMesh(std::make_shared<engine::Mesh>(engine::Mesh::box({1.3f, 1.3f, 1.3f})));
  renderer->setSharedMaterial(std::make_shared<engine::Material>("Demo-Orange", Color::rgba8(242, 140, 52)));

  auto* star = engine::createObject("Star");
  star->transform().setPosition({-1.6f, 3.1f, 0});
  star->transform().setEulerAngles({0, 0, 12});
  star->addComponent<engine::SpriteRenderer>()->setSprite(engine::app().assets().findSprite("demo/star"));
}

void buildCanvas() {
  auto* root = engine::createObject("DemoCanvas");
  root->addComponent<engine::RectTransform>();
  root->addComponent<engine::CanvasScaler>();
  root->addComponent<engine::Canvas>();

  // With the pivot at the top edge, the header hangs from the top of the canvas: full width, 200
  // high.
  auto* header = element(root, "Header", {0, 1}, {1, 1}, {0, 0}, {0, 200}, {0.5f, 1});
  image(header, Color::rgba8(44, 62, 102));
  auto* logo = element(&header->object(), "Logo", {0, 0.5f}, {0, 0.5f}, {110, 0}, {150, 150});
  image(logo, Color::white(), "demo/logo");
  // The title box is 240 narrower than the header and moved 60 to the right, so it begins 180 from
  // the left edge, leaving room for the logo, and ends 60 from the right.
  label(element(&header->object(), "Title", {0, 0}, {1, 1}, {60, 0}, {-240, 0}), "gunsim <b>UI toolkit</b>",
        64, Color::white());

  label(element(root, "Counter", {0.5f, 1}, {0.5f, 1}, {0, -640}, {900, 90}), "Taps: 0", 56, Color::white());
  button(root, "TapButton", {0, -770}, {520, 130}, "Tap me", kAccent);

  label(element(root, "VolumeLabel", {0.5f, 1}, {0.5f, 1}, {0, -900}, {900, 70}), "Volume: 50%", 44,
        Color::rgba8(200, 210, 230));
  auto* sliderRect = element(root, "VolumeSlider", {0.5f, 1}, {0.5f, 1}, {0, -980}, {800, 60});
  // Anchors from 0.25 to 0.75 make the track half as high as the slider: 30 of its 60 units.
  auto* background = element(&sliderRect->object(), "Background", {0, 0.25f}, {1, 0.75f}, {0, 0}, {0, 0});
  image(background, Color::rgba8(70, 82, 110), "demo/button", engine::ImageType::Sliced);
  auto* fillArea = element(&sliderRect->object(), "Fill Area", {0, 0.25f}, {1, 0.75f}, {0, 0}, {0, 0});
  // The fill's right anchor and the handle's anchors below are built at 0.5, matching the slider's
  // starting value.
  auto* fill = element(&fillArea->object(), "Fill", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
  image(fill, kAccent, "demo/button", engine::ImageType::Sliced);
  auto* handleArea = stretch(&sliderRect->object(), "Handle Slide Area");
  // Only the width is fixed, at 60; the height follows the slide area because the vertical anchors
  // are 0 and 1.
  auto* handle = element(&handleArea->object(), "Handle", {0.5f, 0}, {0.5f, 1}, {0, 0}, {60, 0});
  auto* handleImage = image(handle, Color::white(), "demo/handle");
  handleImage->setPreserveAspect(true);
  auto* slider = sliderRect->object().addComponent<engine::Slider>();
  slider->setFillRect(fill);
  slider->setHandleRect(handle);
  slider->setTargetGraphic(handleImage);
  // Set without an event, as the label was already created with "Volume: 50%". A different start
  // value has to be changed in both places.
  slider->setValueWithoutNotify(0.5f);

  auto* list = element(root, "List", {0.5f, 1}, {0.5f, 1}, {0, -1340}, {800, 520});
  image(list, Color::rgba8(36, 46, 74));
  // The content is pinned to the list's top edge and has its pivot there, so it grows downward.
  // Its height of 0 is a placeholder for the fitter to replace.
  auto* content = element(&list->object(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  auto* group = content->object().addComponent<engine::VerticalLayoutGroup>();
  group->setPadding({16, 16, 16, 16});
  group->setSpacing(12);
  group->setChildControlWidth(true);
  // Rows keep the height of 96 they are created with; the group only places them. Twenty rows, 19
  // gaps of 12 and two paddings of 16 make 1920 + 228 + 32 = 2180, well over the 520 of the list,
  // so there is something to scroll.
  group->setChildControlHeight(false);
  group->setChildForceExpandHeight(false);
  content->object().addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::FitMode::PreferredSize);
  for (int i = 1; i <= 20; ++i) {
    auto* row = element(&content->object(), "Row" + std::to_string(i), {0, 1}, {0, 1}, {0, 0}, {760, 96});
    // Alternating shades tell neighbouring rows apart; odd rows get the lighter one.
    image(row, i % 2 ? Color::rgba8(56, 70, 108) : Color::rgba8(48, 60, 94));
    label(element(&row->object(), "Label", {0, 0}, {1, 1}, {30, 0}, {-60, 0}), "Item " + std::to_string(i),
          40, Color::white(), engine::TextAnchor::MiddleLeft);
  }
  auto* scroll = list->object().addComponent<engine::ScrollRect>();
  scroll->setContent(content);
  scroll->setHorizontal(false);

  button(root, "DialogButton", {-200, -1700}, {380, 120}, "Open dialog", Color::rgba8(72, 170, 110));
  button(root, "AdButton", {200, -1700}, {380, 120}, "Show an ad", Color::rgba8(200, 90, 70));

  // Created after the other controls, so it follows them in child order, and stretched over the
  // whole canvas so that its dark image covers them.
  auto* dialog = stretch(root, "Dialog");
  image(dialog, {0, 0, 0, 0.6f});
  // openDialog fades this group in; without it the panel would still grow, but the veil would
  // appear at once.
  dialog->object().addComponent<engine::CanvasGroup>();
  auto* panel = element(&dialog->object(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {820, 620});
  image(panel, Color::white(), "demo/panel", engine::ImageType::Sliced);
  label(element(&panel->object(), "Title", {0, 1}, {1, 1}, {0, -60}, {-80, 100}, {0.5f, 1}), "Hello!", 64,
        Color::rgba8(27, 34, 56));
  label(element(&panel->object(), "Message", {0, 0.5f}, {1, 0.5f}, {0, 40}, {-120, 200}),
        "This dialog popped in with a tween. Close it with the button below.", 40, Color::rgba8(70, 80, 100));
  // The offset counts from the panel's top edge: at -500 with a height of 120, the button ends at
  // 560 of the panel's 620, leaving 60 below it.
  button(&panel->object(), "CloseButton", {0, -500}, {360, 120}, "Close", kAccent);
  // Starts inactive because openDialog does nothing for a dialog that is already active.
  dialog->object().setActive(false);

  // The controller finds its controls by path in onStart rather than being handed pointers, so
  // everything above must exist before its first frame.
  engine::createObject("DemoController")->addComponent<DemoController>();
}

}  // namespace

void RegisterDemoScene(engine::Application& app) {
  // The builders look sprites up by name, so these have to be registered before the scene is
  // loaded.
  registerSprites(app.assets());
  // The function runs when the scene is loaded, not here. The kept managers come first, so that
  // the ads manager showAd asks for can exist even when the demo is the first scene.
  app.scenes().registerScene(kDemoSceneName, [](engine::Application& application) {
    gunsim::EnsureKeptManagers(application);
    buildWorld();
    buildCanvas();
  });
}

}  // namespace gunsim_app
