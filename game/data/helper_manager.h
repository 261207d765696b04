// Class-wide access to the player record (loaded or created on first use, saved whole under
// ScStatic::PLAYERDATA), scene loading by name, and canvas measuring.
//
// A stored value that does not read as a player record is kept as it was under "Zem_Data.unreadable"
// (written before anything replaces it), logged as an error, and replaced by a fresh record, saved at
// once, so the game always has a usable record. When the save library itself cannot be read (its file
// locked, not permitted, in a folder that cannot be used), or the unreadable value cannot be kept
// aside, the run plays on a fresh record in memory and saves nothing, so what is stored is never
// overwritten unread; that is logged once.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "game/data/data_player.h"
#include "game/data/load_scene_mode.h"

namespace engine {
class Canvas;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace gunsim {

class HelperManager {
 public:
  HelperManager() = delete;

  // Where an unreadable stored record is kept.
  static inline const std::string kUnreadableKey = "Zem_Data.unreadable";

  // The record of this run: the same object until the application shuts down. Changes stay in memory
  // until the next Save.
  static gunsim::DataPlayer& DataPlayer();
  // Replaces the cached record without saving it.
  static void SetDataPlayer(gunsim::DataPlayer record);
  // Writes the whole record (taking it through DataPlayer(), which may create it first). A failed save
  // is logged (once until a save succeeds) and the record stays in memory for the next one.
  static void Save();
  // False when this run plays on a record in memory that is never saved.
  static bool SavesToStore();

  // Loads the scene by name; it replaces the current one at the end of the frame.
  static void OnLoadScene(const std::string& scene, LoadSceneMode mode = LoadSceneMode::Single);
  // Does nothing.
  static void OnBackHomeScene() {}

  // Width and height of the canvas's rectangle.
  static engine::Vec2 GetSizeOfCanvas(const engine::Canvas& canvas);
  // The world point's screen position through the main camera, as a local point of the canvas's
  // rectangle (with the main camera); the zero vector when there is no main camera or the point
  // misses the canvas plane.
  static engine::Vec2 ConvertWorldToCanvasPoint(const engine::Canvas& canvas, engine::Vec3 worldPosition);
  // Scrolls the content so that the child comes to the viewport's origin along the view's axis only
  // (x for a horizontal view, y for a vertical one; z becomes 0): tweened over `duration` seconds, the
  // content's running tweens stopped first, when the content is active and not `immediately`, else at
  // once. The scroll view's normalised positions are kept in 0..1.
  static void BringChildIntoView(engine::RectTransform& child, engine::RectTransform& contentPanel,
                                 engine::RectTransform& viewport, engine::ScrollRect& scrollRect,
                                 bool horizontalView, bool immediately, float duration);

 private:
  // The stored record; none when there is none or it cannot be read (and then kept aside or left alone).
  static std::optional<gunsim::DataPlayer> ReadStored();
  static void KeepUnreadable(const std::string& reason);
};

}  // namespace gunsim
