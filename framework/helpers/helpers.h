// Class-wide helpers offered to game code: the cached main camera and waits, the pointer-over-UI test,
// canvas and world point conversions, time, distance and rank texts, scrolling a list to an item,
// enum parsing, random picks and ActionWrapper.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "framework/helpers/time_span.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace gunsim {

class Helpers {
 public:
  Helpers() = delete;

  // The character code minus 48: a digit's value for '0' to '9', unchecked for anything else.
  static int ToInt(char c) { return int(c) - 48; }

  // The main camera, cached; looked up again when the cached one is gone. Null when there is none.
  static engine::Camera* Camera();

  // True when the pointer's current screen position is over at least one UI raycast target; false
  // when the application has no UI.
  static bool isOverUI();

  // The element's position taken to the screen by uiCamera (the main camera when null) and brought
  // back onto the element's rectangle plane; the zero vector when that plane is not hit or there is
  // no camera (the latter logged once per run).
  static engine::Vec3 GetWoldPositionOfCanvasElement(const engine::RectTransform& elment,
                                                     engine::Camera* uiCamera = nullptr);
  // The world point relative to the canvas centre in canvas units, through camera (the main camera
  // when null): the viewport position times the canvas size, less half the size. The zero vector
  // without a camera (logged once per run).
  static engine::Vec2 WorldToCanvas(const engine::Canvas& canvas, engine::Vec3 world_position,
                                    engine::Camera* camera = nullptr);
  // Moves the scroll content so that the child sits at the viewport's origin, on both axes: tweened
  // over `duration` seconds (the content's running tweens stopped first) when the content is active
  // and not `_immediately`, else at once. The scroll view's normalised positions are kept in 0..1.
  static void BringChildIntoView(engine::RectTransform& child, engine::RectTransform& contentPanel,
                                 engine::RectTransform& viewport, engine::ScrollRect& scrollRect,
                                 bool _immediately, float duration);

  // One reusable wait of exactly `time` seconds of scaled time, made on first request and kept until
  // the application shuts down; many routines may await it at once.
  static const engine::WaitSeconds& GetWait(float time);

  // "mm:ss.hh" of minutes, seconds and hundredths ("{0:00}:{1:00}.{2:00}"); negative or NaN input
  // counts as 0, and 6000 s and more print three-digit minutes.
  static std::string FormatSeconds(float elapsed);
  // "mm:ss" of minutes and seconds, by the same rules.
  static std::string FormatSecondsUI(float elapsed);
  // "hh:mm:ss" where the hours are whole hours (days x 24 + the hour part); a negative span prints zeros.
  static std::string FormatTimeSpanToHour(TimeSpan timer);
  // "hh:mm:ss" of the hour part (0 to 23, whole days not shown); a negative span prints zeros.
  static std::string FormatTimeSpanToMinute(TimeSpan timer);
  // "{0:00.00}km": two digits at least before the '.', exactly two after it.
  static std::string FormatDistance(float distance);
  // "ST", "ND", "RD" for 1, 2, 3; "TH" for anything else.
  static std::string FormatRank(int rank);

  // A routine whose first step runs `action` (when set), then waits one frame and ends. A Routine is
  // move-only and consumed by the start, so it can never be started a second time.
  static engine::Routine ActionWrapper(std::function<void()> action);

  // The member of E whose name (engine::EnumNames<E>) equals `value` ignoring ASCII case; anything
  // else, numbers and surrounding blanks included, throws std::invalid_argument.
  template <class E>
  static E ParseEnum(std::string_view value);

  // The elements in a random order: each gets a fresh random 128-bit identifier and they are sorted by it.
  template <class T>
  static std::vector<T> Shuffle(std::vector<T> source);
  // The first `count` elements of Shuffle(source) (all of them when there are fewer; none for count <= 0).
  template <class T>
  static std::vector<T> PickRandom(std::vector<T> source, int count);
  // One random element; throws std::invalid_argument for an empty source.
  template <class T>
  static T PickRandom(std::vector<T> source);

 private:
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

template <class E>
E Helpers::ParseEnum(std::string_view value) {
  for (const auto& [member, name] : engine::EnumNames<E>::entries)
    if (EqualsIgnoreCase(name, value)) return member;
  throw std::invalid_argument("Requested value '" + std::string(value) + "' was not found.");
}

template <class T>
std::vector<T> Helpers::Shuffle(std::vector<T> source) {
  std::vector<std::pair<std::array<uint64_t, 2>, size_t>> keys;
  keys.reserve(source.size());
  for (size_t i = 0; i < source.size(); ++i) keys.emplace_back(engine::random().guid(), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> shuffled;
  shuffled.reserve(source.size());
  for (const auto& key : keys) shuffled.push_back(std::move(source[key.second]));
  return shuffled;
}

template <class T>
std::vector<T> Helpers::PickRandom(std::vector<T> source, int count) {
  std::vector<T> picked = Shuffle(std::move(source));
  picked.resize(std::min(picked.size(), size_t(std::max(count, 0))));
  return picked;
}

template <class T>
T Helpers::PickRandom(std::vector<T> source) {
  std::vector<T> picked = PickRandom(std::move(source), 1);
  if (picked.empty()) throw std::invalid_argument("Sequence contains no elements");
  return std::move(picked.front());
}

}  // namespace gunsim
