// Demangles a type name and drops its namespaces; template arguments keep theirs.
#include "shell/menu/class_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace gunsim {

std::string ClassName(const std::type_info& type) { return ClassName(type.name()); }

std::string ClassName(const char* mangledName) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, &status);
  std::string text = status == 0 && demangled ? demangled : mangledName;
  std::free(demangled);
  // Cut at the last "::" that is not inside template brackets.
  int depth = 0;
  size_t cut = std::string::npos;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '<') ++depth;
    if (text[i] == '>') --depth;
    if (depth == 0 && text[i] == ':' && text[i + 1] == ':') cut = i + 2;
  }
  return cut == std::string::npos ? text : text.substr(cut);
}

}  // namespace gunsim
