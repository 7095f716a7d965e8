#include "platform/Log.h"

#include <algorithm>

namespace kv {

void Log::write(LogLevel level, std::string line) {
  // Keep memory bounded on long sessions: the oldest read lines go first.
  constexpr std::size_t kKeep = 20000;
  if (lines_.size() >= kKeep && readUpTo_ > kKeep / 2) {
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(readUpTo_));
    readUpTo_ = 0;
  }
  lines_.push_back({level, std::move(line)});
  if (sink) sink(lines_.back());
}

std::vector<LogLine> Log::takeNew() {
  std::vector<LogLine> out(lines_.begin() + static_cast<std::ptrdiff_t>(readUpTo_), lines_.end());
  readUpTo_ = lines_.size();
  return out;
}

bool Log::contains(const std::string& text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text == text; });
}

}  // namespace kv
