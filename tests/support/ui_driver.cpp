// The UI test driver.
#include "tests/support/ui_driver.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_utility.h"

namespace testing_support {

using engine::Vec2;

// Turns UI objects into screen points and feeds finger and key changes to the Input service,
// running one frame after each change so that a press and its release fall in different frames.
// The path versions look up the centre first, then hand over to the point versions.
std::optional<Vec2> UiDriver::screenCenterOf(const engine::SceneObject& object) {
  if (auto* manager = engine::CanvasManager::find()) manager->forceUpdateCanvases();
  const engine::RectTransform* rect = engine::RectTransform::of(object);
  if (!rect) return std::nullopt;
  auto corners = rect->worldCorners();
  // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre even when the
  // rectangle is rotated.
  engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
  return engine::RectTransformUtility::worldToScreenPoint(engine::RectTransformUtility::eventCameraFor(*rect),
                                                          centre);
}

std::optional<Vec2> UiDriver::screenCenterOf(std::string_view path) {
  engine::SceneObject* object = app_.world().find(path);
  if (!object) return std::nullopt;
  return screenCenterOf(*object);
}

bool UiDriver::Tap(std::string_view path, int finger) {
  auto at = screenCenterOf(path);
  if (!at) {
    // A missing object and one without a rectangle both end here, before any input is sent or
    // frame run.
    ADD_FAILURE() << "no UI object at '" << std::string(path) << "'";
    return false;
  }
  TapAt(*at, finger);
  return true;
}

void UiDriver::TapAt(Vec2 screen, int finger) {
  PressAt(screen, finger);
  Release(finger);
}

void UiDriver::PressAt(Vec2 screen, int finger) {
  app_.service<engine::Input>().pressFinger(finger, screen);
  step();
}

void UiDriver::MoveTo(Vec2 screen, int finger) {
  app_.service<engine::Input>().moveFinger(finger, screen);
  step();
}

void UiDriver::Release(int finger) {
  app_.service<engine::Input>().releaseFinger(finger);
  step();
}

void UiDriver::Drag(Vec2 from, Vec2 to, int steps, int finger) {
  PressAt(from, finger);
  // At least one move is made, which also keeps the division below from being by zero.
  if (steps < 1) steps = 1;
  // Counts from 1 because the press is already at `from`: 0 to 100 in 5 steps visits 20, 40, 60,
  // 80, 100.
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)), finger);
  Release(finger);
}

bool UiDriver::Drag(std::string_view path, Vec2 by, int steps, int finger) {
  auto at = screenCenterOf(path);
  if (!at) {
    ADD_FAILURE() << "no UI object at '" << std::string(path) << "'";
    return false;
  }
  // The centre is measured once, so the path stays fixed even if the object follows the finger.
  Drag(*at, *at + by, steps, finger);
  return true;
}

void UiDriver::TapKey(engine::Key key) {
  auto& input = app_.service<engine::Input>();
  input.pressKey(key);
  step();
  input.releaseKey(key);
  step();
}

}  // namespace testing_support
