// Permission stand-in: prompts answered frames later with the scripted answer.
#include "engine/device/permission_service.h"

#include "engine/core/engine.h"

namespace engine {

// Requests wait in a countdown map that the Input phase steps once per frame; when a count runs
// out, the scripted answer is written into the grants that queries read. Scripts can also write
// grants directly, but a later answer overwrites them.
PermissionService::PermissionService(Application& app) {
  app.addPhaseHook(FramePhase::Input, kPhaseRank, "permissions", [this] { onFrame(); });
}

PermissionService& PermissionService::current() { return app().service<PermissionService>(); }

bool PermissionService::hasUserAuthorizedPermission(std::string_view permission) const {
  auto it = granted_.find(permission);
  return it != granted_.end() && it->second;
}

void PermissionService::requestUserPermission(std::string_view permission) {
  std::string name(permission);
  requests_.push_back(name);
  // A repeated request does not restart the countdown, even if the delay has changed since.
  if (pending_.count(name)) return;
  if (delayFrames_ == 0)
    answer(name);
  else
    pending_[name] = delayFrames_;
}

void PermissionService::setGranted(std::string_view permission, bool granted) {
  granted_[std::string(permission)] = granted;
}

void PermissionService::answer(const std::string& permission) {
  auto it = answers_.find(permission);
  // The scripted answer is looked up now, so one set while the request waits still counts.
  granted_[permission] = it == answers_.end() ? true : it->second;
}

void PermissionService::onFrame() {
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->second > 0) {
      ++it;
      continue;
    }
    // Answer before erasing: the name passed is the map entry's own key.
    answer(it->first);
    it = pending_.erase(it);
  }
}

}  // namespace engine
