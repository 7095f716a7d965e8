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

// The games service's records beside the save in `dataDir` (their own file).
inline constexpr const char* kGamesRecordsFile = "games.sqlite3";

// Writes every key of `store` and of the games service's `records` (if any) to `file`,
// through a temporary file renamed into place. Throws SaveFileError when it cannot.
void exportSave(PersistentStore& store, PersistentStore* records,
                const std::filesystem::path& file);

// Reads and checks `file` completely; throws SaveFileError naming the file, the key and
// the rule, before anything is touched.
SaveContents readSaveFile(const std::filesystem::path& file, const GameContent& content);

struct ImportResult {
  std::filesystem::path previousSave;  // the copy of the save that was replaced
  std::size_t keys = 0;
};

// Copies the current save to `prefs.sqlite3.before-import-<time>` beside it (and the games
// records likewise), then replaces each with `contents` in one transaction; the save
// itself goes last. Throws SaveFileError naming `file` when it cannot; the save is then unchanged.
ImportResult replaceSave(PersistentStore& store, PersistentStore* records, SaveContents contents,
                         const std::filesystem::path& file);

}  // namespace kv
