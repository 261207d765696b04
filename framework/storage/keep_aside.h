// Keeping a stored value that cannot be read under another key of the save library, before anything
// replaces it, so the player's data survives for a later version (or a person) to recover.
#pragma once

#include <string>

namespace gunsim {

// Copies the text stored under key, whatever it holds, to asideKey, committed when this returns.
// Throws when the key holds nothing or the store fails; then nothing may replace the value.
void KeepStoredValueAside(const std::string& key, const std::string& asideKey);

}  // namespace gunsim
