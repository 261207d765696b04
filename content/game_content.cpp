// Registration of the game's scenes and template objects.
#include "content/game_content.h"

#include "content/templates/game_sounds.h"
#include "content/templates/shell_templates.h"
#include "engine/core/application.h"

namespace gunsim {

void RegisterGameContent(engine::Application& app) {
  RegisterShellTemplates(app);
  RegisterGameSounds(app.assets());
}

}  // namespace gunsim
