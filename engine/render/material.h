// A material: a name and a colour that renderers draw with. Shared by std::shared_ptr among renderers;
// it is a tween target, and tweens on it end silently once the last owner lets it go.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Material : public Lifetime {
 public:
  explicit Material(std::string name = "Default-Material", Color color = Color::white())
      : name_(std::move(name)), color_(color) {}

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }

  // A new material with the same settings, named "<name> (Instance)".
  std::shared_ptr<Material> clone() const;

 private:
  std::string name_;
  Color color_;
};

}  // namespace engine
