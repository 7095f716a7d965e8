// SPDX-License-Identifier: MIT
// SaveFiles: moving the player's save to and from one file. The host of the game
// does the work (it knows the data folder and the desktop's file dialogs); the
// settings panel's two buttons ask it and show its answer.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace kv {

class SaveFiles {
 public:
  // A channel as a save holds it: what a player knows it by.
  struct Summary {
    std::string channel;
    int level = 0;
    double followers = 0;
  };
  struct Answer {
    enum class Kind {
      Exported,    // `detail`: the file written
      Confirming,  // `detail`: the file checked; `incoming` replaces `current` once confirmed
      Importing,   // `detail`: the file being loaded; the game restarts on it after this frame
      Choosing,    // the desktop's file dialog is open; the answer comes later, through `Later`
      Cancelled,   // the player closed the file dialog
      NotFound,    // `detail`: the folder where no save file was found
      Failed,      // `detail`: what went wrong (file, key, rule)
    };
    Answer() = default;
    Answer(Kind k, std::string d) : kind(k), detail(std::move(d)) {}
    Kind kind = Kind::Failed;
    std::string detail;
    Summary incoming;  // Confirming: the channel in the file
    Summary current;   // Confirming: the channel it replaces (kept beside it as a copy)
  };
  // Receives the answer that comes after a Choosing one, between two frames.
  using Later = std::function<void(const Answer&)>;
  virtual ~SaveFiles() = default;
  virtual Answer exportSave(Later later) = 0;
  // Checks the file and asks first: the answer is Confirming (or why not).
  virtual Answer importSave(Later later) = 0;
  // The checked file replaces the save (Importing), or it is let go (Cancelled).
  virtual Answer confirmImport() = 0;
  virtual Answer cancelImport() = 0;
  // Opens the folder the last export was written to in the desktop's file manager; false
  // when nothing was exported in this run.
  virtual bool openExportFolder() = 0;
};

}  // namespace kv
