// The namespace-qualified class name of a type, as readable text ("gunsim::EventDispatcher").
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace gunsim {

template <class T>
const std::string& QualifiedTypeName() {
  static const std::string name = [] {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    return text;
  }();
  return name;
}

}  // namespace gunsim
