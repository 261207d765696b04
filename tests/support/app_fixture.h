// Test fixture: a fresh application on a temporary data directory with a fixed frame step and a log
// capture. Derived fixtures adjust the configuration by overriding configure().
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace testing_support {

// A temporary folder removed with its content when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class AppFixture : public ::testing::Test {
 protected:
  AppFixture() = default;
  void SetUp() override;
  void TearDown() override;

  // Override to change the configuration before each boot (data directory and step are preset).
  virtual void configure(engine::AppConfig&) {}

  engine::Application& app() { return *app_; }
  engine::World& world() { return app_->world(); }
  const std::filesystem::path& dataDir() const { return dir_.path(); }
  engine::LogCapture& log() { return *log_; }

  // Runs frames of the fixed step (1/60 s).
  void Step(int frames = 1) { app_->stepFrames(frames); }
  // Runs fixed-step frames until `seconds` of unscaled time have passed.
  void Advance(double seconds) { app_->advance(seconds); }
  // Shuts the application down (quit hooks, class-wide resets) and boots a new one on the same data
  // directory, as a restart of the game would.
  void restartApp();
  // Shuts the application down without booting another.
  void shutdownApp();

 private:
  void boot();
  TempDir dir_;
  std::unique_ptr<engine::LogCapture> log_;
  std::unique_ptr<engine::Application> app_;
};

}  // namespace testing_support
