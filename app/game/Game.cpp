// SPDX-License-Identifier: MIT
#include "app/game/Game.h"

#include <algorithm>
#include <chrono>

#include "app/game/FileDialog.h"
#include "app/game/SaveProblemBanner.h"
#include "app/game/SaveTransfer.h"
#include "controller/AutoPlay.h"
#include "core/NicknamesData.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "onboarding/FPSDisplay.h"
#include "onboarding/Opening.h"
#include "platform/ContentError.h"
#include "platform/NumberFormat.h"
#include "scenes/MainScene.h"
#include "services/HouseAds.h"
#include "services/LocalGamesService.h"
#include "services/LocalNotifications.h"

namespace kv {

namespace {

ClipLibrary loadClips(const Resources& resources) {
  const std::string file = "Content/clips.json";
  auto text = resources.loadText(file);
  // The message names the resource root, since a wrong root is one way for this file to be
  // missing.
  if (!text) throw ContentError(file, "(file)", "cannot be read from " + resources.root().string());
  return ClipLibrary::fromJson(*text, file);
}

// The ad network promotes the game's own advertisers.
std::vector<HouseAd> houseAdsOf(const GameContent& content) {
  std::vector<HouseAd> ads;
  for (const auto& a : content.adTypes) ads.push_back({a.adName, a.adIMG});
  return ads;
}

std::uint64_t clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

// Members are set up in the order Game.h declares them, not the order of this list: options_
// first, then the folder lock, then the content. From here on options_ must be read, because the
// parameter has been moved from.
Game::Game(GameOptions options, Log& log, Audio& audio, Device& device)
    : options_(std::move(options)),
      log_(log),
      audio_(audio),
      device_(device),
      resources_(options_.resources),
      content_(GameContent::load(resources_)),
      nicknames_(NicknamesData::load(resources_)),
      random_(std::make_unique<SeededRandom>(options_.seed.value_or(clockSeed()))) {
  // A lock that could not be taken without throwing is only logged, and the game still starts.
  if (!folderLock_.held())
    log_.error("store: the data folder is not locked (" + folderLock_.why() + ")");
  launch();
}

// The dialog goes first because shutDown leaves it alone; its destructor ends the program and
// waits for it.
Game::~Game() {
  fileDialog_.reset();
  shutDown();
}

// Builds everything that shutDown tears down, for the constructor, a restart and the end of an
// import. The order matters: each object is handed ones made before it. Content, nicknames and the
// random source are made once in the constructor and carry over.
void Game::launch() {
  // This has to come before the store opens, so that the store reads the folder after an import
  // that was cut short has been dealt with.
  if (const std::string done = finishInterruptedImport(options_.dataDir); !done.empty())
    log_.error("save: " + done);
  store_ = std::make_unique<PersistentStore>(options_.dataDir, log_, options_.wallClock,
                                             kSaveStoreFile, storeLimits(content_));
  languages_ = std::make_unique<LanguagesManager>(store_->prefs(), resources_, log_);
  gamesRecords_ = std::make_unique<PersistentStore>(options_.dataDir, log_, options_.wallClock,
                                                    kGamesRecordsFile, gamesRecordLimits());
  const ServiceSettings& settings = content_.serviceSettings;
  games_ = std::make_unique<LocalGamesService>(
      log_, gamesRecords_->prefs(),
      LocalGamesService::Setup{.achievements = content_.achievements,
                               .leaderboards = {settings.LeaderBoard, settings.followerLeaderboard},
                               .offline = options_.servicesOffline,
                               .today = LocalGamesService::systemToday});
  ads_ = std::make_unique<HouseAds>(log_, houseAdsOf(content_));
  ads_->setPacing(settings.adPacing);
  // Copied, not moved out of options_, because the next launch needs it again.
  auto show = options_.showReminder;
  if (!show) {
    show = [this](const std::string& title, const std::string& text) {
      log_.info("reminder: " + title + ": " + text);
      // Writing to the log counts as having shown the reminder.
      return true;
    };
  }
  notifications_ = std::make_unique<DesktopNotifications>(log_, std::move(show));
  // Holds references and plain pointers to the objects above and owns none of them, so it must be
  // gone before they are.
  sceneServices_ =
      std::make_unique<MainSceneServices>(MainSceneServices{.languagesManager = *languages_,
                                                            .gamesService = *games_,
                                                            .advertising = *ads_,
                                                            .content = content_,
                                                            .nicknames = nicknames_,
                                                            .saveFiles = &files_,
                                                            .notifications = notifications_.get(),
                                                            .houseAds = ads_.get(),
                                                            .localGames = games_.get(),
                                                            .flushStore = [this] { flush(); },
                                                            .quitGame = [this] { quit(); }});
  // The random source outlives the runtime: after a restart the sequence goes on where it was
  // instead of starting again from the seed.
  runtime_ = std::make_unique<Runtime>(
      RuntimeServices{store_->prefs(), *random_, log_, resources_, audio_, device_},
      loadClips(resources_), options_.fixedDelta);
  registerScenes(
      *runtime_, *sceneServices_,
      [this, autoplay = options_.autoplay, fps = options_.fpsOverlay](Runtime& rt, Scene& scene) {
        if (autoplay && scene.name() == scenes::kMain) placeAutoCreateVideo(scene);
        if (fps) scene.add<FPSDisplay>(scene.root().addChild("FPSDisplay"), rt);
        // The banner is given functions, not text, so it can ask for the lines as they stand at
        // that moment.
        scene.add<SaveProblemBanner>(
            scene.root().addChild("SaveProblemBanner"), [this] { return saveProblemLines(); },
            [this] { return saveNoticeLines(); });
      });
  runtime_->loadScene(scenes::kLoader);
  // Counted last, so a launch that throws on the way does not change the number.
  ++launches_;
}

// Goes backwards through launch, so the runtime and its scenes are gone before the services they
// use. The player's store is flushed late, when nothing that could still write to it is left. A
// second call does no harm: resetting an empty pointer does nothing, and store_ is checked.
void Game::shutDown() {
  runtime_.reset();
  sceneServices_.reset();
  notifications_.reset();
  ads_.reset();
  games_.reset();
  gamesRecords_.reset();
  languages_.reset();
  if (store_) store_->flush();
  store_.reset();
}

void Game::frame(float dt) {
  // While the clock is held, the notices don't run down, the ads and the games service stand
  // still, and neither an open file dialog nor a waiting import is dealt with until a frame after
  // the hold.
  if (runtime_->clockHeld()) {
    // A pause menu is up: the game stands as it does in the background, and only
    // the device's clock runs on (a reminder may come due). Saving goes on.
    runtime_->frame(dt);
    notifications_->update(dt);
    store_->poll();
    gamesRecords_->poll();
    return;
  }
  // Stops at zero: 0.01 left and a dt of 0.02 give 0, not -0.01. Counting down before the import
  // step below gives a fresh notice its full time.
  importNoticeLeft_ = std::max(0.0, importNoticeLeft_ - static_cast<double>(dt));
  importedNoticeLeft_ = std::max(0.0, importedNoticeLeft_ - static_cast<double>(dt));
  runtime_->frame(dt);
  ads_->update(dt);
  games_->poll();
  notifications_->update(dt);
  store_->poll();
  if (fileDialog_) pollFileDialog();
  // Must stay outside the runtime's frame, since it destroys the runtime and launches a new one.
  // Pointers taken earlier in this function would dangle after it; gamesRecords_ below is already
  // the new store.
  if (pendingImport_) finishImport();
  gamesRecords_->poll();
}

// Shows one problem at a time: the player's store comes first, then the games records, then a
// failed import. The import's notice thus waits behind a store that cannot save, while its time
// still runs down.
std::vector<std::string> Game::saveProblemLines() const {
  // Wide enough for a phone-shaped window at the banner's type size.
  constexpr std::size_t kWidth = 40;
  // Puts the translated heading first and the reason under it, each wrapped on its own.
  auto section = [&](std::string_view key, const std::string& why) {
    std::vector<std::string> lines =
        SaveProblemBanner::wrap(languages_->text(std::string(key)), kWidth);
    for (auto& l : SaveProblemBanner::wrap(why, kWidth)) lines.push_back(std::move(l));
    return lines;
  };
  for (const PersistentStore* s : {store_.get(), gamesRecords_.get()}) {
    if (s != nullptr && !s->saveProblem().empty())
      return section(textkeys::kSaveNotSaving,
                     s->file().filename().string() + ": " + s->saveProblem());
  }
  if (importNoticeLeft_ > 0) return section(textkeys::kSaveImportFailed, importProblem_);
  return {};
}

std::vector<std::string> Game::saveNoticeLines() const {
  if (importedNoticeLeft_ <= 0) return {};
  std::string text = languages_->text(std::string(textkeys::kSaveImported));
  // The order here fixes the marks in the translated text: {0} is the channel, {1} the level and
  // {2} the followers, whose fraction is cut off, so 1234.5 counts as 1234.
  const std::string values[] = {imported_.channel, std::to_string(imported_.level),
                                formatGeneral(static_cast<std::int64_t>(imported_.followers))};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // Only the first occurrence of a mark is filled in, and a text without that mark is left as it
    // is.
    if (const auto at = text.find(mark); at != std::string::npos)
      text.replace(at, mark.size(), values[i]);
  }
  return SaveProblemBanner::wrap(text, 40);
}

void Game::background() {
  notifications_->setBackground(true);
  runtime_->applicationPause(true);
  // Flushing after the pause call also saves what the scene writes while it is being paused.
  store_->flush();
  gamesRecords_->flush();
}

void Game::passInBackground(double seconds) {
  notifications_->update(seconds);
}

void Game::foreground() {
  notifications_->setBackground(false);
  runtime_->applicationPause(false);
}

// Not to be called from scene code, because the runtime running it would be destroyed. References
// got from runtime(), store() and the other accessors end here, too.
void Game::restart() {
  shutDown();
  launch();
}

void Game::flush() {
  store_->flush();
  gamesRecords_->flush();
}

// Only raises a flag for the host to read and tears nothing down, so the scene that called it can
// finish its frame. Nothing here clears the flag, not even a restart.
void Game::quit() {
  flush();
  quitRequested_ = true;
}

}  // namespace kv
