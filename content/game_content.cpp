// Registration of the game's scenes and template objects.
#include "content/game_content.h"

#include "content/templates/shell_templates.h"

namespace gunsim {

void RegisterGameContent(engine::Application& app) { RegisterShellTemplates(app); }

}  // namespace gunsim
