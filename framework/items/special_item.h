// SpecialItem: an item's id and the name of the template object that shows it; a plain record of the
// framework without operations.
#pragma once

#include <string>

#include "framework/records/record_fields.h"

namespace gunsim {

struct SpecialItem {
  std::string id;
  std::string prefabName;
  bool operator==(const SpecialItem&) const = default;
};
GUNSIM_RECORD(SpecialItem, id, prefabName)

}  // namespace gunsim
