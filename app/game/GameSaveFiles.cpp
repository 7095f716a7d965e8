// The settings panel's save buttons, on the host's side: the file is picked with the
// desktop's dialog where there is one, else it is a dated name in the data folder.
#include <algorithm>
#include <ctime>
#include <system_error>

#include "app/game/FileDialog.h"
#include "app/game/Game.h"
#include "app/game/SaveTransfer.h"

namespace kv {

namespace fs = std::filesystem;

namespace {

using Answer = SaveFiles::Answer;
using Kind = Answer::Kind;

constexpr const char* kPrefix = "kelvane-save-";

fs::path datedName(const fs::path& dir) {
  return dir / (std::string(kPrefix) + fileTimestamp() + ".json");
}

// The newest export in `dir`: the dated names sort by their time.
std::optional<fs::path> newestExport(const fs::path& dir) {
  std::optional<fs::path> best;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (!name.starts_with(kPrefix) || !name.ends_with(".json") || !e.is_regular_file(ec)) continue;
    if (!best || name > best->filename().string()) best = e.path();
  }
  return best;
}

}  // namespace

Answer Game::exportSaveFile() {
  fs::path file = datedName(options_.dataDir);
  if (options_.fileDialogs) {
    const FileChoice choice = chooseFile(true, file, "Export your Kelvane channel");
    if (choice.available && !choice.file) return {Kind::Cancelled, {}};
    if (choice.file) file = *choice.file;
  }
  try {
    exportSave(*store_, gamesRecords_.get(), file);
  } catch (const SaveFileError& e) {
    log_.error(std::string("save: ") + e.what());
    return {Kind::Failed, e.what()};
  }
  log_.info("save: exported to " + file.string());
  return {Kind::Exported, file.string()};
}

Answer Game::importSaveFile() {
  std::optional<fs::path> file;
  if (options_.fileDialogs) {
    const FileChoice choice =
        chooseFile(false, datedName(options_.dataDir), "Import a Kelvane channel");
    if (choice.available && !choice.file) return {Kind::Cancelled, {}};
    file = choice.file;
  }
  if (!file) file = newestExport(options_.dataDir);
  if (!file) return {Kind::NotFound, options_.dataDir.string()};
  try {
    pendingImport_ = readSaveFile(*file, content_);
  } catch (const SaveFileError& e) {
    log_.error(std::string("save: ") + e.what());
    return {Kind::Failed, e.what()};
  }
  pendingImportFile_ = *file;
  return {Kind::Importing, file->string()};
}

// After the frame that asked for it: nothing of the scene is running any more.
void Game::finishImport() {
  SaveContents contents = std::move(*pendingImport_);
  pendingImport_.reset();
  shutDown();
  try {
    const ImportResult r =
        importSave(options_.dataDir, log_, std::move(contents), pendingImportFile_);
    log_.info("save: imported " + std::to_string(r.keys) + " keys from " +
              pendingImportFile_.string() + "; the previous save is kept as " +
              r.previousSave.string());
    importProblem_.clear();
    importNoticeLeft_ = 0;
  } catch (const SaveFileError& e) {
    log_.error(std::string("save: ") + e.what());
    // The game comes back on the save it had: the player must not take that for the import.
    importProblem_ = e.what();
    importNoticeLeft_ = kImportNoticeSeconds;
  }
  launch();
}

}  // namespace kv
