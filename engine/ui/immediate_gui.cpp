// Immediate-mode GUI passes, buttons and labels.
#include "engine/ui/immediate_gui.h"

#include "engine/camera/screen_metrics.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/gui_behaviour.h"

namespace engine {

ImmediateGui::ImmediateGui(Application& app) : app_(app) {
  app.addPhaseHook(FramePhase::EndOfFrame, kPhaseRank, "immediate GUI", [this] { runPasses(); });
}

ImmediateGui& ImmediateGui::current() { return app().service<ImmediateGui>(); }

ImmediateGui* ImmediateGui::find() {
  Application* a = Application::current();
  return a ? a->findService<ImmediateGui>() : nullptr;
}

void ImmediateGui::track(GuiBehaviour& behaviour) { behaviours_.emplace_back(&behaviour); }

void ImmediateGui::runPasses() {
  std::erase_if(behaviours_, [](const Ref<GuiBehaviour>& b) { return !b.alive(); });
  Vec2 position;
  if (Input* input = app_.findService<Input>()) {
    const int height = app_.service<ScreenMetrics>().height();
    Vec2 screen = input->pointerPosition();
    position = {screen.x, float(height) - screen.y};
    const Touch* primary = input->findTouch(0);
    if (primary && primary->phase == TouchPhase::Began) runPass(GuiEventType::MouseDown, position);
    if (primary && primary->phase == TouchPhase::Ended) runPass(GuiEventType::MouseUp, position);
    // A press ends with its release, clicked or not.
    if (primary && primary->ended()) hot_ = 0;
  }
  building_.clear();
  runPass(GuiEventType::Repaint, position);
  drawList_.swap(building_);
  building_.clear();
}

void ImmediateGui::runPass(GuiEventType type, Vec2 position) {
  // Behaviours made during the pass join from the next one.
  std::vector<Ref<GuiBehaviour>> snapshot = behaviours_;
  event_ = {type, position};
  lastControl_ = 0;
  passing_ = true;
  for (const Ref<GuiBehaviour>& ref : snapshot) {
    GuiBehaviour* b = ref.get();
    // A behaviour joins once its first-frame call has run, as its per-frame calls do.
    if (!b || !b->isActiveAndEnabled() || !b->hasStarted()) continue;
    try {
      b->onGui(*this);
    } catch (...) {
      logCurrentException("GUI pass");
    }
  }
  passing_ = false;
  event_ = {GuiEventType::Repaint, position};
}

bool ImmediateGui::inPass(const char* call) const {
  if (passing_) return true;
  logError(std::string("ImmediateGui::") + call + " works only inside onGui");
  return false;
}

bool ImmediateGui::button(Rect rect, const Sprite* picture) { return doButton(rect, picture, nullptr); }

bool ImmediateGui::button(Rect rect, const Texture* picture) { return doButton(rect, nullptr, picture); }

bool ImmediateGui::doButton(Rect rect, const Sprite* sprite, const Texture* texture) {
  if (!inPass("button")) return false;
  const int id = ++lastControl_;
  const bool inside = rect.contains(event_.mousePosition);
  switch (event_.type) {
    case GuiEventType::MouseDown:
      if (inside) {
        hot_ = id;
        event_.use();
      }
      return false;
    case GuiEventType::MouseUp:
      if (hot_ != id) return false;
      hot_ = 0;
      event_.use();
      return inside;
    case GuiEventType::Repaint:
      if (sprite || texture) {
        GuiDrawCommand command;
        command.kind = GuiDrawKind::Picture;
        command.rect = rect;
        if (sprite) command.sprite = *sprite;
        command.texture = texture;
        building_.push_back(std::move(command));
      }
      return false;
    case GuiEventType::Used:
      return false;
  }
  return false;
}

void ImmediateGui::label(Rect rect, std::string text) {
  if (!inPass("label")) return;
  if (event_.type != GuiEventType::Repaint) return;
  GuiDrawCommand command;
  command.kind = GuiDrawKind::Label;
  command.rect = rect;
  command.text = std::move(text);
  building_.push_back(std::move(command));
}

}  // namespace engine
