// Drawing the consent form and answering it.
#include "backend/consent_overlay.h"

#include "engine/camera/screen_metrics.h"
#include "sdk/sdks.h"

namespace backend {
namespace {

using engine::Color;
using engine::Rect;

// Paints the consent form while the simulated consent SDK reports one showing, and passes the
// player's choice back to it. Drawing and hit testing both ask the SDK whether a form is up and
// take the buttons from choiceRects, so they agree on the layout. The only state kept here is the
// index of the pressed button, from press to release.
sdk::SimulatedConsent* consentOf(engine::Application& app) {
  auto* sdks = app.findService<sdk::Sdks>();
  return sdks ? &sdks->standIns().simulatedConsent() : nullptr;
}

// Centred and capped: a 1080 x 1920 screen gives 928.8 x 1000 at (75.6, 460).
Rect dialogRect(float W, float H) {
  float w = std::min(W * 0.86f, 940.f), h = std::min(H * 0.6f, 1000.f);
  return {(W - w) / 2, (H - h) / 2, w, h};
}

// The order is shared with the rectangles from choiceRects and the answers table in pointer;
// change all of them together.
const char* const kChoiceLabels[3] = {"Agree", "Decline", "Close"};

}  // namespace

std::array<Rect, 3> ConsentOverlay::choiceRects(int screenWidth, int screenHeight) {
  Rect d = dialogRect(float(screenWidth), float(screenHeight));
  float bw = d.width - 120, bh = 110, gap = 30;
  // Stacked up from the dialog's foot: with its bottom at 1460 the buttons start at 1010, 1150 and
  // 1290, and the last ends 60 above the edge.
  float y = d.yMax() - 60 - 3 * bh - 2 * gap;
  std::array<Rect, 3> out;
  for (int i = 0; i < 3; ++i) out[size_t(i)] = {d.x + 60, y + float(i) * (bh + gap), bw, bh};
  return out;
}

void ConsentOverlay::draw(DrawList& list) {
  sdk::SimulatedConsent* consent = consentOf(app_);
  if (!consent) return;
  auto form = consent->formShowing();
  if (!form) return;
  float W = float(list.width()), H = float(list.height());
  list.fillRect(quadFromRect({0, 0, W, H}), {0, 0, 0, 0.6f});
  Rect d = dialogRect(W, H);
  list.fillRect(quadFromRect(d), Color::rgba8(250, 250, 252));
  TextStyle title;
  title.fontSize = 60;
  title.bold = true;
  title.richText = false;
  title.horizontal = HorizontalAlign::Center;
  list.drawText(quadFromRect({d.x + 40, d.y + 50, d.width - 80, 90}),
                *form == sdk::ConsentFormKind::Consent ? "Your privacy choices" : "Privacy options", title,
                Color::rgba8(20, 24, 32));
  TextStyle body;
  body.fontSize = 38;
  body.richText = false;
  list.drawText(quadFromRect({d.x + 60, d.y + 170, d.width - 120, d.height * 0.35f}),
                "This game and its partners use data from your device to show ads. Do you allow "
                "personalised ads?",
                body, Color::rgba8(60, 66, 80));
  auto choices = choiceRects(int(W), int(H));
  for (int i = 0; i < 3; ++i) {
    Rect r = choices[size_t(i)];
    bool primary = i == 0;
    list.fillRect(quadFromRect(r), primary ? Color::rgba8(40, 110, 220) : Color::rgba8(226, 230, 238));
    TextStyle label;
    label.fontSize = 44;
    label.richText = false;
    label.horizontal = HorizontalAlign::Center;
    label.vertical = VerticalAlign::Middle;
    list.drawText(quadFromRect(r), kChoiceLabels[i], label,
                  primary ? Color::white() : Color::rgba8(30, 36, 48));
  }
}

bool ConsentOverlay::pointer(PointerPhase phase, engine::Vec2 at) {
  sdk::SimulatedConsent* consent = consentOf(app_);
  // With no form up the remembered press is dropped, so it can't be completed on a later form, and
  // the event is left for others.
  if (!consent || !consent->formShowing()) {
    pressed_ = -1;
    return false;
  }
  engine::ScreenInfo screen = app_.service<engine::ScreenMetrics>().info();
  auto choices = choiceRects(screen.width, screen.height);
  int under = -1;
  // The buttons lie 30 pixels apart, so at most one contains the point; -1 means none.
  for (int i = 0; i < 3; ++i)
    if (choices[size_t(i)].contains(at)) under = i;
  if (phase == PointerPhase::Press) pressed_ = under;
  if (phase == PointerPhase::Release) {
    // The check for -1 matters: a press and release both outside the buttons would compare equal
    // and index the table at -1.
    if (under >= 0 && under == pressed_) {
      static const sdk::FormAnswer answers[3] = {sdk::FormAnswer::Grant, sdk::FormAnswer::Decline,
                                                 sdk::FormAnswer::Dismiss};
      consent->answerForm(answers[under]);
    }
    pressed_ = -1;
  }
  return true;  // the form covers the game
}

}  // namespace backend
