// Mesh helpers.
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

Vec3 Mesh::faceNormal(size_t triangle) const {
  const Vec3& a = vertices[triangles[triangle * 3]];
  const Vec3& b = vertices[triangles[triangle * 3 + 1]];
  const Vec3& c = vertices[triangles[triangle * 3 + 2]];
  return (b - a).cross(c - a).normalized();
}

Vec3 Mesh::boundsMin() const {
  if (vertices.empty()) return {};
  Vec3 m = vertices.front();
  for (const Vec3& v : vertices) m = {std::min(m.x, v.x), std::min(m.y, v.y), std::min(m.z, v.z)};
  return m;
}

Vec3 Mesh::boundsMax() const {
  if (vertices.empty()) return {};
  Vec3 m = vertices.front();
  for (const Vec3& v : vertices) m = {std::max(m.x, v.x), std::max(m.y, v.y), std::max(m.z, v.z)};
  return m;
}

void Mesh::append(const Mesh& other, Vec3 offset) {
  auto base = uint32_t(vertices.size());
  for (const Vec3& v : other.vertices) vertices.push_back(v + offset);
  for (uint32_t i : other.triangles) triangles.push_back(base + i);
}

Mesh Mesh::box(Vec3 size, Vec3 center) {
  Vec3 h = size * 0.5f;
  Mesh mesh;
  mesh.name = "Box";
  // Corners: bit 0 = +x, bit 1 = +y, bit 2 = +z.
  for (int i = 0; i < 8; ++i)
    mesh.vertices.push_back(center + Vec3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
  const uint32_t faces[6][4] = {
      {0, 2, 3, 1},  // -z
      {4, 5, 7, 6},  // +z
      {0, 1, 5, 4},  // -y
      {2, 6, 7, 3},  // +y
      {0, 4, 6, 2},  // -x
      {1, 3, 7, 5},  // +x
  };
  for (const auto& f : faces) {
    mesh.triangles.insert(mesh.triangles.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
  }
  return mesh;
}

}  // namespace engine
