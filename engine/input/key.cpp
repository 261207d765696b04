// Key names in both directions.
#include "engine/input/key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// Translates between keys and their names through one table indexed by the key's numeric value.
// The entries must therefore follow the order of the Key enum; a name inserted or moved on one
// side only shifts the keys after it.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",       "Escape",  "Return",    "Space",     "Backspace",  "Tab",         "LeftArrow",
    "RightArrow", "UpArrow", "DownArrow", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "A",          "B",       "C",         "D",         "E",          "F",           "G",
    "H",          "I",       "J",         "K",         "L",          "M",           "N",
    "O",          "P",       "Q",         "R",         "S",          "T",           "U",
    "V",          "W",       "X",         "Y",         "Z",          "Alpha0",      "Alpha1",
    "Alpha2",     "Alpha3",  "Alpha4",    "Alpha5",    "Alpha6",     "Alpha7",      "Alpha8",
    "Alpha9",     "F1",      "F2",        "F3",        "F4",         "F5",          "F6",
    "F7",         "F8",      "F9",        "F10",       "F11",        "F12"};

// The cast to unsigned char is needed because std::tolower is undefined for negative char values
// other than EOF.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

std::string_view keyName(Key key) {
  int index = int(key);
  return index >= 0 && index < kKeyCount ? kNames[size_t(index)] : std::string_view("None");
}

std::optional<Key> keyFromName(std::string_view name) {
  // The table spells digits "Alpha0" to "Alpha9", so a bare digit is computed: "7" gives Alpha0 +
  // 7, which is Alpha7.
  if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])))
    return Key(int(Key::Alpha0) + (name[0] - '0'));
  // Starts at 1, so the name "None" yields no key rather than Key::None.
  for (int i = 1; i < kKeyCount; ++i)
    if (equalsIgnoringCase(kNames[size_t(i)], name)) return Key(i);
  if (equalsIgnoringCase(name, "Enter")) return Key::Return;
  if (equalsIgnoringCase(name, "Back")) return Key::Escape;
  return std::nullopt;
}

}  // namespace engine
