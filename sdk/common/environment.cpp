// Defaults of the stand-ins' environment.
#include "sdk/common/environment.h"

#include "engine/core/application.h"

namespace sdk {

Environment& Environment::complete() {
  if (!mainThread) mainThread = std::make_shared<engine::MainThreadQueue>();
  if (!realClock) realClock = std::make_shared<engine::SystemMonotonicClock>();
  if (!wallClock) wallClock = std::make_shared<engine::SystemWallClock>();
  if (!callLog) callLog = std::make_shared<CallLog>();
  if (!sequence) sequence = std::make_shared<std::atomic<uint64_t>>(0);
  return *this;
}

Environment Environment::fromApplication(engine::Application& app) {
  Environment env;
  env.mainThread = app.mainThreadQueue();
  env.dataDirectory = app.dataDirectory();
  env.realClock = app.config().realClock;
  env.wallClock = app.config().wallClock;
  env.complete();
  return env;
}

}  // namespace sdk
