// The game's sounds: every sound of the generator's list is registered with its length, every mode-1
// gun's shot is among them, and a file that is not a WAV is left out with a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/templates/game_sounds.h"
#include "engine/core/assets.h"
#include "game/data/gun_shooting_data.h"
#include "tests/support/app_fixture.h"

namespace {

// Runs RegisterGameSounds against an asset store and then looks the clips up by name. The first
// two tests use the application's own store, checked against the text list and the gun catalogue;
// the last builds a second store over a folder in the test's data directory, so the broken file
// stays apart from the real sounds.
class GameSoundsTest : public testing_support::AppFixture {};

TEST_F(GameSoundsTest, EverySoundOfTheListIsRegisteredWithItsLength) {
  gunsim::RegisterGameSounds(app().assets());
  std::ifstream list(std::filesystem::path(GUNSIM_SOURCE_DIR) / "tools" / "sounds.txt");
  ASSERT_TRUE(list);
  int listed = 0;
  for (std::string line; std::getline(list, line);) {
    // Cuts a trailing comment; without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string name, recipe, key;
    // Blank and comment-only lines yield no two words and are skipped before they count.
    if (!(words >> name >> recipe)) continue;
    ++listed;
    double length = 0;
    // Other keys are passed over; "length=0.35" gives 0.35 from its eighth character on.
    while (words >> key)
      if (key.rfind("length=", 0) == 0) length = std::stod(key.substr(7));
    const engine::AudioClip* clip = app().assets().findClip(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_NEAR(clip->length, length, 0.001) << name;
    EXPECT_TRUE(std::filesystem::exists(app().assets().root() / clip->file)) << name;
  }
  // An empty list would otherwise pass without checking a single clip.
  EXPECT_GT(listed, 0);
  for (const char* name : {gunsim::game_sounds::kEmptyClick, gunsim::game_sounds::kReload})
    EXPECT_NE(app().assets().findClip(name), nullptr) << name;
}

TEST_F(GameSoundsTest, EveryModeOneGunHasItsShot) {
  gunsim::RegisterGameSounds(app().assets());
  auto catalogue = app().assets().loadSettings<gunsim::GunShootingData>("data/GunShootingData_Mode1");
  ASSERT_TRUE(catalogue);
  for (const auto& gun : catalogue->listGun)
    EXPECT_NE(app().assets().findClip(gun._bulletAudioClip), nullptr) << gun._gunName;
}

TEST_F(GameSoundsTest, AFileThatIsNotAWavIsLeftOutWithAWarning) {
  std::filesystem::create_directories(dataDir() / "assets" / "sounds");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // registration.
  std::ofstream(dataDir() / "assets" / "sounds" / "broken.wav") << "not a sound";
  std::filesystem::copy_file(app().assets().root() / "sounds" / "empty_click.wav",
                             dataDir() / "assets" / "sounds" / "click.wav");
  engine::Assets assets(app(), dataDir() / "assets");
  gunsim::RegisterGameSounds(assets);
  EXPECT_EQ(assets.findClip("broken"), nullptr);
  // The valid neighbour must still register: one bad file does not stop the rest.
  ASSERT_NE(assets.findClip("click"), nullptr);
  EXPECT_GT(assets.findClip("click")->length, 0.1);
  EXPECT_TRUE(log().contains(engine::LogLevel::Warning,
                             "Sound " + (dataDir() / "assets" / "sounds" / "broken.wav").string() +
                                 " is not a readable WAV file; it is left out"));
}

}  // namespace
