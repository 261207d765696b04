// The application test fixture.
#include "tests/support/app_fixture.h"

#include <unistd.h>
#include <atomic>
#include <random>

#include "engine/startup/engine_services.h"

namespace testing_support {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("gunsim-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                    std::to_string(rd() % 100000));
    std::error_code error;
    // False for a folder that already exists, so a name in use is skipped and the next pass draws
    // a new one.
    if (std::filesystem::create_directory(path_, error)) break;
  }
}

TempDir::~TempDir() {
  // The error_code overload doesn't throw on a failed removal; an exception leaving a destructor
  // would end the test run.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void AppFixture::SetUp() {
  engine::setLogPrinting(false);
  log_ = std::make_unique<engine::LogCapture>();
  boot();
}

void AppFixture::TearDown() {
  // The application goes first, so the log capture outlives its shutdown.
  app_.reset();
  log_.reset();
}

void AppFixture::boot() {
  engine::AppConfig config;
  config.dataDirectory = dir_.path();
  config.headless = true;
  config.fixedStep = 1.0 / 60.0;
  configure(config);
  app_ = std::make_unique<engine::Application>(std::move(config));
  engine::createEngineServices(*app_);
}

void AppFixture::restartApp() {
  // Without this, boot() would construct the new application while the old one still exists on the
  // same directory.
  app_.reset();
  boot();
}

void AppFixture::shutdownApp() { app_.reset(); }

}  // namespace testing_support
