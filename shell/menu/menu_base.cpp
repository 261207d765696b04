// The menu base: the canvas a menu is ordered by.
#include "shell/menu/menu_base.h"

#include "engine/ui/canvas.h"

namespace gunsim {

engine::Canvas* Menu<void>::MenuCanvas() const { return getComponent<engine::Canvas>(); }

}  // namespace gunsim
