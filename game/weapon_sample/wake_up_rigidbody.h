// WakeUpRigidbody: keeps its object's rigid body awake, so a cartridge at rest still falls when
// what held it goes away.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Rigidbody;
}

namespace gunsim {

class WakeUpRigidbody : public engine::Component {
 public:
  void onStart() override;
  void onUpdate() override;

 private:
  engine::Ref<engine::Rigidbody> rb;
};

}  // namespace gunsim
