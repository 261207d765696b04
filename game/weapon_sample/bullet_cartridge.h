// BulletCartridge: an object that removes itself DespawnTime seconds (scaled time) after its first
// frame; the sample's cartridges and shots carry it.
#pragma once

#include "engine/core/component.h"

namespace gunsim {

class BulletCartridge : public engine::Component {
 public:
  float DespawnTime = 3;

  void onStart() override;
};

}  // namespace gunsim
