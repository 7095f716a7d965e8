// Controller: the centre of the main scene. It holds the references to every
// panel and content table, the state of the video being prepared and the game
// clocks, and most of the player's operations. Each subsystem folder defines the
// operations it owns (core/ the start-up, frame loop, navigator and effects;
// localization/ the language operations; economy/ the shops; ...), so this one
// class does not grow into one file.
//
// Fields that are references to scene objects are set by the scene builder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameContent.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TimedTask.h"
#include "platform/ViewObject.h"

namespace kv {

class Advertising;
class GamesService;
class LanguagesManager;
class LanguagesController;
class NicknamesData;

// What the controller needs from outside the scene.
struct ControllerServices {
  Runtime& runtime;
  LanguagesManager& languagesManager;
  GamesService& gamesService;
  Advertising& advertising;
  const GameContent& content;
};

class Controller final : public Behaviour {
 public:
  Controller(ViewObject& object, ControllerServices services);

  // --- lifecycle (core/ControllerLifecycle.cpp) ---
  void awake() override;
  void start() override;
  void update(float dt) override;
  void fixedUpdate() override;
  void OnSignIn(bool success);

  // --- screen navigator (core/Navigator.cpp) ---
  void ButtonsCall(const std::string& name);
  TimedTask Wait(const std::string& name, float delay);
  void OffBackground();

  // --- state of this scene (initial values as a fresh scene has them) ---
  float time = 0;           // seconds towards the next in-game day
  int index = 0;            // selected video type
  int lastpick = 999;       // language row last picked; 999 = none
  int selectedGame = 100;   // game of the next video; 100 = none
  int selectedGameToStream = 100;
  std::string NameVideo;
  bool stream = false;      // the stream panel is open (the library returns there)

  // Values shared with the other components of the game.
  int followersPlus = 0;
  int selectedAD = 100;
  int sponsoredToVideo = 0;
  int pointsToDistribute = 0;
  int skillPointsToDistribute = 0;
  int pointsQuality = 0;
  int pointsSkill = 0;
  int cameraPoints = 0, montagePoints = 0, voicePoints = 0, qualityPoints = 0, BackgroundPoints = 0,
      MusicPoints = 0, HumorPoints = 0, CreativityPoints = 0, LampPoints = 0;
  int bonusMoneyVid = 0;
  int bonusFollowersVid = 0;

  // --- content, copied from the shipped tables at creation ---
  std::vector<SkillRow> skills;            // skillsStatistic.skills
  std::array<std::string, 6> channelInfo;  // the `value` strings of the channel-info rows
  std::vector<PartnerRow> partners;
  std::vector<std::string> Achievements;

  // --- shared assets and scene references ---
  std::array<ViewObject*, 3> sources{};  // 0 click, 1 alert, 2 purchase
  std::vector<Color> clrs;               // colour table
  ViewObject* MainRoom = nullptr;
  ViewObject* MonitorPanel = nullptr;
  ViewObject* Zastavka = nullptr;
  ViewObject* SelectLanguagePanel = nullptr;
  ViewObject* newsDayLabel = nullptr;  // the newspaper's "days ago" label
  LanguagesController* languagesController = nullptr;
  NicknamesData* nicknames = nullptr;

  // --- services ---
  Runtime& runtime() { return rt_; }
  PrefStore& prefs() { return rt_.store(); }
  LanguagesManager& languagesManager() { return lang_; }
  GamesService& gamesService() { return games_; }
  const GameContent& content() const { return content_; }

  // --- seams into later subsystems, called by start-up and the clocks ---
  void LoadingLanguageTextsToGame();   // localization: copy texts into lists and labels
  void StartLanguageStep();            // localization: first-start language panel
  void RefreshShopDisplay();           // economy: fill the shop panels from the store
  void RenewNewspaper(bool firstLaunch);  // economy: restore or renew the newspaper
  void CheckNewspaper();               // economy: the daily newspaper check
  void ApplySoundSettings();           // onboarding: sound and music switches
  void ShowPendingTutorialStep(int step);  // onboarding: the tutorial's step display
  void CheckLevelAchievements();       // services: level achievements

 private:
  void writeFirstLaunchDefaults();
  void writeJobDefaults();
  void fillChannelInfo();
  void fillSkillRows();
  void restoreVideoInProduction();
  void computeRewardSizes();
  void startGamesService();

  Runtime& rt_;
  LanguagesManager& lang_;
  GamesService& games_;
  Advertising& ads_;
  const GameContent& content_;
};

}  // namespace kv
