// A component that draws a mesh with a material. The material may be shared among renderers; reading
// the renderer's own material gives it a private copy of the shared one the first time, which from then
// on is also what sharedMaterial() returns for this renderer.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  // Replaces the material; the renderer no longer owns a private copy.
  void setSharedMaterial(std::shared_ptr<Material> material);
  // The renderer's own material: a copy of the shared one made on first use (a new default material
  // when there is none).
  const std::shared_ptr<Material>& material();
  bool hasOwnMaterial() const { return ownsMaterial_; }

  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Material> material_;
  std::shared_ptr<const Mesh> mesh_;
  bool ownsMaterial_ = false;
};

}  // namespace engine
