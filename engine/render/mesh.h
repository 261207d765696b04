// Mesh data for flat-shaded drawing: vertices and triangles (three indices each, counter-clockwise seen
// from the front); every triangle is drawn with its own face normal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<uint32_t> triangles;

  size_t triangleCount() const { return triangles.size() / 3; }
  // Unit normal of triangle i (zero for a degenerate one).
  Vec3 faceNormal(size_t triangle) const;
  // Smallest and largest corner over all vertices (zeros for an empty mesh).
  Vec3 boundsMin() const;
  Vec3 boundsMax() const;
  // Adds another mesh's triangles, moved by offset.
  void append(const Mesh& other, Vec3 offset = {});

  // A box of the given size around center: 8 vertices, 12 triangles facing outwards.
  static Mesh box(Vec3 size, Vec3 center = {});
  // A cylinder along the z axis (a barrel, a scope tube), `length` long around center, its round
  // side made of `sides` flat faces (at least 3), both ends closed; faces outwards.
  static Mesh cylinder(float radius, float length, int sides, Vec3 center = {});
  // A prism: a convex outline in the y-z plane (a side view, points in either turning order) pushed
  // out `width` along x around center.x; both caps and every side face outwards. Fewer than 3
  // points make an empty mesh.
  static Mesh prism(const std::vector<Vec2>& outlineYZ, float width, Vec3 center = {});

  // Turns every triangle of a convex solid to face away from its vertices' centroid.
  void orientOutwards();
};

}  // namespace engine
