// SpotLight: marks the sample's spotlight object; it has no behaviour of its own.
#pragma once

#include "engine/core/component.h"

namespace gunsim {

class SpotLight : public engine::Component {};

}  // namespace gunsim
