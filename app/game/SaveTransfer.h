// SaveTransfer: moving a player's channel between machines through one save file
// (see SaveFile.h for its format). Used by `kelvane --export/--import` and by the
// buttons of the settings panel.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "app/game/SaveFile.h"
#include "core/GameContent.h"
#include "platform/PersistentStore.h"

namespace kv {

// The version of the game written into every export.
const char* gameVersion();

// Writes every key of `store` and the games service's `services` records to `file`,
// through a temporary file renamed into place. Throws SaveFileError when it cannot.
void exportSave(PersistentStore& store, const nlohmann::json& services,
                const std::filesystem::path& file);

// Reads and checks `file` completely; throws SaveFileError naming the file, the key and
// the rule, before anything is touched.
SaveContents readSaveFile(const std::filesystem::path& file, const GameContent& content);

struct ImportResult {
  std::filesystem::path previousSave;  // the copy of the save that was replaced
  std::size_t keys = 0;
};

// Copies the current save to `prefs.sqlite3.before-import-<time>` beside it, then replaces
// it with `contents` in one transaction. Throws SaveFileError naming `file` when it cannot;
// the save is then unchanged.
ImportResult replaceSave(PersistentStore& store, SaveContents contents,
                         const std::filesystem::path& file);

}  // namespace kv
