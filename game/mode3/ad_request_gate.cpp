// The ad buttons' request gate.
#include "game/mode3/ad_request_gate.h"

#include "engine/core/time.h"

namespace gunsim {

// Numbers the requests with a growing counter: Begin makes an earlier ticket stale, and Answer
// accepts just the newest one, even after its waiting time has run out.
bool AdRequestGate::Waiting() const {
  return !answered_ && engine::Time::time() - startedAt_ < kReleaseSeconds;
}

AdRequestGate::Ticket AdRequestGate::Begin() {
  if (Waiting()) return kRefused;
  answered_ = false;
  startedAt_ = engine::Time::time();
  return ++latest_;
}

bool AdRequestGate::Answer(Ticket ticket) {
  if (ticket == kRefused || ticket != latest_ || answered_) return false;
  answered_ = true;
  return true;
}

}  // namespace gunsim
