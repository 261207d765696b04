// ContentFitterRefresh: a text change resizes the layout above it in the same frame; registrations are
// undone at destruction, and only when they were made.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "framework/extensions/content_fitter_refresh.h"
#include "tests/support/app_fixture.h"

namespace {

using gunsim::ContentFitterRefresh;

class ContentFitter : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    engine::SceneObject* canvas = engine::createObject("Canvas");
    engine::RectTransform::ensure(*canvas);
    canvas->addComponent<engine::Canvas>();
    canvas->addComponent<engine::CanvasScaler>();
    list = engine::createObject("List", canvas);
    listRect = engine::RectTransform::ensure(*list);
    auto* group = list->addComponent<engine::VerticalLayoutGroup>();
    group->setChildControlHeight(true);
    group->setChildControlWidth(true);
    list->addComponent<engine::ContentSizeFitter>()->setVerticalFit(engine::FitMode::PreferredSize);
    engine::SceneObject* labelObject = engine::createObject("Label", list);
    engine::RectTransform::ensure(*labelObject);
    label = labelObject->addComponent<engine::Text>();
    label->setFontSize(40);
    label->setText("one line");
    Step(2);
  }
  engine::SceneObject* list = nullptr;
  engine::RectTransform* listRect = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(ContentFitter, ATextChangeResizesTheListAtOnce) {
  auto* refresh = list->addComponent<ContentFitterRefresh>();
  refresh->contentText = label;
  Step();  // registers at its first frame
  const float oneLine = listRect->size().y;
  label->setText("one line\ntwo lines\nthree lines");
  EXPECT_NEAR(listRect->size().y, label->preferredHeight(), 0.5f) << "in the same frame, before any update";
  EXPECT_GT(listRect->size().y, oneLine * 2);
}

TEST_F(ContentFitter, DestructionUnregistersOnlyWhatWasRegistered) {
  auto* registered = list->addComponent<ContentFitterRefresh>();
  registered->contentText = label;
  auto* withoutText = engine::createObject("Other", list)->addComponent<ContentFitterRefresh>();
  (void)withoutText;
  Step();
  engine::destroy(registered);
  engine::destroy(&withoutText->object());
  Step();
  label->setText("after\nthe\ndestruction");
  Step();
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
}

}  // namespace
