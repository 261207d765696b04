// AdsSettingKeyID: the ordered unit ids of one ad slot, one list per platform (only Android's is read).
#pragma once

#include <string>
#include <vector>

#include "framework/records/record_fields.h"

namespace gunsim {

struct AdsSettingKeyID {
  std::vector<std::string> key_android;
  std::vector<std::string> key_ios;
};
GUNSIM_RECORD(AdsSettingKeyID, key_android, key_ios)

}  // namespace gunsim
