// The demo scene: a spinner, a spawner whose shots fly and expire, and a routine that reports.
#include "app/demo_scene.h"

#include <cstdio>

#include "engine/core/engine.h"

namespace gunsim_app {
namespace {

struct Spinner : engine::Component {
  void onUpdate() override {
    engine::Vec3 e = transform().localEulerAngles();
    e.z += 180.f * float(engine::Time::deltaTime());
    transform().setLocalEulerAngles(e);
  }
};

struct Shot : engine::Component {
  engine::Vec3 velocity{0, 8, 0};
  void onUpdate() override {
    transform().setLocalPosition(transform().localPosition() + velocity * float(engine::Time::deltaTime()));
  }
};

struct Spawner : engine::Component {
  int fired = 0;
  void onStart() override { (void)startRoutine(fire()); }
  engine::Routine fire() {
    for (;;) {
      co_await engine::WaitSeconds(0.25);
      auto* shot = engine::createObject("Shot");
      shot->addComponent<Shot>();
      engine::destroy(shot, 1.0);
      ++fired;
    }
  }
};

struct Reporter : engine::Component {
  void onStart() override { (void)startRoutine(report()); }
  engine::Routine report() {
    for (;;) {
      co_await engine::WaitSeconds(1.0);
      auto* spinner = engine::find("Spinner");
      auto* spawner = engine::findObjectOfType<Spawner>();
      std::printf("t=%.1fs frame=%llu spinner=%.0f deg shots fired=%d objects=%zu\n", engine::Time::time(),
                  (unsigned long long)engine::Time::frameCount(),
                  spinner ? spinner->transform().localEulerAngles().z : 0.f, spawner ? spawner->fired : 0,
                  engine::app().world().objectCount());
    }
  }
};

}  // namespace

void RegisterDemoScene(engine::Application& app) {
  app.scenes().registerScene("Demo", [](engine::Application&) {
    engine::createObject("Spinner")->addComponent<Spinner>();
    engine::createObject("Spawner")->addComponent<Spawner>();
    engine::createObject("Reporter")->addComponent<Reporter>();
  });
}

}  // namespace gunsim_app
