// StringExtend: display names turned into ids.
#pragma once

#include <string>
#include <string_view>

namespace gunsim {

class StringExtend {
 public:
  StringExtend() = delete;

  // The id of a display name: cut to maxLength characters (a longer name keeps its first
  // maxLength - 3 and ends in "..."; with maxLength under 3, its first maxLength without the dots),
  // lower-cased by invariant rules, every " " and "-" made "_", and every dotless "ı" made "i".
  // Characters are code points, so a cut never splits one. The same name gives the same id on
  // every device, which saved progress relies on to find its items.
  static std::string RegexToId(std::string_view value, int maxLength);
};

}  // namespace gunsim
