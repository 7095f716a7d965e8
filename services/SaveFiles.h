// SPDX-License-Identifier: MIT
// SaveFiles: moving the player's save to and from one file. The host of the game
// does the work (it knows the data folder and the desktop's file dialogs); the
// settings panel's two buttons ask it and show its answer.
#pragma once

#include <functional>
#include <string>

namespace kv {

class SaveFiles {
 public:
  struct Answer {
    enum class Kind {
      Exported,   // `detail`: the file written
      Importing,  // `detail`: the file being loaded; the game restarts on it after this frame
      Choosing,   // the desktop's file dialog is open; the answer comes later, through `Later`
      Cancelled,  // the player closed the file dialog
      NotFound,   // `detail`: the folder where no save file was found
      Failed,     // `detail`: what went wrong (file, key, rule)
    };
    Kind kind = Kind::Failed;
    std::string detail;
  };
  // Receives the answer that comes after a Choosing one, between two frames.
  using Later = std::function<void(const Answer&)>;
  virtual ~SaveFiles() = default;
  virtual Answer exportSave(Later later) = 0;
  virtual Answer importSave(Later later) = 0;
};

}  // namespace kv
