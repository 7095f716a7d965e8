// The desktop's own file dialog, where one is installed (zenity or kdialog), run as
// a program with its arguments (never through a shell). The game waits while the
// player chooses: the dialog is modal, as a save dialog of any desktop program is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kv {

struct FileChoice {
  bool available = false;                     // no dialog program: the caller picks a name itself
  std::optional<std::filesystem::path> file;  // none: the player cancelled
};

// `save`: a dialog to save to a new file, proposing `suggested`; otherwise one to open
// an existing file, starting in `suggested`'s folder.
FileChoice chooseFile(bool save, const std::filesystem::path& suggested, const std::string& title);

}  // namespace kv
