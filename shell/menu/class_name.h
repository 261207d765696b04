// The plain class name of a type or of an object's dynamic type, without namespaces ("UISetting"),
// as the menu messages print it.
#pragma once

#include <string>
#include <typeinfo>

namespace gunsim {

std::string ClassName(const std::type_info& type);
// The same for a type's mangled name (std::type_info::name, std::type_index::name).
std::string ClassName(const char* mangledName);

template <class T>
const std::string& ClassNameOf() {
  static const std::string name = ClassName(typeid(T));
  return name;
}

}  // namespace gunsim
