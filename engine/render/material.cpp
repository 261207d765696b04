// Material copies.
#include "engine/render/material.h"

namespace engine {

std::shared_ptr<Material> Material::clone() const {
  return std::make_shared<Material>(name_ + " (Instance)", color_);
}

}  // namespace engine
