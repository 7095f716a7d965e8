// SPDX-License-Identifier: MIT
#include "platform/Log.h"

#include <algorithm>
#include <iostream>
#include <mutex>

#include "platform/LogFile.h"

namespace kv {

namespace {

// Lines may come from the sound thread too, so the shared outputs are guarded.
std::mutex outputsMutex;
LogOutputs outputs;

void writeToOutputs(const LogLine& line) {
  // Held until both outputs are written, so lines from two threads cannot mix and a file rotation
  // cannot be interrupted by another write.
  const std::lock_guard<std::mutex> lock(outputsMutex);
  if (outputs.file != nullptr) outputs.file->write(line);
  const bool isError = line.level == LogLevel::Error;
  if (outputs.allToStderr || (isError && outputs.errorsToStderr))
    std::cerr << "kelvane: " << (isError ? "error: " : "") << line.text << '\n';
}

}  // namespace

void Log::setOutputs(LogOutputs o) {
  const std::lock_guard<std::mutex> lock(outputsMutex);
  outputs = o;
}

void Log::write(LogLevel level, std::string line) {
  if (lines_.size() >= kKeptLines) lines_.pop_front();
  lines_.push_back({level, std::move(line)});
  // Capped at the kept lines, because takeNew steps back this far from the end and must not pass
  // the beginning.
  unread_ = std::min(unread_ + 1, lines_.size());
  writeToOutputs(lines_.back());
  // The outputs' lock is already released here, so it does not serialise calls to the sink.
  if (sink) sink(lines_.back());
}

std::vector<LogLine> Log::takeNew() {
  // Unread lines are always the newest, hence the tail of the deque.
  std::vector<LogLine> out(lines_.end() - static_cast<std::ptrdiff_t>(unread_), lines_.end());
  unread_ = 0;
  return out;
}

bool Log::contains(const std::string& text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text == text; });
}

}  // namespace kv
