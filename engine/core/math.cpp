// The engine's text form of vectors and rectangles.
#include "engine/core/math.h"

#include <cstdio>

namespace engine {

namespace {
// printf's %f follows LC_NUMERIC; the engine's texts always use '.'.
std::string fixed2(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", double(value));
  std::string text(buffer);
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}
}  // namespace

std::string toString(Vec2 v) { return "(" + fixed2(v.x) + ", " + fixed2(v.y) + ")"; }
std::string toString(Vec3 v) { return "(" + fixed2(v.x) + ", " + fixed2(v.y) + ", " + fixed2(v.z) + ")"; }
std::string toString(Rect r) {
  return "(x:" + fixed2(r.x) + ", y:" + fixed2(r.y) + ", width:" + fixed2(r.width) +
         ", height:" + fixed2(r.height) + ")";
}

}  // namespace engine
