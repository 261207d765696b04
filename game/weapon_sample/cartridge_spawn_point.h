// CartridgeSpawnPoint: where a weapon ejects its spent cartridges, each made at this point and pushed
// out sideways and, by a random amount, upwards.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace gunsim {

class CartridgeSpawnPoint : public engine::Component {
 public:
  float MinRandomForce = 0.0001f;  // range of the upward push (a velocity change)
  float MaxRandomForce = 0.0005f;
  float ExpulsionForce = 0.00035f;  // the sideways push

  void Setup(std::string cartridgePrefab) { _cartridgePrefab = std::move(cartridgePrefab); }
  // Makes one cartridge at this point's world position and rotation and gives its rigid body the
  // push, in the cartridge's own axes.
  void Spawn();

  const std::string& cartridgePrefab() const { return _cartridgePrefab; }

 private:
  std::string _cartridgePrefab;  // template name, given by the weapon
};

}  // namespace gunsim
