// SPDX-License-Identifier: MIT
// The log file a player can attach to a bug report: every line of the game's
// log with the time it was written, appended across runs and rotated at a size
// limit so it never grows without bound (one older file is kept beside it).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/Log.h"

namespace kv {

class LogFile {
 public:
  static constexpr std::uintmax_t kDefaultLimit = 1024 * 1024;

  // Opens `file` for appending, making its folder. A file that is already past
  // `limit` is rotated first. When it cannot be opened the game plays on without
  // it (isOpen() says so).
  explicit LogFile(std::filesystem::path file, std::uintmax_t limit = kDefaultLimit);

  // $XDG_STATE_HOME/kelvane/kelvane.log, else ~/.local/state/kelvane/kelvane.log;
  // none without either (a relative XDG_STATE_HOME is ignored, as the XDG base
  // directory rules require).
  static std::optional<std::filesystem::path> defaultFile();

  bool isOpen() const { return out_.is_open(); }
  const std::filesystem::path& file() const { return file_; }
  // The older file that rotation keeps: "<file>.1".
  std::filesystem::path rotated() const;

  // Appends "YYYY-MM-DD HH:MM:SS [error: ]text"; a failed write is dropped (a full
  // disk must not stop the game).
  void write(const LogLine& line);
  void write(const std::string& text) { write(LogLine{LogLevel::Info, text}); }

 private:
  void open();
  void rotate();

  std::filesystem::path file_;
  std::uintmax_t limit_;
  std::uintmax_t size_ = 0;
  std::ofstream out_;
};

}  // namespace kv
