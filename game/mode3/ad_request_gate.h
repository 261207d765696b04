// AdRequestGate: one ad request at a time for a screen's ad buttons. Taps are ignored while a request
// waits for its outcome, and an outcome counts only for the request it answers, and only once.
//
// Some requests never get an outcome: a rewarded ad closed before its reward reports nothing, and a
// request made meanwhile by another caller takes an interstitial's outcome. So a request stops
// holding the buttons once the game has run kReleaseSeconds of scaled time without its answer (scaled
// time stands still while a full-screen ad covers the game). Its outcome still counts when it comes
// later, unless a newer request was made in between.
#pragma once

#include <cstdint>

namespace gunsim {

class AdRequestGate {
 public:
  using Ticket = uint64_t;
  static constexpr Ticket kRefused = 0;
  static constexpr double kReleaseSeconds = 2.0;

  // Starts a request: its ticket, or kRefused while the previous one still holds the buttons.
  Ticket Begin();
  // The outcome of `ticket` arrived: true, once, when it answers the latest request, which then ends.
  bool Answer(Ticket ticket);
  // A request holds the buttons.
  bool Waiting() const;

 private:
  Ticket latest_ = kRefused;
  bool answered_ = true;
  double startedAt_ = 0;  // scaled time at which the latest request began
};

}  // namespace gunsim
