// Texts, cached waits and the action wrapper of Helpers.
#include "framework/helpers/helpers.h"

#include <bit>
#include <climits>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/core/statics.h"
#include "framework/helpers/number_format.h"

namespace gunsim {
namespace {

// Waits keyed by the float's bit pattern, with -0 folded onto 0 and every NaN onto one key, so that
// lookups behave like a float-keyed table without NaN breaking the ordering.
std::unordered_map<uint32_t, std::unique_ptr<engine::WaitSeconds>>& waitDictionary() {
  // Each wait is a separate heap object, so references handed out by GetWait stay valid while the
  // table grows.
  static std::unordered_map<uint32_t, std::unique_ptr<engine::WaitSeconds>> waits;
  return waits;
}

uint32_t waitKey(float time) {
  // NaN has many bit patterns and 0 has two, so each group gets one fixed key; otherwise equal
  // requests could make separate waits.
  if (std::isnan(time)) return 0x7fc00000u;
  if (time == 0) return 0;
  return std::bit_cast<uint32_t>(time);
}

// elapsed x 100 cut toward zero, with negative, NaN and out-of-range input made safe.
long long hundredths(float elapsed) {
  const float t = elapsed * 100;
  // Written as a negated test so that NaN, which fails every comparison, also ends up as 0.
  if (!(t > 0)) return 0;
  // Must come before the cast, since converting a float too large for the target type is
  // undefined.
  if (t >= float(INT_MAX)) return INT_MAX;
  return static_cast<long long>(t);
}

std::string twoDigits(long long value) { return FormatInteger(value, 2); }

}  // namespace

const engine::WaitSeconds& Helpers::GetWait(float time) {
  // The static makes the registration happen once, on the first call. After the reset runs,
  // references returned earlier are dangling, so they must not be kept beyond it.
  static const bool resetRegistered = engine::registerStaticReset([] { waitDictionary().clear(); });
  (void)resetRegistered;
  // A new key starts with a null pointer, which the next line fills in.
  auto& wait = waitDictionary()[waitKey(time)];
  if (!wait) wait = std::make_unique<engine::WaitSeconds>(time);
  return *wait;
}

std::string Helpers::FormatSeconds(float elapsed) {
  const long long t = hundredths(elapsed);
  // 83.25 s is 8325 hundredths: 8325 / 6000 gives 1 minute, the remaining 2325 gives 23 seconds
  // and 25 hundredths, so "01:23.25".
  return twoDigits(t / 6000) + ":" + twoDigits(t % 6000 / 100) + "." + twoDigits(t % 100);
}

std::string Helpers::FormatSecondsUI(float elapsed) {
  const long long t = hundredths(elapsed);
  return twoDigits(t / 6000) + ":" + twoDigits(t % 6000 / 100);
}

std::string Helpers::FormatTimeSpanToHour(TimeSpan timer) {
  if (timer < TimeSpan()) timer = TimeSpan();
  // Widened before multiplying, so many days cannot overflow an int. 2 days and 3 hours print 51
  // here, but 03 in FormatTimeSpanToMinute.
  return twoDigits(static_cast<long long>(timer.Days()) * 24 + timer.Hours()) + ":" +
         twoDigits(timer.Minutes()) + ":" + twoDigits(timer.Seconds());
}

std::string Helpers::FormatTimeSpanToMinute(TimeSpan timer) {
  if (timer < TimeSpan()) timer = TimeSpan();
  return twoDigits(timer.Hours()) + ":" + twoDigits(timer.Minutes()) + ":" + twoDigits(timer.Seconds());
}

std::string Helpers::FormatDistance(float distance) { return FormatFixed(distance, 2, 2, '.', 7) + "km"; }

std::string Helpers::FormatRank(int rank) {
  switch (rank) {
    case 1:
      return "ST";
    case 2:
      return "ND";
    case 3:
      return "RD";
    default:
      return "TH";
  }
}

// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle by the time the routine runs.
engine::Routine Helpers::ActionWrapper(std::function<void()> action) {
  if (action) action();
  co_await engine::NextFrame{};
}

bool Helpers::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Equal sizes are also what makes indexing b with a's positions valid below.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Folds ASCII letters only; other bytes, UTF-8 sequences included, must match exactly.
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace gunsim
