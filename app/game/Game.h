// SPDX-License-Identifier: MIT
// Game: one launch of Kelvane. It opens the player's store, loads the content,
// makes the runtime and its services and starts the loader scene, which opens
// the consent screen or the main scene. The window and
// the headless driver both drive it frame by frame; `restart` quits the way a
// player would (store flushed) and launches again on the same data directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/SaveFile.h"
#include "core/GameContent.h"
#include "platform/FolderLock.h"
#include "platform/Log.h"
#include "platform/PersistentStore.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Services.h"
#include "services/SaveFiles.h"

namespace kv {

class DesktopNotifications;
class FileDialog;
class HouseAds;
class LanguagesManager;
class LocalGamesService;
struct MainSceneServices;

struct GameOptions {
  std::filesystem::path dataDir;
  std::filesystem::path resources;
  std::optional<std::uint64_t> seed;  // none: seeded from the clock
  float fixedDelta = 0.02F;
  bool autoplay = false;             // the automatic video loop plays the main scene
  bool fpsOverlay = false;           // every scene shows the frame rate (where a window draws it)
  PersistentStore::Clock wallClock;  // when the store flushes; empty: the real clock
  bool fileDialogs = false;          // the desktop's file dialogs pick the save file (the window)
  // Reports to the games service fail, as they do without a network.
  bool servicesOffline = false;
  // Shows a due reminder on the desktop; false when it could not. Unset: the reminder goes to the
  // log.
  std::function<bool(const std::string& title, const std::string& text)> showReminder;
};

class Game {
 public:
  // Throws FolderInUse when another process plays from the same data folder.
  Game(GameOptions options, Log& log, Audio& audio, Device& device);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  Game(Game&&) = delete;
  Game& operator=(Game&&) = delete;

  // One frame of `dt` seconds; persists dirty keys when they have waited long enough.
  void frame(float dt);
  void background();
  void foreground();
  // Time passing while the game is in the background and runs no frames: only
  // the device's clock moves (a reminder may come due).
  void passInBackground(double seconds);
  void restart();
  // Writes every dirty key now.
  void flush();
  // The pause menu's Quit: flushes, then the host closes as for its close button.
  void quit();
  bool quitRequested() const { return quitRequested_; }

  Runtime& runtime() { return *runtime_; }
  PersistentStore& store() { return *store_; }
  Log& log() { return log_; }
  HouseAds& ads() { return *ads_; }
  LocalGamesService& gamesService() { return *games_; }
  DesktopNotifications& notifications() { return *notifications_; }
  const GameContent& content() const { return content_; }
  // Counts launches: a host that keeps pointers into the scene drops them when it changes.
  unsigned launches() const { return launches_; }

  // The settings panel's save buttons (app/game/GameSaveFiles.cpp). An import is
  // checked at once; the save is replaced, and the game relaunched on it, after the frame.
  // With the desktop's dialogs the answer is Choosing, and the real one goes to `later`
  // from the frame that finds the dialog closed.
  SaveFiles::Answer exportSaveFile(SaveFiles::Later later = {});
  SaveFiles::Answer importSaveFile(SaveFiles::Later later = {});
  SaveFiles::Answer confirmImport();
  SaveFiles::Answer cancelImport();
  bool openExportFolder();

  // What the banner over every scene says now: why progress is not being saved, or why
  // the last import failed; empty while all is well.
  std::vector<std::string> saveProblemLines() const;
  // How long a failed import stays on the banner, in game seconds.
  static constexpr double kImportNoticeSeconds = 30;
  // What the banner says for a while after an import that worked: what came in.
  std::vector<std::string> saveNoticeLines() const;
  static constexpr double kImportedNoticeSeconds = 12;

 private:
  void launch();
  void shutDown();
  void finishImport();
  SaveFiles::Answer exportTo(const std::filesystem::path& file);
  SaveFiles::Answer importFrom(const std::filesystem::path& file);
  void pollFileDialog();

  class Files final : public SaveFiles {
   public:
    explicit Files(Game& g) : g_(g) {}
    Answer exportSave(Later later) override { return g_.exportSaveFile(std::move(later)); }
    Answer importSave(Later later) override { return g_.importSaveFile(std::move(later)); }
    Answer confirmImport() override { return g_.confirmImport(); }
    Answer cancelImport() override { return g_.cancelImport(); }
    bool openExportFolder() override { return g_.openExportFolder(); }

   private:
    Game& g_;
  };

  GameOptions options_;
  // Held from before the store opens until the game is gone: one game per data folder.
  FolderLock folderLock_{options_.dataDir};
  Log& log_;
  Audio& audio_;
  Device& device_;
  Resources resources_;
  GameContent content_;
  std::vector<std::string> nicknames_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<PersistentStore> store_;
  std::unique_ptr<LanguagesManager> languages_;
  std::unique_ptr<PersistentStore> gamesRecords_;  // the games service's own file
  std::unique_ptr<LocalGamesService> games_;
  std::unique_ptr<HouseAds> ads_;
  std::unique_ptr<DesktopNotifications> notifications_;
  std::unique_ptr<MainSceneServices> sceneServices_;
  std::unique_ptr<Runtime> runtime_;
  Files files_{*this};
  std::optional<SaveContents> pendingImport_;  // checked, waiting for the end of the frame
  std::filesystem::path pendingImportFile_;
  std::optional<SaveContents> awaitingConfirm_;  // checked, waiting for the player's word
  std::filesystem::path lastExportFolder_;       // where this run's last export went
  SaveFiles::Summary imported_;                  // what the last import brought
  double importedNoticeLeft_ = 0;
  // The desktop's file dialog while it is open, what it was opened for, and who waits.
  std::unique_ptr<FileDialog> fileDialog_;
  bool dialogExports_ = false;
  SaveFiles::Later dialogAnswer_;
  std::string importProblem_;  // why the last import failed at the replace stage
  double importNoticeLeft_ = 0;
  unsigned launches_ = 0;
  bool quitRequested_ = false;
};

// Loads and checks every content table and language file; returns the problems found.
std::vector<std::string> checkContent(const std::filesystem::path& resources);

}  // namespace kv
