// Common's log lines.
#include "framework/events/common.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace gunsim {

// Renders each message to text with an empty format string and passes the line to the engine's log
// at info or warning level.
void Common::Log(const FormatArg& message) { engine::logInfo(message.format("")); }

void Common::LogWarning(const FormatArg& message, const engine::SceneObject* context) {
  std::string line = message.format("");
  if (context) line += " (context: " + context->path() + ")";
  engine::logWarning(line);
}

}  // namespace gunsim
