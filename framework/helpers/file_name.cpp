// IsPlainFileName.
#include "framework/helpers/file_name.h"

namespace gunsim {

// The explicit length 3 keeps the NUL in the searched set; a plain literal would stop before it.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

}  // namespace gunsim
