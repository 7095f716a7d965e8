// SPDX-License-Identifier: MIT
// The main scene: the room, the computer desktop and every panel of the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameContent.h"
#include "platform/Runtime.h"

namespace kv {

class Advertising;
class Controller;
class GamesService;
class HouseAds;
class LanguagesController;
class LanguagesManager;
class SaveFiles;
class LocalGamesService;
class LocalNotifications;

struct MainSceneServices {
  LanguagesManager& languagesManager;
  GamesService& gamesService;
  Advertising& advertising;
  const GameContent& content;
  const std::vector<std::string>& nicknames;
  SaveFiles* saveFiles = nullptr;  // the host's export and import of the save, where it has one
  // The reminder service; without one the scene schedules no reminders.
  LocalNotifications* notifications = nullptr;
  // The desktop providers draw their own screens (ad cards, the service's
  // screens and toast) into the scene; the game logic sees only the interfaces.
  HouseAds* houseAds = nullptr;
  LocalGamesService* localGames = nullptr;
  // The host's side of the pause menu: write every dirty key now; flush and close
  // the game as the window's close button does. Unset, they do nothing.
  std::function<void()> flushStore = {};
  std::function<void()> quitGame = {};
};

// What the part builders of the main scene share while the tree is made.
struct MainSceneBuild {
  Scene& scene;
  Runtime& runtime;
  MainSceneServices& services;
  Controller& controller;
  ViewObject& canvas;
  // Static labels and the text key each one shows; registered for translation.
  std::vector<std::pair<ViewObject*, std::string>> translated;

  // Registers `label` to show the text of `key` (the label keeps `fallback` until texts are
  // applied).
  ViewObject& translate(ViewObject& label, const std::string& key);
};

std::unique_ptr<Scene> buildMainScene(Runtime& runtime, MainSceneServices& services);
// The scenes before the main one: the loader and the consent screen.
std::unique_ptr<Scene> buildLoaderScene(Runtime& runtime);
std::unique_ptr<Scene> buildConsentScene(Runtime& runtime, MainSceneServices& services);
// Registers the loader, the consent screen and the main scene with the runtime;
// a launch then loads the loader. `onScene`, when set, may add to every scene
// built (the automatic video loop of --autoplay, the frame-rate label).
using SceneHook = std::function<void(Runtime&, Scene&)>;
void registerScenes(Runtime& runtime, MainSceneServices& services, SceneHook onScene = {});

// Sizes the content lists that take their texts from the language files.
void buildContentLists(MainSceneBuild& b);
// Part builders, one per area of the screen; called in drawing order (back to front).
void buildRoom(MainSceneBuild& b);
// Flags the controls Escape presses to go back (scenes/BackButtons.cpp).
void markBackButtons(MainSceneBuild& b);
void buildDesktop(MainSceneBuild& b);
void buildScreens(MainSceneBuild& b);
void buildHud(MainSceneBuild& b);
// The stream panel's counters, slider, chat, donations and start button (below its type chooser).
void buildStreamPanel(MainSceneBuild& b);
// Video production: the hub, the setup, recording, results, top videos and skills screens.
void buildVideoProduction(MainSceneBuild& b);
// The screens after a video is made (scenes/ResultsScreens.cpp): the results,
// the top videos and the skills.
void buildResultsPanel(MainSceneBuild& b);
void buildTopVideosPanel(MainSceneBuild& b);
void buildSkillsPanel(MainSceneBuild& b);
// The "Why?" side of the results card (after the results panel it lies over).
void buildResultsBreakdown(MainSceneBuild& b);
// The height of the results' header at text size `textScale`: the numbers, the
// comments and the breakdown lie under it, and its toggle grows with it.
float resultsHeaderHeight(float textScale);
// The content of the creation forms and of the economy screens (after the HUD, whose money counter
// they use).
void buildCreationScreens(MainSceneBuild& b);
void buildEconomyScreens(MainSceneBuild& b);
// The side jobs and the newspaper, with the trend badges on the shop screens (after the economy
// screens).
void buildJobAndNewsScreens(MainSceneBuild& b);
// The tutorial's dialogue panel, above the screens and the HUD, below the popup.
void buildTutorialPanel(MainSceneBuild& b);
void buildPopupLayer(MainSceneBuild& b);
// The settings panel and the two controls that open it (the desktop's and the room's).
void buildSettingsPanel(MainSceneBuild& b);
// The language selection panel, above the screens and below the fade overlay.
void buildLanguagePanel(MainSceneBuild& b);
void buildOverlay(MainSceneBuild& b);
// The reward panel and the desktop's reward button.
void buildRewardPanel(MainSceneBuild& b);
// The settings panel's two buttons of the games service's screens, side by side
// (each `w` wide) at (x, y) of its card; they fade with the panel.
void buildGamesServiceButtons(MainSceneBuild& b, ViewObject& card, float x, float y, float w,
                              float h);
// Above everything: the games service's screens and toast, then the ad cards.
void buildServiceLayers(MainSceneBuild& b);
// Connects the labels of `b.translated` to the text table.
void registerTranslations(MainSceneBuild& b);
// Puts a LanguagesController on a new object "Translation" of `scene` and registers
// each label to show the text of its key.
LanguagesController& registerTranslatedLabels(
    Scene& scene, LanguagesManager& languages, Log& log,
    const std::vector<std::pair<ViewObject*, std::string>>& labels);

}  // namespace kv
