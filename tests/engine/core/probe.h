// A probe component that records its hooks into a shared journal, for life-cycle tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"

namespace core_tests {

using Journal = std::vector<std::string>;

// Turns its life-cycle hooks into "tag:hook" entries, such as "a:create", in a journal supplied by
// the test. Probes that share one journal therefore show the order of hooks between objects as
// well.
class Probe : public engine::Component {
 public:
  Probe(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onLateUpdate() override { note("late"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onApplicationQuit() override { note("quit"); }

 private:
  void note(const char* hook) { journal_.push_back(tag_ + ":" + hook); }
  // Held by reference, so the journal must outlive the probe: disable and destroy still write to
  // it during teardown.
  Journal& journal_;
  std::string tag_;
};

}  // namespace core_tests
