// UTF-8 text taken code point by code point: invariant upper- and lower-casing (the same on every
// device: the C.UTF-8 case tables, plain ASCII rules when those are missing), counting and cutting.
// Bytes that are not valid UTF-8 are kept as they are and count as one character each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gunsim {

std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);
// The number of characters (code points, and stray bytes one each).
size_t CodePointCount(std::string_view text);
// The first `count` characters of the text, never splitting one.
std::string_view FirstCodePoints(std::string_view text, size_t count);

}  // namespace gunsim
