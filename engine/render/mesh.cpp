// Mesh helpers.
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Crosses the edges a to b and a to c, so the order of the three indices alone decides which way
// the normal points: swapping the last two flips it. `triangle` must be below triangleCount().
Vec3 Mesh::faceNormal(size_t triangle) const {
  const Vec3& a = vertices[triangles[triangle * 3]];
  const Vec3& b = vertices[triangles[triangle * 3 + 1]];
  const Vec3& c = vertices[triangles[triangle * 3 + 2]];
  return (b - a).cross(c - a).normalized();
}

Vec3 Mesh::boundsMin() const {
  if (vertices.empty()) return {};
  // Starting from a real vertex rather than zero matters: a mesh lying wholly between x = 5 and x
  // = 7 would otherwise report a minimum of 0.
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
  // Taken before any vertex is added, since the other mesh's indices count from its own first
  // vertex: with 8 vertices already here, its index 3 becomes 11.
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
  // Each row goes counter-clockwise as seen from outside, so no orientOutwards() pass is needed.
  // In the first row, corners 0, 2, 3 give edges along +y and +x+y, whose cross product points to
  // -z.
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

Mesh Mesh::cylinder(float radius, float length, int sides, Vec3 center) {
  // A ring of one or two points would enclose no volume.
  sides = std::max(3, sides);
  Mesh mesh;
  mesh.name = "Cylinder";
  const float h = length * 0.5f;
  // Ring vertices: 2i at the back end (-z), 2i + 1 at the front end (+z); then the two cap centres.
  for (int i = 0; i < sides; ++i) {
    float a = float(i) * 2.f * kPi / float(sides);
    float x = std::cos(a) * radius, y = std::sin(a) * radius;
    mesh.vertices.push_back(center + Vec3{x, y, -h});
    mesh.vertices.push_back(center + Vec3{x, y, h});
  }
  const auto back = uint32_t(mesh.vertices.size());
  mesh.vertices.push_back(center + Vec3{0, 0, -h});
  mesh.vertices.push_back(center + Vec3{0, 0, h});
  const uint32_t front = back + 1;
  for (int i = 0; i < sides; ++i) {
    auto b0 = uint32_t(2 * i), f0 = b0 + 1;
    // The modulo closes the ring: with 6 sides, the last one (i = 5) joins vertices 10 and 11 back
    // to 0 and 1.
    auto b1 = uint32_t(2 * ((i + 1) % sides)), f1 = b1 + 1;
    mesh.triangles.insert(mesh.triangles.end(), {b0, b1, f1, b0, f1, f0});
    mesh.triangles.insert(mesh.triangles.end(), {back, b0, b1});
    mesh.triangles.insert(mesh.triangles.end(), {front, f1, f0});
  }
  // Needed for the caps: as listed above, the back fan's normals point to +z and the front fan's
  // to -z, both into the solid, and this pass turns them round.
  mesh.orientOutwards();
  return mesh;
}

Mesh Mesh::prism(const std::vector<Vec2>& outlineYZ, float width, Vec3 center) {
  Mesh mesh;
  mesh.name = "Prism";
  const size_t n = outlineYZ.size();
  if (n < 3) return mesh;
  const float h = width * 0.5f;
  // Outline point i: vertex 2i on the -x cap, 2i + 1 on the +x cap.
  for (Vec2 p : outlineYZ) {
    mesh.vertices.push_back(center + Vec3{-h, p.x, p.y});
    mesh.vertices.push_back(center + Vec3{h, p.x, p.y});
  }
  for (size_t i = 1; i + 1 < n; ++i) {
    auto a = uint32_t(2 * i), b = uint32_t(2 * (i + 1));
    // Both caps are fans from outline point 0, which covers the outline exactly only because it is
    // convex. For i = 1 they are 0, 2, 4 on the -x side and 1, 5, 3 on the +x side, in opposite
    // order because they face opposite ways.
    mesh.triangles.insert(mesh.triangles.end(), {0, a, b, 1, b + 1, a + 1});
  }
  for (size_t i = 0; i < n; ++i) {
    auto l0 = uint32_t(2 * i), l1 = uint32_t(2 * ((i + 1) % n));
    mesh.triangles.insert(mesh.triangles.end(), {l0, l1, l1 + 1, l0, l1 + 1, l0 + 1});
  }
  // The outline may turn either way, so the windings are settled only here.
  mesh.orientOutwards();
  return mesh;
}

void Mesh::orientOutwards() {
  // For a convex solid every face looks away from the centroid; flip the ones that do not.
  if (vertices.empty()) return;
  Vec3 centroid;
  for (const Vec3& v : vertices) centroid = centroid + v;
  centroid = centroid * (1.f / float(vertices.size()));
  for (size_t t = 0; t < triangleCount(); ++t) {
    const Vec3& a = vertices[triangles[t * 3]];
    // All three corners lie in the face's plane, so any of them would serve for this test. A
    // degenerate triangle has a zero normal, gives 0 and is left as it is.
    if (faceNormal(t).dot(a - centroid) < 0) std::swap(triangles[t * 3 + 1], triangles[t * 3 + 2]);
  }
}

}  // namespace engine
