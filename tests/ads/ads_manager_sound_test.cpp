// Muting and restoring around full-screen ads: time scale 0 at once and the listener volume at 0 within
// 0.25 s of real time; time scale 1 at once and the volume back to 1 over 1 s, also mid-fade.
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "tests/ads/ads_manager_fixture.h"

namespace ads_testing {
namespace {

using engine::AudioListener;
using engine::Time;

// Mutes and restores through the manager, advances time in fractions of each fade, and reads the
// global time scale and listener volume.
class Sound : public AdsManagerFixture {};

TEST_F(Sound, MuteStopsTimeAtOnceAndFadesTheVolumeOutOnRealTime) {
  manager->MuteGameSound();
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_EQ(AudioListener::volume(), 1.f);
  // Half of the 0.25 s fade. The volume has to move although the time scale is 0, so a fade on
  // scaled time would hang here.
  Advance(0.125);
  EXPECT_GT(AudioListener::volume(), 0.f);
  EXPECT_LT(AudioListener::volume(), 1.f);
  Advance(0.125);
  EXPECT_EQ(AudioListener::volume(), 0.f);
  EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(Sound, RestoreStartsTimeAtOnceAndFadesTheVolumeBackOverOneSecond) {
  manager->MuteGameSound();
  Advance(0.5);
  manager->OpenGameSound();
  EXPECT_EQ(Time::timeScale(), 1.f);
  // Time runs again at once, but the volume only starts to climb from 0.
  EXPECT_EQ(AudioListener::volume(), 0.f);
  Advance(0.5);
  EXPECT_GT(AudioListener::volume(), 0.f);
  EXPECT_LT(AudioListener::volume(), 1.f);
  Advance(0.5);
  EXPECT_EQ(AudioListener::volume(), 1.f);
}

TEST_F(Sound, ARestoreBeforeTheMuteHasFinishedJumpsToSilenceThenFadesBack) {
  manager->MuteGameSound();
  // 0.1 s of 0.25 s leaves the mute fade unfinished, which the restore below needs.
  Advance(0.1);
  ASSERT_GT(AudioListener::volume(), 0.f);
  manager->OpenGameSound();
  EXPECT_EQ(AudioListener::volume(), 0.f) << "the running fade completes first";
  EXPECT_EQ(Time::timeScale(), 1.f);
  Advance(0.5);
  EXPECT_LT(AudioListener::volume(), 1.f);
  // 0.5 + 0.55 = 1.05 s, just past the one-second fade; the further 0.5 s would expose a leftover
  // mute.
  Advance(0.55);
  EXPECT_EQ(AudioListener::volume(), 1.f);
  Advance(0.5);
  EXPECT_EQ(AudioListener::volume(), 1.f) << "the completed mute never comes back";
  EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(Sound, EveryFadeIsLoggedWhateverSystemLogsSays) {
  settings->SystemLogs = false;
  manager->MuteGameSound();
  manager->OpenGameSound();
  // The third logged fade, after the mute and the restore. Its 0.2 s are over after 0.25 s, and
  // the volume rests at its target, not at the restore's 1.
  gunsim::AdsManager::SetVolumeFade(0.5f, 0.2f);
  EXPECT_EQ(log().count("[AdsManager] SetVolumeFade"), 3);
  Advance(0.25);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
}

}  // namespace
}  // namespace ads_testing
