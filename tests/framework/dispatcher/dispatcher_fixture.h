// Fixture for the main-thread dispatcher: an application whose assets hold the dispatcher template.
#pragma once

#include "framework/dispatcher/main_thread_dispatcher.h"
#include "tests/support/app_fixture.h"

namespace dispatcher_tests {

class DispatcherFixture : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    registerTemplate();
  }
  void registerTemplate() {
    app().assets().registerTemplate(gunsim::MainThreadDispatcher::kTemplateName, [](engine::Application& a) {
      auto* root = a.world().createObject("MainThreadDispatcher");
      root->addComponent<gunsim::MainThreadDispatcher>();
      return root;
    });
  }
};

}  // namespace dispatcher_tests
