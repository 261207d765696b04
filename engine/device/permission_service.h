// Runtime permissions of the phone: granted or not, and requests that the player answers some frames
// later with a scripted answer (granted unless a script says otherwise).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/application.h"

namespace engine {

class PermissionService : public Service {
 public:
  // Rank of its frame work (phase 1, after the screen).
  static constexpr int kPhaseRank = 200;
  static constexpr std::string_view kCamera = "android.permission.CAMERA";
  static constexpr int kDefaultAnswerDelayFrames = 1;

  explicit PermissionService(Application& app);
  static PermissionService& current();

  bool hasUserAuthorizedPermission(std::string_view permission) const;
  // Shows the system prompt (recorded); the answer is given answerDelayFrames() frames later. A second
  // request while one is waiting is recorded and answered with it.
  void requestUserPermission(std::string_view permission);
  const std::vector<std::string>& requests() const { return requests_; }

  // Scripting.
  void setGranted(std::string_view permission, bool granted);
  void setAnswer(std::string_view permission, bool grant) { answers_[std::string(permission)] = grant; }
  void setAnswerDelayFrames(int frames) { delayFrames_ = frames < 0 ? 0 : frames; }
  // Requests shown and not answered yet.
  size_t pendingRequests() const { return pending_.size(); }

 private:
  void onFrame();
  void answer(const std::string& permission);

  std::map<std::string, bool, std::less<>> granted_;
  std::map<std::string, bool, std::less<>> answers_;
  std::map<std::string, int, std::less<>> pending_;  // permission -> frames left
  std::vector<std::string> requests_;
  int delayFrames_ = kDefaultAnswerDelayFrames;
};

}  // namespace engine
