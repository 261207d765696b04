// Components with a GUI hook register with the application's immediate-mode GUI.
#include "engine/ui/gui_behaviour.h"

#include "engine/core/application.h"
#include "engine/ui/immediate_gui.h"

namespace engine {

GuiBehaviour::GuiBehaviour() {
  if (Application* app = Application::current()) app->service<ImmediateGui>().track(*this);
}

}  // namespace engine
