#include "app/game/Game.h"

#include <chrono>

#include "core/NicknamesData.h"
#include "localization/LanguagesManager.h"
#include "onboarding/FPSDisplay.h"
#include "onboarding/Opening.h"
#include "platform/ContentError.h"
#include "scenes/MainScene.h"
#include "services/Advertising.h"
#include "services/GamesService.h"
#include "video/AutoCreateVideo.h"

namespace kv {

namespace {

ClipLibrary loadClips(const Resources& resources) {
  const std::string file = "Content/clips.json";
  auto text = resources.loadText(file);
  if (!text) throw ContentError(file, "(file)", "cannot be read from " + resources.root().string());
  return ClipLibrary::fromJson(*text, file);
}

std::uint64_t clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

Game::Game(GameOptions options, Log& log, Audio& audio, Device& device)
    : options_(std::move(options)),
      log_(log),
      audio_(audio),
      device_(device),
      resources_(options_.resources),
      content_(GameContent::load(resources_)),
      nicknames_(NicknamesData::load(resources_)),
      random_(std::make_unique<SeededRandom>(options_.seed.value_or(clockSeed()))) {
  launch();
}

Game::~Game() { shutDown(); }

void Game::launch() {
  store_ = std::make_unique<PersistentStore>(options_.dataDir, log_, options_.wallClock);
  languages_ = std::make_unique<LanguagesManager>(store_->prefs(), resources_, log_);
  games_ = std::make_unique<LocalGamesService>(log_);
  ads_ = std::make_unique<NoAdvertising>(log_);
  sceneServices_ = std::make_unique<MainSceneServices>(
      MainSceneServices{*languages_, *games_, *ads_, content_, nicknames_, &files_});
  runtime_ = std::make_unique<Runtime>(
      RuntimeServices{store_->prefs(), *random_, log_, resources_, audio_, device_},
      loadClips(resources_), options_.fixedDelta);
  registerScenes(*runtime_, *sceneServices_,
                 [autoplay = options_.autoplay, fps = options_.fpsOverlay](Runtime& rt, Scene& scene) {
                   if (autoplay && scene.name() == scenes::kMain) placeAutoCreateVideo(scene);
                   if (fps) scene.add<FPSDisplay>(scene.root().addChild("FPSDisplay"), rt);
                 });
  runtime_->loadScene(scenes::kLoader);
  ++launches_;
}

void Game::shutDown() {
  runtime_.reset();
  sceneServices_.reset();
  ads_.reset();
  games_.reset();
  languages_.reset();
  if (store_) store_->flush();
  store_.reset();
}

void Game::frame(float dt) {
  runtime_->frame(dt);
  games_->poll();
  store_->poll();
  if (pendingImport_) finishImport();
}

void Game::background() {
  runtime_->applicationPause(true);
  store_->flush();
}

void Game::foreground() { runtime_->applicationPause(false); }

void Game::restart() {
  shutDown();
  launch();
}

void Game::flush() { store_->flush(); }

}  // namespace kv
