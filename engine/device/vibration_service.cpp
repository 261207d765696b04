// Vibration stand-in: buzzes are recorded.
#include "engine/device/vibration_service.h"

#include "engine/core/engine.h"

namespace engine {

VibrationService& VibrationService::current() { return app().service<VibrationService>(); }

void VibrationService::vibrate() { frames_.push_back(app_.time().frameCount); }

}  // namespace engine
