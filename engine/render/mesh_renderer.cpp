// Mesh renderer materials.
#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshRenderer::setSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  // Makes the next material() call clone this one, so changes made through that call do not reach
  // other renderers sharing it.
  ownsMaterial_ = false;
}

const std::shared_ptr<Material>& MeshRenderer::material() {
  if (!ownsMaterial_) {
    material_ = material_ ? material_->clone() : std::make_shared<Material>("Default-Material (Instance)");
    ownsMaterial_ = true;
  }
  return material_;
}

}  // namespace engine
