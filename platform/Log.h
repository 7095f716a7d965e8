// The game's log: ordinary and error lines. Lines are kept so that tests and the
// script driver can read what was written; an optional sink echoes them live.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kv {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  void info(std::string line) { write(LogLevel::Info, std::move(line)); }
  void error(std::string line) { write(LogLevel::Error, std::move(line)); }

  // Lines written since the last call.
  std::vector<LogLine> takeNew();
  const std::vector<LogLine>& all() const { return lines_; }
  bool contains(const std::string& text) const;

  // Called for every new line (the desktop build echoes errors to stderr).
  std::function<void(const LogLine&)> sink;

 private:
  void write(LogLevel level, std::string line);

  std::vector<LogLine> lines_;
  std::size_t readUpTo_ = 0;
};

}  // namespace kv
