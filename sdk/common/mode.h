// How a stand-in SDK runs: live (its worker fires callbacks when their latency has passed) or stepped
// (a test decides when each pending callback fires; it still fires on the worker thread).
#pragma once

#include <string_view>

namespace sdk {

enum class Mode { Live, Stepped };

inline std::string_view modeName(Mode mode) { return mode == Mode::Live ? "live" : "stepped"; }

}  // namespace sdk
