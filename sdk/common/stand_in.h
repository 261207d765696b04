// What every simulated SDK shares: its mode, environment, call record, worker thread, the live
// mode's seeded chance, and the stepped controls (deliver next / due / all, and text commands).
#pragma once

#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "sdk/common/call_log.h"
#include "sdk/common/command.h"
#include "sdk/common/environment.h"
#include "sdk/common/mode.h"
#include "sdk/common/worker.h"

namespace sdk {

class StandIn {
 public:
  StandIn(std::string sdkName, Mode mode, Environment environment, uint64_t seed = 1);
  virtual ~StandIn();
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  const std::string& sdkName() const { return sdkName_; }
  Mode mode() const { return mode_; }
  const Environment& environment() const { return env_; }
  CallLog& callLog() const { return *env_.callLog; }
  Worker& worker() { return *worker_; }
  const Worker& worker() const { return *worker_; }
  // The thread every callback of this stand-in runs on.
  std::thread::id workerThreadId() const { return worker_->threadId(); }

  // Stepped controls; in live mode they do nothing and return false / 0.
  bool deliverNext() { return worker_->deliverNext(); }
  size_t deliverDue() { return worker_->deliverDue(); }
  size_t deliverAll() { return worker_->deliverAll(); }
  size_t pendingCount() const { return worker_->pendingCount(); }
  std::vector<PendingTask> pending() const { return worker_->pending(); }

  // A stepped control given as text, e.g. "nofill ca-app-pub-1/2" (docs/sdk.md lists the words).
  // "deliver next|due|all" and "pending" work on every stand-in.
  CommandResult command(std::string_view line);
  CommandResult command(const std::vector<std::string>& words);

 protected:
  // The stand-in's own command words; words[0] is the command.
  virtual CommandResult handleCommand(const std::vector<std::string>& words) = 0;

  void recordCall(std::string_view name, std::vector<std::string> args = {}) const;
  void recordCallback(std::string_view name, std::vector<std::string> args = {}) const;
  // Runs work on the worker after `latency` seconds (live) or when released (stepped).
  void later(double latency, std::string description, std::function<void()> work);
  // Live-mode randomness, seeded so a live session can be replayed.
  double uniform(double low, double high);
  bool chance(double probability);
  // Every derived destructor calls this first, so no task runs on a half-destroyed stand-in.
  void stopWorker() { worker_->stop(); }

 private:
  std::string sdkName_;
  Mode mode_;
  Environment env_;
  std::unique_ptr<Worker> worker_;
  std::mutex randomMutex_;
  std::mt19937_64 random_;
};

}  // namespace sdk
