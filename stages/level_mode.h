// LevelMode: the kinds of stage level and step. All (999) is no kind of its own: a query given All takes
// a level of any kind.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/enum_names.h"

namespace gunsim {

enum class LevelMode : int32_t {
  CleanTrash = 0,
  RemoveOldItem = 1,
  SetupFloorAndWall = 2,
  SetupFuniturer = 3,
  SetupNewItem = 4,
  SortingItem = 5,
  EditRoom = 6,
  All = 999,
};

// The mode test of the catalogue's queries: All passes every level, any other mode only its own.
inline bool PassesMode(LevelMode levelMode, LevelMode mode) {
  return mode == LevelMode::All || levelMode == mode;
}

}  // namespace gunsim

template <>
struct engine::EnumNames<gunsim::LevelMode> {
  using M = gunsim::LevelMode;
  static constexpr std::pair<M, std::string_view> entries[] = {{M::CleanTrash, "CleanTrash"},
                                                               {M::RemoveOldItem, "RemoveOldItem"},
                                                               {M::SetupFloorAndWall, "SetupFloorAndWall"},
                                                               {M::SetupFuniturer, "SetupFuniturer"},
                                                               {M::SetupNewItem, "SetupNewItem"},
                                                               {M::SortingItem, "SortingItem"},
                                                               {M::EditRoom, "EditRoom"},
                                                               {M::All, "All"}};
};
