// Upper-casing of UTF-8 text code point by code point, the same on every device (the C.UTF-8 case
// tables; plain ASCII rules when those are missing). Bytes that are not valid UTF-8 are kept as they are.
#pragma once

#include <string>
#include <string_view>

namespace gunsim {

std::string ToUpperInvariant(std::string_view text);

}  // namespace gunsim
