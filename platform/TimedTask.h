// SPDX-License-Identifier: MIT
// TimedTask: a delayed action. An operation creates it, its caller starts it; it
// waits its delay in scaled game time and runs once, in the first frame after
// the delay has passed (never in the frame that started it). It is never cancelled.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kv {

struct TimedTask {
  float delay = 0;
  std::function<void()> action;
  std::string label;  // for diagnostics only
};

class Scheduler {
 public:
  // Starts counting `task.delay` from the current game time.
  void start(TimedTask task);
  // Runs, in start order, every task whose delay has passed. Tasks started by a
  // running task wait for a later frame.
  void runDue(double now, std::uint64_t frame);
  void setClock(double now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
  }
  std::size_t pending() const { return tasks_.size(); }
  void clear() { tasks_.clear(); }

 private:
  struct Entry {
    double due = 0;
    std::uint64_t startedInFrame = 0;
    TimedTask task;
  };
  std::vector<Entry> tasks_;
  double now_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace kv
