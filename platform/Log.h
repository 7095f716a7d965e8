// SPDX-License-Identifier: MIT
// The game's log: ordinary and error lines. The most recent lines are kept in
// memory so that tests and the script driver can read what was written; every
// line also goes to the process's outputs (the log file, stderr) when main has
// set them, and to an optional sink.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kv {

class LogFile;

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// Where every Log of the process also writes, set once by main before anything
// logs (tests leave it empty, so they write no file).
struct LogOutputs {
  LogFile* file = nullptr;
  bool errorsToStderr = false;  // the window: a player who started it from a terminal sees them
  bool allToStderr = false;     // --verbose
};

class Log {
 public:
  // Lines kept in memory; older ones are dropped (the log file keeps them), so a
  // long session that nothing reads stays small.
  static constexpr std::size_t kKeptLines = 4096;

  void info(std::string line) { write(LogLevel::Info, std::move(line)); }
  void error(std::string line) { write(LogLevel::Error, std::move(line)); }

  // Lines written since the last call (at most kKeptLines: older unread ones
  // were dropped).
  std::vector<LogLine> takeNew();
  // The kept lines, oldest first.
  const std::deque<LogLine>& all() const { return lines_; }
  bool contains(const std::string& text) const;

  // Called for every new line.
  std::function<void(const LogLine&)> sink;

  static void setOutputs(LogOutputs outputs);

 private:
  void write(LogLevel level, std::string line);

  std::deque<LogLine> lines_;
  std::size_t unread_ = 0;
};

}  // namespace kv
