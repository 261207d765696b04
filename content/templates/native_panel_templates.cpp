// The native panels' hierarchies and editor-set fields, and the native slots around them.
#include "content/templates/native_panel_templates.h"

#include <string>

#include "ads/native/admob_native_panel.h"
#include "ads/native/game_native_handle.h"
#include "content/look.h"
#include "content/templates/native_banner_place.h"
#include "content/templates/shell_sprites.h"
#include "content/templates/sprite_list.h"
#include "content/templates/template_ui.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/tween/easing.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/ui_anim_base.h"

namespace gunsim {
namespace {

using engine::Color;
using engine::Vec2;
using namespace template_ui;

// Where the small banner sits: the native banner and the collaboration native stand above it.
constexpr float kAboveSmallBanner = look::kBannerPlace + kNativeBannerGap;
constexpr Color kTransparent{0, 0, 0, 0};
constexpr Color kSubtle = Color::rgba8(0x5A, 0x66, 0x80);  // secondary text on the paper cards

// A box of a card, measured from the card's top-left corner (x right, y down), as a designer lays it.
struct Box {
  float x, y, width, height;
};

engine::RectTransform* At(engine::RectTransform* card, const std::string& name, Box box) {
  return Element(&card->object(), name, {0, 1}, {0, 1}, {box.x, -box.y}, {box.width, box.height}, {0, 1});
}

// A label that wraps inside its rectangle.
engine::Text* Paragraph(engine::RectTransform* rect, int size, Color color) {
  engine::Text* label = Label(rect, "", size, color, engine::TextAnchor::UpperLeft);
  label->setHorizontalOverflow(engine::HorizontalWrap::Wrap);
  return label;
}

// A picture that takes no taps.
engine::Image* Decoration(engine::RectTransform* rect, Color color, const std::string& sprite = "",
                          engine::ImageType type = engine::ImageType::Simple) {
  engine::Image* image = Picture(rect, color, sprite, type);
  image->setRaycastTarget(false);
  return image;
}

// The holder of a slot that stands at the bottom, above the small banner.
engine::RectTransform* BottomHolder(engine::SceneObject* parent, const char* name, float width,
                                    float height) {
  return Element(parent, name, {0.5f, 0}, {0.5f, 0}, {0, kAboveSmallBanner}, {width, height}, {0.5f, 0});
}

// The panel's root object under its slot's holder (both inactive until the slots show them), and the
// card of the ad.
AdmobNativePanel* MakePanel(engine::RectTransform* holder, AdmobNativeType type,
                            engine::RectTransform*& root) {
  root = Stretch(&holder->object(), "Panel");
  auto* panel = root->object().addComponent<AdmobNativePanel>();
  panel->admobNativeType = type;
  panel->adIconSprite = engine::app().assets().findSprite(native_sprites::kIconFallback);
  panel->adImageSprite = engine::app().assets().findSprite(native_sprites::kImageFallback);
  // A fake click area no larger than the real one: the collaboration native's enlarged area is the
  // same as its normal one.
  panel->fakeSizeW = panel->originSizeW;
  panel->fakeSizeH = panel->originSizeH;
  root->object().setActive(false);
  holder->object().setActive(false);
  return panel;
}

engine::RectTransform* Card(AdmobNativePanel* panel, engine::RectTransform* parent) {
  engine::RectTransform* card = Stretch(&parent->object(), "Card");
  Decoration(card, look::kPaper, shell_sprites::kPanel, engine::ImageType::Sliced);
  panel->containter = &card->object();
  return card;
}

// The small gold "Ad" badge, and the ad-choices logo beside it.
void AdMarks(AdmobNativePanel* panel, engine::RectTransform* card, float x, float y) {
  engine::RectTransform* badge = At(card, "AdBadge", {x, y, 84, 52});
  Decoration(badge, look::kGold, shell_sprites::kBar, engine::ImageType::Sliced);
  Label(Stretch(&badge->object(), "Label"), "Ad", look::kTextMin, look::kInk);
  panel->adChoice = Decoration(At(card, "AdChoices", {x + 100, y + 2, 48, 48}), Color::white());
  panel->adChoice->setPreserveAspect(true);
}

void Icon(AdmobNativePanel* panel, engine::RectTransform* card, Box box) {
  engine::RectTransform* frame = At(card, "IconFrame", box);
  Decoration(frame, look::kNavy, shell_sprites::kPanel, engine::ImageType::Sliced);
  engine::RectTransform* icon = Stretch(&frame->object(), "Icon");
  panel->adIcon = Decoration(icon, Color::white());
  auto* fitter = icon->object().addComponent<engine::AspectRatioFitter>();
  fitter->setAspectMode(engine::AspectMode::FitInParent);
  panel->adIconAspectRatioFitter = fitter;
}

void MainImage(AdmobNativePanel* panel, engine::RectTransform* card, Box box) {
  engine::RectTransform* frame = At(card, "ImageFrame", box);
  Decoration(frame, look::kNight);
  engine::RectTransform* image = Stretch(&frame->object(), "Image");
  // The picture is the ad's click area: the one part that takes the taps.
  panel->adImage = Picture(image, Color::white());
  auto* fitter = image->object().addComponent<engine::AspectRatioFitter>();
  fitter->setAspectMode(engine::AspectMode::FitInParent);
  panel->adImageAspectRatioFitter = fitter;
}

void Texts(AdmobNativePanel* panel, engine::RectTransform* card, Box headline, Box advertiser,
           int headlineSize) {
  panel->adHeadLine = Paragraph(At(card, "Headline", headline), headlineSize, look::kInk);
  panel->advertiser =
      Label(At(card, "Advertiser", advertiser), "", look::kTextMin, kSubtle, engine::TextAnchor::MiddleLeft);
}

void CallToAction(AdmobNativePanel* panel, engine::RectTransform* card, Box box, int textSize) {
  engine::RectTransform* button = At(card, "CallToAction", box);
  Decoration(button, look::kAccent, shell_sprites::kButton, engine::ImageType::Sliced);
  panel->callToAction = &button->object();
  panel->callToActionText = Label(Stretch(&button->object(), "Label"), "", textSize, Color::white());
}

// Stars over their empty outlines, then the store; the price at the group's right end.
void InstallGroup(AdmobNativePanel* panel, engine::RectTransform* card, Box box, float storeWidth) {
  engine::RectTransform* group = At(card, "Install", box);
  engine::RectTransform* stars = At(group, "Stars", {0, (box.height - 40) / 2, 200, 40});
  Decoration(stars, Color::white(), native_sprites::kStarsEmpty);
  engine::Image* fill = Decoration(Stretch(&stars->object(), "Fill"), Color::white(),
                                   native_sprites::kStarsFull, engine::ImageType::Filled);
  fill->setFillMethod(engine::FillMethod::Horizontal);
  panel->starRatingFill = fill;
  panel->store = Label(At(group, "Store", {220, 0, storeWidth, box.height}), "", look::kTextMin, kSubtle,
                       engine::TextAnchor::MiddleLeft);
  panel->price = Label(At(group, "Price", {box.width - 190, 0, 190, box.height}), "", look::kTextSmall,
                       look::kGo, engine::TextAnchor::MiddleRight);
  panel->installGroup = &group->object();
  group->object().setActive(false);
}

// The close button at the card's top-right corner with its countdown to its left; the panel wires it
// at its first frame.
void CloseButton(AdmobNativePanel* panel, engine::RectTransform* card, float cardWidth) {
  engine::RectTransform* close = At(card, "Close", {cardWidth - 120, 24, 96, 96});
  panel->closeBtn = PictureButton(close, Picture(close, Color::white(), shell_sprites::kClose));
  panel->closeTxt = Label(At(card, "CloseText", {cardWidth - 500, 24, 360, 96}), "", look::kTextSmall,
                          kSubtle, engine::TextAnchor::MiddleRight);
  panel->useCloseBtn = true;
  panel->useDelayClose = true;
}

// The card slides up into place and the call to action pops, each time the slot comes on screen.
void Entrance(AdmobNativePanel* panel, engine::RectTransform* card, float rise) {
  auto* slide = card->object().addComponent<UIAnimBase>();
  slide->offsetIn = {0, -rise};
  slide->timeIn = 0.35f;
  slide->playonEnable = true;
  panel->anim.push_back(slide);
  if (engine::SceneObject* cta = panel->callToAction.get()) {
    auto* pop = cta->addComponent<UIAnimBase>();
    pop->useFade = true;
    pop->offsetIn = {0, 0};
    pop->easeIn = engine::Ease::OutBack;
    pop->delayIn = 0.2f;
    pop->timeIn = 0.3f;
    pop->playonEnable = true;
    panel->anim.push_back(pop);
  }
}

}  // namespace

AdmobNativePanel* BuildNativeBannerPanel(engine::SceneObject* parent) {
  constexpr float kWidth = 1020, kHeight = kNativeBannerHeight;
  engine::RectTransform* holder = BottomHolder(parent, "Banner", kWidth, kHeight);
  // Out of sight until a screen with room for it is up (NativeBannerPlace).
  auto* place = holder->object().addComponent<engine::CanvasGroup>();
  place->setAlpha(0);
  place->setBlocksRaycasts(false);
  place->setInteractable(false);
  engine::RectTransform* root = nullptr;
  AdmobNativePanel* panel = MakePanel(holder, AdmobNativeType::Default, root);
  engine::RectTransform* card = Card(panel, root);
  Icon(panel, card, {36, 40, 220, 220});
  Texts(panel, card, {284, 84, 420, 110}, {284, 190, 420, 44}, look::kTextSmall);
  // Under the text, the price below the call to action.
  InstallGroup(panel, card, {284, 234, 706, 44}, 230);
  CallToAction(panel, card, {kWidth - 306, 110, 276, 110}, look::kTextSmall);
  AdMarks(panel, card, 284, 22);
  // Without a picture the whole card is the ad's click area, in front of its parts.
  engine::RectTransform* area = Stretch(&card->object(), "ClickArea");
  Picture(area, kTransparent);
  panel->adImageCollider = area->object().addComponent<engine::BoxCollider2D>();
  panel->iconMaxSize = {220, 220};
  return panel;
}

AdmobNativePanel* BuildNativeCollabPanel(engine::SceneObject* parent) {
  constexpr float kWidth = 1020, kHeight = 780;
  engine::RectTransform* holder = BottomHolder(parent, "Collab", kWidth, kHeight);
  engine::RectTransform* root = nullptr;
  AdmobNativePanel* panel = MakePanel(holder, AdmobNativeType::Collab, root);
  engine::RectTransform* card = Card(panel, root);
  AdMarks(panel, card, 36, 46);
  CloseButton(panel, card, kWidth);
  MainImage(panel, card, {30, 130, 960, 340});
  Icon(panel, card, {36, 494, 140, 140});
  Texts(panel, card, {200, 494, 460, 96}, {200, 594, 460, 44}, look::kTextSmall);
  CallToAction(panel, card, {kWidth - 330, 508, 300, 110}, look::kTextSmall);
  panel->adBody = Paragraph(At(card, "Body", {36, 660, kWidth - 72, 100}), look::kTextMin, kSubtle);
  Entrance(panel, card, 240);
  panel->iconMaxSize = {140, 140};
  panel->adImageMaxSize = {540, 190};
  panel->adBodyMaxLenght = 110;
  return panel;
}

AdmobNativePanel* BuildNativeInterPanel(engine::SceneObject* parent) {
  constexpr float kWidth = look::kPanelWidth, kHeight = 1390;
  engine::RectTransform* holder = Stretch(parent, "Inter");
  engine::RectTransform* root = nullptr;
  AdmobNativePanel* panel = MakePanel(holder, AdmobNativeType::Inter, root);
  Picture(Stretch(&root->object(), "Dim"), look::kDim);  // takes the taps meant for the game below
  engine::RectTransform* frame =
      Element(&root->object(), "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kWidth, kHeight});
  engine::RectTransform* card = Card(panel, frame);
  AdMarks(panel, card, 36, 46);
  CloseButton(panel, card, kWidth);
  MainImage(panel, card, {30, 140, 840, 472});
  Icon(panel, card, {36, 644, 160, 160});
  Texts(panel, card, {220, 644, 640, 120}, {220, 764, 640, 44}, look::kTextSmall + 4);
  panel->adBody = Paragraph(At(card, "Body", {36, 840, kWidth - 72, 260}), look::kTextSmall, kSubtle);
  InstallGroup(panel, card, {36, 1120, kWidth - 72, 60}, 360);
  CallToAction(panel, card, {(kWidth - 600) / 2, 1210, 600, look::kButtonSize.y}, look::kTextButton);
  Entrance(panel, card, 320);
  panel->iconMaxSize = {160, 160};
  panel->adImageMaxSize = {480, 270};
  panel->adBodyMaxLenght = 160;
  return panel;
}

engine::SceneObject* BuildNativeSlots(engine::Application&) {
  engine::SceneObject* root = engine::createObject("NativeSlots");
  engine::RectTransform::ensure(*root);
  root->addComponent<engine::Canvas>()->setSortingOrder(kNativeSlotsSortingOrder);
  root->addComponent<engine::CanvasScaler>();
  auto* slots = root->addComponent<GameNativeHandle>();
  slots->nativeDefault = BuildNativeBannerPanel(root);
  slots->nativeCollab = BuildNativeCollabPanel(root);
  slots->nativeInter = BuildNativeInterPanel(root);
  // Holders by slot priority: the banner, the collaboration native, the native after an interstitial.
  for (const char* name : {"Banner", "Collab", "Inter"}) slots->nativeParent.push_back(root->findChild(name));
  return root;
}

void RegisterNativePanelTemplates(engine::Application& app) {
  const SpriteEntry pictures[] = {
      {native_sprites::kStarsEmpty, 300, 60, "ads/native/stars_empty.svg"},
      {native_sprites::kStarsFull, 300, 60, "ads/native/stars_full.svg"},
      {native_sprites::kIconFallback, 160, 160, "ads/native/icon_fallback.svg"},
      {native_sprites::kImageFallback, 960, 540, "ads/native/image_fallback.svg"},
  };
  RegisterSpriteList(app.assets(), pictures);
  app.assets().registerTemplate(kNativeSlotsTemplate, BuildNativeSlots);
}

}  // namespace gunsim
