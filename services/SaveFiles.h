// SaveFiles: moving the player's save to and from one file. The host of the game
// does the work (it knows the data folder and the desktop's file dialogs); the
// settings panel's two buttons ask it and show its answer.
#pragma once

#include <string>

namespace kv {

class SaveFiles {
 public:
  struct Answer {
    enum class Kind {
      Exported,   // `detail`: the file written
      Importing,  // `detail`: the file being loaded; the game restarts on it after this frame
      Cancelled,  // the player closed the file dialog
      NotFound,   // `detail`: the folder where no save file was found
      Failed,     // `detail`: what went wrong (file, key, rule)
    };
    Kind kind = Kind::Failed;
    std::string detail;
  };
  virtual ~SaveFiles() = default;
  virtual Answer exportSave() = 0;
  virtual Answer importSave() = 0;
};

}  // namespace kv
