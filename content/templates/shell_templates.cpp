// The shell's templates by name.
#include "content/templates/shell_templates.h"

#include "content/templates/ads_loading_template.h"
#include "content/templates/debug_mode_template.h"
#include "content/templates/setting_dialog_template.h"
#include "content/templates/shell_sprites.h"
#include "engine/core/application.h"

namespace gunsim {

// Registers the pictures, then ties each template name to its builder. The builder functions
// themselves are handed over, not finished objects, so the calls here pass on recipes and not a
// shared dialog or overlay.
void RegisterShellTemplates(engine::Application& app) {
  RegisterShellSprites(app.assets());
  app.assets().registerTemplate(kSettingDialogTemplate, BuildSettingDialog);
  app.assets().registerTemplate(kAdsLoadingTemplate, BuildAdsLoading);
  app.assets().registerTemplate(kDebugModeTemplate, BuildDebugMode);
}

}  // namespace gunsim
