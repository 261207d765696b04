// The immediate-mode GUI: picture buttons and text labels at pixel rectangles, drawn and answered by
// code that runs in GUI passes (GuiBehaviour::onGui) instead of living in the scene.
//
// Passes run once a frame at FramePhase::EndOfFrame (after the late per-frame calls, drawing and the
// end-of-frame waits): first one pass for each event of the primary pointer in this frame (MouseDown
// when finger 0 went down, MouseUp when it was lifted; a cancelled touch only drops the press), then a
// Repaint pass that makes the draw list, which the backend draws in the next frame (on top of the
// scene and its UI). Each pass calls onGui of every enabled GUI behaviour on an active object whose
// first-frame call (onStart) has run, in creation order; one that throws is reported and the pass
// goes on.
//
// Rectangles are pixels from the screen's top-left corner, y down (a screen point (x, y) is at
// (x, height - y)). Controls are numbered in the order they are called within a pass. A button takes a
// MouseDown inside its rectangle and becomes the pressed control; it reports a click when the
// MouseUp of that press reaches it, the pointer being inside its rectangle again. A control that
// takes an event uses it up, so later controls of the pass, in any behaviour, see it as Used.
#pragma once

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/handle.h"
#include "engine/ui/gui_draw_command.h"
#include "engine/ui/gui_event.h"

namespace engine {

class GuiBehaviour;

class ImmediateGui : public Service {
 public:
  // Rank of its frame work (phase 10, first).
  static constexpr int kPhaseRank = 100;
  explicit ImmediateGui(Application& app);
  // The running application's GUI.
  static ImmediateGui& current();
  // The same, or null when no application runs.
  static ImmediateGui* find();

  // --- calls for onGui; outside a pass they log an error and do nothing -------------------------
  // The event of the pass under way.
  const GuiEvent& currentEvent() const { return event_; }
  // A button drawn as the bare picture (no frame, no style); true on the pass where it is clicked.
  // A null picture draws nothing and still answers the pointer.
  bool button(Rect rect, const Sprite* picture);
  bool button(Rect rect, const Texture* picture);
  // A text label; it takes no events.
  void label(Rect rect, std::string text);

  // --- the frame ----------------------------------------------------------------------------------
  // What the last Repaint pass drew, in call order (later commands in front).
  const std::vector<GuiDrawCommand>& drawList() const { return drawList_; }
  // Runs this frame's passes; the application calls it at FramePhase::EndOfFrame.
  void runPasses();
  // Called by every GUI behaviour when it is made.
  void track(GuiBehaviour& behaviour);

 private:
  bool doButton(Rect rect, const Sprite* sprite, const Texture* texture);
  bool inPass(const char* call) const;
  void runPass(GuiEventType type, Vec2 position);

  Application& app_;
  std::vector<Ref<GuiBehaviour>> behaviours_;
  GuiEvent event_;
  bool passing_ = false;
  int lastControl_ = 0;
  int hot_ = 0;
  std::vector<GuiDrawCommand> drawList_;
  std::vector<GuiDrawCommand> building_;
};

}  // namespace engine
