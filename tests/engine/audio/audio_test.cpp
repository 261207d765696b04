// Audio sources, recorded plays, the master volume and the backend sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "tests/support/app_fixture.h"

namespace {

using namespace engine;

// Checks that audio source calls show up in the service's list of plays, in the playing state over
// simulated time, and in the calls that reach a backend sink. The fixture registers two clips,
// "shot" of 0.5 s and "music" of 3 s, and the tests share one source on an object named "Gun".
// RecordingSink turns sink calls into strings, so a single comparison covers both their content
// and their order.
struct RecordingSink : AudioSink {
  std::vector<std::string> calls;
  void play(uint64_t voice, const AudioClip& clip, float, bool loop) override {
    calls.push_back("play " + std::to_string(voice) + " " + clip.name + (loop ? " loop" : ""));
  }
  void stop(uint64_t voice) override { calls.push_back("stop " + std::to_string(voice)); }
  // The value is dropped, but the entry still counts: an unexpected voice volume call would break
  // the exact list compared below.
  void setVoiceVolume(uint64_t, float) override { calls.push_back("voice volume"); }
  void setListenerVolume(float volume) override { calls.push_back("listener " + std::to_string(volume)); }
};

class Audio : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app().assets().registerClip({"shot", 0.5, {}});
    app().assets().registerClip({"music", 3.0, {}});
    source = world().createObject("Gun")->addComponent<AudioSource>();
  }
  AudioService& audio() { return AudioService::current(); }
  AudioSource* source = nullptr;
};

TEST_F(Audio, ClipsByNameAndRecordedPlays) {
  ASSERT_NE(audio().clip("shot"), nullptr);
  EXPECT_EQ(audio().clip("nothing"), nullptr);
  source->play();  // no clip: nothing
  EXPECT_TRUE(audio().plays().empty());
  source->setClip(audio().clip("shot"));
  source->setVolume(0.5f);
  source->play();
  source->play();  // playing again restarts and is recorded again
  ASSERT_EQ(audio().plays().size(), 2u);
  EXPECT_EQ(audio().plays()[0].clip, "shot");
  EXPECT_EQ(audio().plays()[0].objectPath, "Gun");
  EXPECT_EQ(audio().plays()[0].volume, 0.5f);
  EXPECT_TRUE(audio().plays()[0].source == Ref<AudioSource>(source));
  EXPECT_EQ(audio().playCount("shot"), 2);
}

TEST_F(Audio, PlayingLastsTheClipLengthInRealTime) {
  source->setClip(audio().clip("shot"));
  source->play();
  EXPECT_TRUE(source->isPlaying());
  Time::setTimeScale(0);  // an ad break: sound runs on
  // Scaled time stands still here, yet 0.4 s leaves the 0.5 s clip sounding and the next 0.2 s
  // takes it to 0.6 s, past its end.
  Advance(0.4);
  EXPECT_TRUE(source->isPlaying());
  Advance(0.2);
  EXPECT_FALSE(source->isPlaying());
  source->restart();
  EXPECT_TRUE(source->isPlaying());
  source->stop();
  EXPECT_FALSE(source->isPlaying());

  source->setLoop(true);
  source->play();
  // Two seconds is four lengths of the clip, so only the loop flag can keep it playing.
  Advance(2);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, DisabledSourceDoesNotPlayAndDisablingStops) {
  source->setClip(audio().clip("music"));
  source->play();
  source->object().setActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->play();
  EXPECT_FALSE(source->isPlaying());
  // The refused play is logged but not recorded, so the count stays at the first one.
  EXPECT_EQ(audio().plays().size(), 1u);
  EXPECT_TRUE(log().containsPrefix("Can not play a disabled audio source"));
}

TEST_F(Audio, ListenerVolumeIsClampedAndReachesTheSink) {
  auto sink = std::make_shared<RecordingSink>();
  // Installing a sink hands it the current listener volume at once, which is why the expected list
  // opens with "listener 1.000000" before any setVolume call.
  audio().setSink(sink);
  AudioListener::setVolume(0.25f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
  AudioListener::setVolume(3);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
  AudioListener::setVolume(-1);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);

  source->setClip(audio().clip("music"));
  source->setLoop(true);
  source->play();
  source->setClip(audio().clip("shot"));  // changing the clip stops the one sounding
  EXPECT_EQ(sink->calls,
            (std::vector<std::string>{"listener 1.000000", "listener 0.250000", "listener 1.000000",
                                      "listener 0.000000", "play 1 music loop", "stop 1"}));
  // A play records the listener volume at that moment: the -1 set above was clamped to 0.
  EXPECT_EQ(audio().plays().back().listenerVolume, 0.f);
}

TEST(AudioWithoutApplication, ListenerReadsFullVolume) { EXPECT_EQ(AudioListener::volume(), 1.f); }

}  // namespace
