// Shared pieces of the stand-in tests.
#include "tests/sdk/sdk_test_env.h"

namespace sdk_test {

bool waitFor(const std::function<bool()>& condition, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // One last check after the deadline, so a zero or negative limit still tests the condition once
  // and a late success counts.
  return condition();
}

}  // namespace sdk_test
