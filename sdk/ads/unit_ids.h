// Unit ids as the ad network sees them: its published test ids, the well-formed shape of a real id,
// and the white-space test that catches an id used without trimming.
#pragma once

#include <array>
#include <string_view>

namespace sdk {

// The network's public test unit ids (Android and iOS); they always answer.
extern const std::array<std::string_view, 10> kTestUnitIds;

bool isTestUnitId(std::string_view id);
// "ca-app-pub-<digits>/<digits>".
bool isWellFormedUnitId(std::string_view id);
// True when the id starts or ends with white space.
bool hasSurroundingSpace(std::string_view id);

}  // namespace sdk
