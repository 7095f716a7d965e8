// SPDX-License-Identifier: MIT
// SaveTransfer: moving a player's channel between machines through one save file
// (see SaveFile.h for its format). Used by `kelvane --export/--import` and by the
// buttons of the settings panel.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "app/game/SaveFile.h"
#include "core/GameContent.h"
#include "platform/Log.h"
#include "platform/PersistentStore.h"

namespace kv {

// The version of the game written into every export.
const char* gameVersion();

// The games service's records beside the save in `dataDir` (their own file).
inline constexpr const char* kGamesRecordsFile = "games.sqlite3";
inline constexpr const char* kSaveStoreFile = "prefs.sqlite3";
// Written once both new files are complete: from then on the import is finished, at the
// next start if a kill came first.
inline constexpr const char* kImportJournal = "import.journal";

// The limits a value loaded from the game's own store must keep, the same an imported
// one is checked against (keys this build does not know are kept as they are).
PersistentStore::Validator storeLimits(const GameContent& content);
// The same for the games service's records.
PersistentStore::Validator gamesRecordLimits();

// Writes every key of `store` and of the games service's `records` (if any) to `file`,
// through a temporary file in the same folder renamed into place. Only a regular file
// (or nothing) is replaced: a folder or a special file (a device, a pipe) is refused, and
// a symbolic link is written through, as cp does, replacing the file it points to.
// Throws SaveFileError when it cannot.
void exportSave(PersistentStore& store, PersistentStore* records,
                const std::filesystem::path& file);

// Reads and checks `file` completely; throws SaveFileError naming the file, the key and
// the rule, before anything is touched. Only a regular file of up to kSaveMaxBytes is read.
SaveContents readSaveFile(const std::filesystem::path& file, const GameContent& content);

struct ImportResult {
  std::filesystem::path previousSave;  // the copy of the save that was replaced
  std::size_t keys = 0;
};

// Called after each step of an import (tests stop the process there).
using ImportStep = std::function<void(int step)>;

// Copies the save and the games records in `dataDir` aside (`prefs.sqlite3.before-import-<time>`
// and likewise), writes both new files beside them, then swaps both in as one step that a
// kill cannot split: see finishInterruptedImport. Nothing may have either store open.
// Throws SaveFileError naming `file` when it cannot; both files are then unchanged.
ImportResult importSave(const std::filesystem::path& dataDir, Log& log,
                        const SaveContents& contents, const std::filesystem::path& file,
                        const ImportStep& step = {});

// An import interrupted in `dataDir` (by a kill, a power loss) is completed when both of its
// new files were written, and undone otherwise. Run before the stores open. Returns what
// it did, for the log, or nothing.
std::string finishInterruptedImport(const std::filesystem::path& dataDir);

}  // namespace kv
