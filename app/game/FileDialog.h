// SPDX-License-Identifier: MIT
// The desktop's own file dialog, where one is installed (zenity or kdialog), run as
// a program with its arguments (never through a shell). It runs beside the game: the
// window goes on drawing while the player chooses, and the game polls for the answer
// between frames.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kv {

struct FileChoice {
  std::optional<std::filesystem::path> file;  // none: the player cancelled
};

class FileDialog {
 public:
  // `save`: a dialog to save to a new file, proposing `suggested`; otherwise one to open
  // an existing file, starting in `suggested`'s folder. Nothing when no dialog program is
  // installed or it cannot be started: the caller then picks a name itself.
  static std::unique_ptr<FileDialog> open(bool save, const std::filesystem::path& suggested,
                                          const std::string& title);
  // A dialog still open when the game no longer waits for it is closed.
  ~FileDialog();
  FileDialog(const FileDialog&) = delete;
  FileDialog& operator=(const FileDialog&) = delete;
  FileDialog(FileDialog&&) = delete;
  FileDialog& operator=(FileDialog&&) = delete;

  // The player's answer once the dialog has closed; nothing while it is open. Never blocks.
  std::optional<FileChoice> poll();

 private:
  FileDialog(pid_t pid, int out) : pid_(pid), out_(out) {}

  pid_t pid_;
  int out_;  // the read end of the dialog's standard output, non-blocking
  std::string printed_;
  bool closedOutput_ = false;
};

}  // namespace kv
