// UTC moments as ISO-8601 text ("2024-05-01T12:00:00.250Z") for the stand-ins' JSON-lines files.
#pragma once

#include <string>

#include "engine/core/clock.h"

namespace sdk {

std::string utcText(engine::UtcTime at);

}  // namespace sdk
