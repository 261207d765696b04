// Shake fire: every frame whose acceleration is longer than 2.25 g with y above -1.5 fires, while the
// shake mode is on and a gun is played; nothing after Back.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/content/game_shooting_fixture.h"

namespace game_shooting_testing {
namespace {

class ModeOneShakeTest : public GameShootingFixture {
 protected:
  // Holds the reading for `frames` frames, then the phone rests again.
  void Shake(engine::Vec3 reading, int frames) {
    engine::Input::current().setAcceleration(reading);
    Step(frames);
    engine::Input::current().setAcceleration({0, -1, 0});
    Step();
  }
};

TEST_F(ModeOneShakeTest, FiresPerFrameOnlyForAStrongShakeNotPointingDown) {
  struct Case {
    engine::Vec3 reading;
    bool shakeMode;
    int shots;
  };
  const Case cases[] = {
      {{0, 2.3f, 0}, true, 3},    // long enough, y above the threshold: every frame fires
      {{0, -2.3f, 0}, true, 0},   // long enough, but y is not above -1.5
      {{0, 2.25f, 0}, true, 0},   // exactly 2.25 is not longer than 2.25
      {{2.7f, -1, 0}, true, 3},   // the sideways shake of the scenario command
      {{2.7f, -1, 0}, false, 0},  // shake mode off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "reading (" << c.reading.x << ", " << c.reading.y << ") mode "
                                    << c.shakeMode);
    Play(kMarauderAr);
    if (c.shakeMode) Dialog()->OnShakeMode();
    const int before = Shots(kMarauderAr);
    Shake(c.reading, 3);
    EXPECT_EQ(Shots(kMarauderAr) - before, c.shots);
    Dialog()->OnSingerMode();
    Manager()->OnHome();
    Step(30);
  }
}

TEST_F(ModeOneShakeTest, ShakingEmptiesTheMagazineAndStopsThere) {
  Play(kLongbowSr);
  Dialog()->OnShakeMode();
  Shake({0, 2.5f, 0}, 12);
  EXPECT_EQ(Shots(kLongbowSr), 5);
  EXPECT_EQ(Dialog()->BulletsLeft(), 0);
  EXPECT_TRUE(ReloadShown());
}

TEST_F(ModeOneShakeTest, ShakingOnTheHomeScreenFiresNothing) {
  Play(kMarauderAr);
  Dialog()->OnShakeMode();
  Manager()->OnHome();
  Shake({0, 2.5f, 0}, 5);
  Step(30);
  Shake({0, 2.5f, 0}, 5);
  EXPECT_EQ(Shots(kMarauderAr), 0);
}

}  // namespace
}  // namespace game_shooting_testing
