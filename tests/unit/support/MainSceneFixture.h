// SPDX-License-Identifier: MIT
// A main scene on an in-memory store, a chosen random source and a virtual clock,
// for tests that play the game's logic without a window or a disk.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controller/Controller.h"
#include "core/GameContent.h"
#include "core/NicknamesData.h"
#include "localization/LanguagesManager.h"
#include "onboarding/Opening.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/ScriptDriver.h"
#include "scenes/MainScene.h"
#include "services/HouseAds.h"
#include "services/LocalGamesService.h"
#include "services/LocalNotifications.h"

namespace kv::test {

class RecordingDevice final : public Device {
 public:
  void vibrate() override { ++vibrations; }
  void openUrl(const std::string& url) override { urls.push_back(url); }
  void openFolder(const std::string& folder) override { folders.push_back(folder); }
  int vibrations = 0;
  std::vector<std::string> folders;
  std::vector<std::string> urls;
};

// Content is loaded once per test binary: it is read-only.
inline const Resources& testResources() {
  static const Resources r(KELVANE_RESOURCE_DIR);
  return r;
}
inline const GameContent& testContent() {
  static const GameContent c = GameContent::load(testResources());
  return c;
}
inline const std::vector<std::string>& testNicknames() {
  static const std::vector<std::string> n = NicknamesData::load(testResources());
  return n;
}
inline const ClipLibrary& testClips() {
  static const ClipLibrary lib =
      ClipLibrary::fromJson(*testResources().loadText("Content/clips.json"), "Content/clips.json");
  return lib;
}

class MainSceneFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  // Builds the runtime and starts the main scene on the current store.
  void launch() { launchScene(scenes::kMain); }
  // Builds the runtime and starts the game as a launch does: the loader first.
  void boot() { launchScene(scenes::kLoader); }

  void launchScene(const char* first) {
    rt.reset();
    services.reset();
    lang = std::make_unique<LanguagesManager>(store, testResources(), log);
    services =
        std::make_unique<MainSceneServices>(MainSceneServices{.languagesManager = *lang,
                                                              .gamesService = games,
                                                              .advertising = ads,
                                                              .content = testContent(),
                                                              .nicknames = testNicknames(),
                                                              .notifications = &notifications,
                                                              .houseAds = &ads,
                                                              .localGames = &games});
    rt = std::make_unique<Runtime>(
        RuntimeServices{store, *random, log, testResources(), *sound, device}, testClips());
    registerScenes(*rt, *services);
    rt->loadScene(first);
    games.poll();
  }

  // One frame as the game runs it: the scene, then the services' answers.
  void frame() {
    rt->frame(static_cast<float>(kFrame));
    ads.update(kFrame);
    games.poll();
    notifications.update(kFrame);
  }

  // Quits and launches again on the same store, as a restart of the game does.
  void relaunch() { launch(); }

  void useScriptedRandom() {
    auto s = std::make_unique<ScriptedRandom>();
    scripted = s.get();
    random = std::move(s);
  }

  // Runs whole frames of 1/60 s for `seconds` of game time.
  void run(double seconds) {
    const auto frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) frame();
  }

  const std::string& sceneName() { return rt->scene()->name(); }

  Controller& controller() {
    for (const auto& c : rt->scene()->components()) {
      if (auto* ctl = dynamic_cast<Controller*>(c.get())) return *ctl;
    }
    throw std::logic_error("the main scene has no Controller");
  }

  // The one object whose chain of names ends with `path`.
  ViewObject& obj(const std::string& path) {
    auto found = ScriptDriver::match(rt->scene()->root(), path);
    if (found.size() != 1) {
      throw std::logic_error(std::to_string(found.size()) + " objects match '" + path + "'");
    }
    return *found[0];
  }

  Log log;
  PrefStore store;
  std::unique_ptr<Random> random = std::make_unique<SeededRandom>(1);
  ScriptedRandom* scripted = nullptr;
  SilentAudio audio;
  Audio* sound =
      &audio;  // what the game plays through; a test may point it elsewhere before launching
  RecordingDevice device;
  // The desktop services, on the test's clock; the games service keeps its records in memory.
  PrefStore gameRecords;
  LocalGamesService games{
      log, gameRecords,
      LocalGamesService::Setup{.achievements = testContent().achievements,
                               .leaderboards = {testContent().serviceSettings.LeaderBoard,
                                                testContent().serviceSettings.followerLeaderboard},
                               .offline = false,
                               .today = [] { return std::string("2026-12-23"); }}};
  HouseAds ads{log, {{"Crumbly Biscuit Co.", "ad_biscuit"}, {"Zestra Lemon Soda", "ad_soda"}}};
  DesktopNotifications notifications{log, [this](const std::string&, const std::string& text) {
                                       shownReminders.push_back(text);
                                       return true;
                                     }};
  std::vector<std::string> shownReminders;
  std::unique_ptr<LanguagesManager> lang;
  std::unique_ptr<MainSceneServices> services;
  std::unique_ptr<Runtime> rt;
};

}  // namespace kv::test
