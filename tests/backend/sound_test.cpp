// Sound through the mixer on SDL's dummy audio driver: a source's play reaches a mixer channel,
// stop and disabling silence it, a clip that cannot be read stays silent, and the listener's volume
// is the mixer's master volume.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <fstream>

#include "backend/mixer_sink.h"
#include "backend/sdl_session.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "tests/support/app_fixture.h"

namespace backend_test {
namespace {

// A second of 16-bit mono silence at 22050 Hz.
void writeWav(const std::filesystem::path& file) {
  // One second is 22050 samples of 2 bytes, so the data takes 44100 bytes.
  const uint32_t rate = 22050, samples = rate, bytes = samples * 2;
  std::ofstream out(file, std::ios::binary);
  // Values are written in the machine's own byte order, which has to be little-endian to match the
  // RIFF format.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk and
  // 8 for the data header make 36, plus the samples.
  out.write("RIFF", 4), u32(36 + bytes), out.write("WAVE", 4);
  out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out.write("data", 4), u32(bytes);
  std::string silence(bytes, '\0');
  out.write(silence.data(), std::streamsize(silence.size()));
}

class SoundTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    // SDL reads the driver name when audio is opened, so this has to come before the session is
    // made.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    session_ = std::make_unique<backend::SdlSession>(backend::SdlSession::Options{false, true});
    AppFixture::SetUp();
    writeWav(dataDir() / "shot.wav");
    app().assets().registerClip({"Shot", 1.0, dataDir() / "shot.wav"});
    // No file is written for this clip, so playing it takes the path of a clip that cannot be
    // read.
    app().assets().registerClip({"Broken", 1.0, dataDir() / "missing.wav"});
    if (session_->audioReady())
      app().service<engine::AudioService>().setSink(std::make_shared<backend::MixerSink>(dataDir()));
  }
  void TearDown() override {
    // The sink goes first, while the app and the mixer session are both still there; the session
    // closes last.
    if (auto* audio = app().findService<engine::AudioService>()) audio->setSink(nullptr);
    AppFixture::TearDown();
    session_.reset();
    unsetenv("SDL_AUDIODRIVER");
  }
  engine::AudioSource* source(const char* clip) {
    auto* s = world().createObject(std::string("Source ") + clip)->addComponent<engine::AudioSource>();
    s->setClip(app().assets().findClip(clip));
    return s;
  }
  std::unique_ptr<backend::SdlSession> session_;
};

// Mix_Playing(-1) counts the playing channels. No frame is stepped here, so play, stop and
// disabling have to reach the mixer at once. The clip's one second outlasts the checks.
TEST_F(SoundTest, SourcesPlayOnMixerChannelsUntilStopped) {
  ASSERT_TRUE(session_->audioReady());
  auto* a = source("Shot");
  auto* b = source("Shot");
  a->play();
  b->play();
  EXPECT_EQ(Mix_Playing(-1), 2);
  a->play();  // a restart keeps one channel
  EXPECT_EQ(Mix_Playing(-1), 2);
  a->stop();
  EXPECT_EQ(Mix_Playing(-1), 1);
  b->object().setActive(false);
  EXPECT_EQ(Mix_Playing(-1), 0);
  engine::LogCapture log;
  source("Broken")->play();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(log.containsPrefix("backend: clip 'Broken' cannot be read"));
}

TEST_F(SoundTest, TheListenerVolumeIsTheMasterVolume) {
  ASSERT_TRUE(session_->audioReady());
  engine::AudioListener::setVolume(0.5f);
  // Passing -1 reads the master volume without changing it. MIX_MAX_VOLUME is 128, so half volume
  // is 64.
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  engine::AudioListener::setVolume(0);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
}

}  // namespace
}  // namespace backend_test
