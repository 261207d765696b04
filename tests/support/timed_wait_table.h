// The table of timed waits that must end on their exact frame (1/60 s frames), shared by the routine
// and the tween tests: 0.1 s at time scale 1 is six frames, never seven.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace testing_support {

struct TimedWait {
  double seconds;
  float timeScale;
  int scaledFrames;  // frames until a wait of scaled time ends
  int realFrames;    // frames until a wait of real time ends
};

inline auto timedWaitTable() {
  return testing::Values(TimedWait{0.1, 1, 6, 6}, TimedWait{0.5, 1, 30, 30}, TimedWait{1.5, 1, 90, 90},
                         TimedWait{0.1, 0.5f, 12, 6}, TimedWait{0.5, 0.5f, 60, 30},
                         TimedWait{1.5, 0.5f, 180, 90}, TimedWait{0.1, 0.25f, 24, 6},
                         TimedWait{0.5, 0.25f, 120, 30}, TimedWait{1.5, 0.25f, 360, 90});
}

inline std::string timedWaitName(const testing::TestParamInfo<TimedWait>& info) {
  return std::to_string(int(std::lround(info.param.seconds * 1000))) + "ms_at_scale_" +
         std::to_string(int(std::lround(info.param.timeScale * 100))) + "_percent";
}

}  // namespace testing_support
