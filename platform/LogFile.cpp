// SPDX-License-Identifier: MIT
#include "platform/LogFile.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace kv {

namespace {

std::string timestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(buf, n);
}

}  // namespace

LogFile::LogFile(std::filesystem::path file, std::uintmax_t limit)
    : file_(std::move(file)), limit_(limit) {
  // The error code keeps a failure from throwing; it shows up as a file that does not open.
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  open();
  if (isOpen() && size_ >= limit_) rotate();
}

std::optional<std::filesystem::path> LogFile::defaultFile() {
  const char* xdg = std::getenv("XDG_STATE_HOME");
  // An empty variable is not an absolute path either, so it falls through to HOME.
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "kelvane" / "kelvane.log";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0')
    return std::filesystem::path(home) / ".local" / "state" / "kelvane" / "kelvane.log";
  return std::nullopt;
}

std::filesystem::path LogFile::rotated() const {
  auto older = file_;
  // Appends to the file name itself; the / operator would make a path below it.
  older += ".1";
  return older;
}

void LogFile::open() {
  out_.open(file_, std::ios::binary | std::ios::app);
  std::error_code ec;
  const auto size = std::filesystem::file_size(file_, ec);
  size_ = ec ? 0 : size;
}

void LogFile::rotate() {
  // Closed first so that open() starts on a fresh file after the rename, which replaces any
  // earlier ".1". If the rename fails, open() goes on appending to the same file.
  out_.close();
  std::error_code ec;
  std::filesystem::rename(file_, rotated(), ec);
  open();
}

void LogFile::write(const LogLine& line) {
  if (!isOpen()) return;
  std::string text = timestamp();
  text += line.level == LogLevel::Error ? " error: " : " ";
  text += line.text;
  text += '\n';
  out_ << text;
  // Flushing each line brings a write error to light here and keeps the line if the game crashes
  // later.
  out_.flush();
  if (!out_) {
    out_.clear();  // dropped; the next line tries again
    return;
  }
  size_ += text.size();
  // Checked after the write, so a file can exceed the limit by part of its last line.
  if (size_ >= limit_) rotate();
}

}  // namespace kv
