// The mode-1 guns' templates: every gun of the catalogue has one, with its own pictures, its shot
// template, its bullet-row round and its empty click, and the gun is shown around the place the
// catalogue puts it; every gun of the three catalogues has its tile icon.
#include <gtest/gtest.h>

#include <set>

#include "content/game_content.h"
#include "content/templates/game_sprites.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/gun_mode3_data.h"
#include "game/data/gun_shooting_data.h"
#include "game/mode1/bullet_shoot.h"
#include "game/mode1/gun_animation.h"
#include "game/mode1/shot_effect.h"
#include "tests/support/app_fixture.h"

namespace {

class GunTemplatesTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    gunsim::RegisterGameContent(app());
  }
  template <class T>
  T Catalogue(const char* name) {
    auto catalogue = app().assets().loadSettings<T>(name);
    EXPECT_TRUE(catalogue) << name;
    return catalogue ? *catalogue : T{};
  }
};

TEST_F(GunTemplatesTest, EveryModeOneGunHasItsOwnCompleteTemplate) {
  std::set<std::string> bodies, flashes;
  for (const auto& gun : Catalogue<gunsim::GunShootingData>("data/GunShootingData_Mode1").listGun) {
    SCOPED_TRACE(gun._gunName);
    engine::SceneObject* root = engine::instantiate(gun._gunPrefab);
    ASSERT_NE(root, nullptr);
    ASSERT_GT(root->childCount(), 0u);
    auto* animation = root->child(0)->getComponent<gunsim::GunAnimation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(animation->Gun);
    ASSERT_TRUE(animation->bultetPos);
    EXPECT_NE(animation->bulletIcon, nullptr);
    EXPECT_NE(animation->emptyClip, nullptr);
    EXPECT_TRUE(animation->emptyAudio);
    auto* picture = animation->Gun->getComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->sprite(), nullptr);
    bodies.insert(picture->sprite()->name);

    // Shown around the root at the catalogue's scale: the picture's middle within a quarter of the
    // gun's width of it, the muzzle to the right of the middle.
    root->child(0)->transform().setLocalScale(gun._scaleGun);
    const engine::Vec3 middle = picture->transform().position();
    const float width = picture->naturalSize().x * picture->transform().lossyScale().x;
    EXPECT_GT(width, 5.f);  // at least half the screen's width
    EXPECT_LT(std::abs(middle.x), width / 4);
    EXPECT_LT(std::abs(middle.y), width / 4);
    EXPECT_GT(animation->bultetPos->transform().position().x, middle.x + width / 4);

    engine::SceneObject* shot = engine::instantiate(animation->bultet, animation->bultetPos.get());
    ASSERT_NE(shot, nullptr);
    auto* bullet = shot->getComponent<gunsim::BulletShoot>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->audioSource);
    auto* effect = shot->getComponent<gunsim::ShotEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->flash);
    ASSERT_TRUE(effect->shell);
    flashes.insert(effect->flash->getComponent<engine::SpriteRenderer>()->sprite()->name);
    EXPECT_NE(effect->shell->getComponent<engine::SpriteRenderer>()->sprite(), nullptr);
  }
  EXPECT_EQ(bodies.size(), 10u);
  EXPECT_EQ(flashes.size(), 10u);
}

TEST_F(GunTemplatesTest, EveryGunOfTheThreeCataloguesHasATileIcon) {
  auto expectIcon = [&](const std::string& sprite) {
    const engine::Sprite* icon = app().assets().findSprite(sprite);
    ASSERT_NE(icon, nullptr) << sprite;
    EXPECT_EQ(icon->width, gunsim::game_sprites::kIconWidth);
    EXPECT_TRUE(std::filesystem::exists(app().assets().root() / icon->file)) << sprite;
  };
  for (const auto& gun : Catalogue<gunsim::GunShootingData>("data/GunShootingData_Mode1").listGun)
    expectIcon(gun._gunSprite);
  for (const auto& gun : Catalogue<gunsim::GunShootingData>("data/GunShootingData_Mode2").listGun)
    expectIcon(gun._gunSprite);
  for (const auto& gun : Catalogue<gunsim::GunMode3Data>("data/GunMode3Data").listGun)
    expectIcon(gun._gunSpriteCollection);
}

}  // namespace
