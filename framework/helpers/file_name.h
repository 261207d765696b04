// File names made from outside text (a caller's name, an object's name): a plain name stays inside
// the folder it is joined to.
#pragma once

#include <string_view>

namespace gunsim {

// False for an empty name, one holding a path separator ('/' or '\'), a NUL, or "..": such a name
// could reach outside its folder.
bool IsPlainFileName(std::string_view name);

}  // namespace gunsim
