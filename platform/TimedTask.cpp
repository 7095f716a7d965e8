// SPDX-License-Identifier: MIT
#include "platform/TimedTask.h"

#include <algorithm>

namespace kv {

namespace {
// Frame times are sums of floats; a task due at 0.5 s must not slip a frame
// because thirty 1/60 s steps add up to 0.49999997.
constexpr double kTimeSlack = 1e-5;
}  // namespace

void Scheduler::start(TimedTask task) {
  tasks_.push_back({now_ + static_cast<double>(task.delay), frame_, std::move(task)});
}

void Scheduler::runDue(double now, std::uint64_t frame) {
  now_ = now;
  frame_ = frame;
  const auto isDue = [&](const Entry& e) {
    return e.startedInFrame < frame && e.due <= now + kTimeSlack;
  };
  // Run every frame: most frames nothing is due, and nothing need be moved.
  if (std::none_of(tasks_.begin(), tasks_.end(), isDue)) return;
  // Take the due entries out first: actions may start new tasks, which append.
  std::vector<Entry> due;
  std::vector<Entry> waiting;
  for (auto& e : tasks_) {
    if (isDue(e)) {
      due.push_back(std::move(e));
    } else {
      waiting.push_back(std::move(e));
    }
  }
  tasks_ = std::move(waiting);
  for (auto& e : due) {
    if (e.task.action) e.task.action();
  }
}

}  // namespace kv
