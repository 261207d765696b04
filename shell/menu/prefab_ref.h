// A template object as a menu manager's list holds it: the template's name and the class of the
// dialog or menu on its root, so that the manager can look templates up by exact class.
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace gunsim {

struct PrefabRef {
  std::string templateName;
  std::type_index type = typeid(void);

  // The template `templateName`, whose root holds a T.
  template <class T>
  static PrefabRef Of(std::string templateName) {
    return PrefabRef{std::move(templateName), std::type_index(typeid(T))};
  }
  bool empty() const { return templateName.empty(); }
};

}  // namespace gunsim
