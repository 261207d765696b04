// A cartridge's timed removal.
#include "game/weapon_sample/bullet_cartridge.h"

#include "engine/core/engine.h"

namespace gunsim {

void BulletCartridge::onStart() { engine::destroy(&object(), DespawnTime); }

}  // namespace gunsim
