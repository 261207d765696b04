// The shot object: it sounds before its first frame and removes itself DespawnTime seconds of scaled
// time after that frame.
#include <gtest/gtest.h>

#include "engine/audio/audio_service.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "game/mode1/bullet_shoot.h"
#include "tests/support/app_fixture.h"

namespace gunsim {
namespace {

class BulletShootTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    app().assets().registerClip({"shot", 0.3, {}});
  }
  // A shot object as a gun makes it: the clip set and played in the call that made it.
  engine::Ref<engine::SceneObject> Fire() {
    engine::SceneObject* shot = engine::createObject("Bullet");
    auto* bullet = shot->addComponent<BulletShoot>();
    bullet->audioSource = shot->addComponent<engine::AudioSource>();
    bullet->SetAudio(app().assets().findClip("shot"));
    bullet->audioSource->play();
    return shot;
  }
};

TEST_F(BulletShootTest, SoundsAtOnceAndIsGoneTenSecondsAfterItsFirstFrame) {
  engine::Ref<engine::SceneObject> shot = Fire();
  EXPECT_EQ(engine::AudioService::current().playCount("shot"), 1);
  Step();  // its first frame
  Advance(9.9);
  EXPECT_TRUE(shot.alive());
  Advance(0.2);
  EXPECT_FALSE(shot.alive());
}

TEST_F(BulletShootTest, StaysWhileTheTimeScaleIsZero) {
  engine::Ref<engine::SceneObject> shot = Fire();
  Step();
  engine::Time::setTimeScale(0);
  Advance(15);
  EXPECT_TRUE(shot.alive());
  engine::Time::setTimeScale(1);
  Advance(10.1);
  EXPECT_FALSE(shot.alive());
}

TEST_F(BulletShootTest, HonoursItsDespawnTimeAndNeedsNoSource) {
  engine::SceneObject* shot = engine::createObject("Bullet");
  auto* bullet = shot->addComponent<BulletShoot>();
  bullet->SetAudio(app().assets().findClip("shot"));
  bullet->DespawnTime = 0.5f;
  engine::Ref<engine::SceneObject> handle = shot;
  Step();
  Advance(0.6);
  EXPECT_FALSE(handle.alive());
}

}  // namespace
}  // namespace gunsim
