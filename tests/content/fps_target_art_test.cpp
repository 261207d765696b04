// The target range's pictures: every sprite the scene and the mode-3 gun catalogue name is registered,
// and its file decodes into a picture that is not blank.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "backend/image_library.h"
#include "content/game_content.h"
#include "content/scenes/fps_target_geometry.h"
#include "content/templates/fps_target_sprites.h"
#include "game/data/data_game_manager.h"
#include "game/data/gun_mode3_data.h"
#include "tests/support/app_fixture.h"

namespace {

// Checks that the range's registered pictures and sounds match the mode-3 gun catalogue. SetUp
// registers the game content that the sprite and clip lookups rely on. Each test loads the
// catalogue itself, stops if none comes back, and names the gun or asset when a check on it fails.
// The picture test also decodes each file and uses CoveredShare to tell a drawn picture from a
// blank one.
class FpsTargetArt : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    gunsim::RegisterGameContent(app());
  }

  // The share of the picture's pixels that are not fully transparent.
  static double CoveredShare(SDL_Surface* surface) {
    long covered = 0;
    for (int y = 0; y < surface->h; ++y) {
      // Rows are stepped by pitch, as SDL may pad them beyond 4 * w bytes. The sum takes byte 3 of
      // each pixel as alpha, so the surface must have four bytes per pixel with alpha last in
      // memory.
      const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < surface->w; ++x) covered += row[4 * x + 3] > 0;
    }
    return double(covered) / double(surface->w * surface->h);
  }
};

TEST_F(FpsTargetArt, EveryPictureOfTheRangeAndItsGunsIsRegisteredAndDrawsSomething) {
  namespace sprites = gunsim::fps_target_sprites;
  std::vector<std::string> names = {
      sprites::kRange,         sprites::kTarget,       sprites::kHole,        sprites::kSight,
      sprites::kTileLock,      sprites::kTileComplete, sprites::kIconLock,    sprites::kIconPass,
      sprites::kTitleComplete, sprites::kTitleFail,    sprites::kShootButton, sprites::kIconBack,
      sprites::kIconSettings,  sprites::kIconBullet,   sprites::kIconScore,   sprites::kIconVideo};
  auto catalogue = gunsim::GunMode3Data::Load(gunsim::DataGameManager::kGunDataMode3Asset);
  ASSERT_TRUE(catalogue);
  // The art table and the catalogue must grow together: a gun added to just one of them stops the
  // test here.
  ASSERT_EQ(catalogue->listGun.size(), std::size(gunsim::fps_target_geometry::kGunArt));
  for (const gunsim::GunMode3Model& gun : catalogue->listGun) {
    names.push_back(gun._gunSpriteIngame);
    names.push_back(gun._gunSpriteCollection);
  }
  backend::ImageLibrary pictures(app().assets().root());
  for (const std::string& name : names) {
    const engine::Sprite* sprite = app().assets().findSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    SDL_Surface* surface = pictures.surface(*sprite);
    ASSERT_NE(surface, nullptr) << name << " (" << sprite->file << ")";
    EXPECT_EQ(surface->w, sprite->width) << name;
    // A 100 x 100 picture needs more than 200 pixels that are not fully transparent.
    EXPECT_GT(CoveredShare(surface), 0.02) << name;
  }
}

TEST_F(FpsTargetArt, EveryGunHasItsShotSound) {
  auto catalogue = gunsim::GunMode3Data::Load(gunsim::DataGameManager::kGunDataMode3Asset);
  ASSERT_TRUE(catalogue);
  for (const gunsim::GunMode3Model& gun : catalogue->listGun) {
    const engine::AudioClip* clip = app().assets().findClip(gun._bulletAudioClip);
    ASSERT_NE(clip, nullptr) << gun._gunName << ": " << gun._bulletAudioClip;
    EXPECT_GT(clip->length, 0.1) << gun._bulletAudioClip;
  }
}

TEST_F(FpsTargetArt, EveryGunIsHeldWithItsMuzzleWhereTheSceneAimsFrom) {
  auto catalogue = gunsim::GunMode3Data::Load(gunsim::DataGameManager::kGunDataMode3Asset);
  ASSERT_TRUE(catalogue);
  // Compared exactly with one shared constant, so a gun given its own muzzle offset fails here by
  // name.
  for (const gunsim::GunMode3Model& gun : catalogue->listGun)
    EXPECT_EQ(gun.pointVector, gunsim::fps_target_geometry::kMuzzleAtRest) << gun._gunName;
}

}  // namespace
