// SPDX-License-Identifier: MIT
// The settings panel's save buttons, on the host's side: the file is picked with the
// desktop's dialog where there is one (polled between frames, so the window goes on
// drawing), else it is a dated name in the data folder.
#include <algorithm>
#include <cstdlib>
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

// A channel as a store's entries hold it.
SaveFiles::Summary summaryOf(const std::map<std::string, PrefStore::Value>& entries) {
  SaveFiles::Summary s;
  for (const auto& [key, value] : entries) {
    if (key == "NameChannel") {
      if (const auto* text = std::get_if<std::string>(&value)) s.channel = *text;
    } else if (key == "LVL") {
      if (const auto* n = std::get_if<std::int32_t>(&value)) s.level = *n;
    } else if (key == "Followers") {
      if (const auto* f = std::get_if<float>(&value)) s.followers = *f;
    }
  }
  return s;
}

}  // namespace

Answer Game::exportSaveFile(SaveFiles::Later later) {
  if (fileDialog_) return {Kind::Choosing, {}};  // one dialog at a time
  if (options_.fileDialogs) {
    // The dialog proposes the player's home folder: a copy in the data folder is lost with
    // it, and a full or read-only data folder is exactly when a copy elsewhere is needed.
    const char* home = std::getenv("HOME");
    const fs::path suggested =
        datedName(home != nullptr && *home != '\0' ? fs::path(home) : options_.dataDir);
    fileDialog_ = FileDialog::open(true, suggested, "Export your Kelvane channel");
    if (fileDialog_) {
      dialogExports_ = true;
      dialogAnswer_ = std::move(later);
      return {Kind::Choosing, {}};
    }
  }
  return exportTo(datedName(options_.dataDir));
}

Answer Game::importSaveFile(SaveFiles::Later later) {
  if (fileDialog_) return {Kind::Choosing, {}};
  if (options_.fileDialogs) {
    fileDialog_ = FileDialog::open(false, datedName(options_.dataDir), "Import a Kelvane channel");
    if (fileDialog_) {
      dialogExports_ = false;
      dialogAnswer_ = std::move(later);
      return {Kind::Choosing, {}};
    }
  }
  const std::optional<fs::path> file = newestExport(options_.dataDir);
  if (!file) return {Kind::NotFound, options_.dataDir.string()};
  return importFrom(*file);
}

// Between frames: the dialog has closed, and its answer is carried out as a press would be.
void Game::pollFileDialog() {
  const std::optional<FileChoice> choice = fileDialog_->poll();
  if (!choice) return;
  fileDialog_.reset();
  const Answer a = !choice->file    ? Answer{Kind::Cancelled, {}}
                   : dialogExports_ ? exportTo(*choice->file)
                                    : importFrom(*choice->file);
  const SaveFiles::Later later = std::move(dialogAnswer_);
  dialogAnswer_ = {};
  if (later) later(a);
}

Answer Game::exportTo(const fs::path& file) {
  try {
    exportSave(*store_, gamesRecords_.get(), file);
  } catch (const SaveFileError& e) {
    log_.error(std::string("save: ") + e.what());
    return {Kind::Failed, e.what()};
  }
  log_.info("save: exported to " + file.string());
  std::error_code ec;
  lastExportFolder_ = fs::absolute(file, ec).parent_path();
  return {Kind::Exported, file.string()};
}

// The file is read and checked at once; it replaces the save only once the player,
// told which channel goes and which comes, confirms.
Answer Game::importFrom(const fs::path& file) {
  try {
    awaitingConfirm_ = readSaveFile(file, content_);
  } catch (const SaveFileError& e) {
    log_.error(std::string("save: ") + e.what());
    return {Kind::Failed, e.what()};
  }
  pendingImportFile_ = file;
  Answer a{Kind::Confirming, file.string()};
  a.incoming = summaryOf(awaitingConfirm_->store);
  a.current = summaryOf(store_->prefs().entries());
  return a;
}

Answer Game::confirmImport() {
  if (!awaitingConfirm_) return {Kind::Cancelled, {}};
  imported_ = summaryOf(awaitingConfirm_->store);
  pendingImport_ = std::move(awaitingConfirm_);
  awaitingConfirm_.reset();
  return {Kind::Importing, pendingImportFile_.string()};
}

Answer Game::cancelImport() {
  awaitingConfirm_.reset();
  return {Kind::Cancelled, {}};
}

bool Game::openExportFolder() {
  if (lastExportFolder_.empty()) return false;
  device_.openFolder(lastExportFolder_.string());
  return true;
}

// After the frame that asked for it: nothing of the scene is running any more.
void Game::finishImport() {
  SaveContents contents = std::move(*pendingImport_);
  pendingImport_.reset();
  shutDown();
  try {
    const ImportResult r = importSave(options_.dataDir, log_, contents, pendingImportFile_);
    log_.info("save: imported " + std::to_string(r.keys) + " keys from " +
              pendingImportFile_.string() + "; the previous save is kept as " +
              r.previousSave.string());
    importProblem_.clear();
    importNoticeLeft_ = 0;
    importedNoticeLeft_ = kImportedNoticeSeconds;
  } catch (const SaveFileError& e) {
    log_.error(std::string("save: ") + e.what());
    // The game comes back on the save it had: the player must not take that for the import.
    importProblem_ = e.what();
    importNoticeLeft_ = kImportNoticeSeconds;
  }
  launch();
}

}  // namespace kv
