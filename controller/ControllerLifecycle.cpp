// Controller start-up, frame loop and fixed tick.
#include <cmath>

#include "controller/Controller.h"
#include "core/NicknamesData.h"
#include "localization/LanguagesManager.h"
#include "platform/NumberFormat.h"
#include "platform/Saturate.h"
#include "services/Advertising.h"
#include "services/GamesService.h"

namespace kv {

Controller::Controller(ViewObject& object, ControllerServices services)
    : Behaviour(object),
      effects_(services.runtime),
      navigator_(services.runtime, effects_),
      context_{services.runtime,       services.runtime.store(), services.runtime.random(),
               services.runtime.log(), services.content,         effects_},
      milestones_(context_),
      stream_(context_, services.languagesManager, streamHooks()),
      bars_{context_.store, stream_, [this] { releaseJobLockWhenDue(); }},
      counters_{context_.store,
                [&texts = services.languagesManager](const std::string& key) -> const std::string& {
                  return texts.text(key);
                }},
      shops_(context_, services.languagesManager),
      newspaper_(context_, services.languagesManager, shops_),
      production_(context_, services.languagesManager, services.advertising,
                  {shops_.gamesShops, shops_.adTypes}),
      results_(context_, services.languagesManager, production_,
               {shops_.gamesShops, shops_.adTypes, shops_.partners, Tips, nicknames, clrs},
               {[this] {
                 CheckLeaderBoardScore();
                 CheckLVLForAchievement();
               }}),
      rewards_(context_, services.advertising),
      gamesReports_(context_, services.gamesService),
      reminders_(services.content),
      language_(context_, services.languagesManager),
      tutorial_(context_, tutorialHooks()),
      settings_(context_, services.languagesManager, clrs),
      accessibility_(context_, services.languagesManager),
      skills(services.content.skills),
      rt_(services.runtime),
      lang_(services.languagesManager),
      content_(services.content) {
  wireServices();
  subscribeToLanguage();
  addRoutes();
  setUpEconomy();
}

Controller::~Controller() = default;

void Controller::awake() {
  PrefStore& p = prefs();
  if (p.getInt("CharacterDoesntCreated") == 0) {
    if (p.getInt("selectedIcoChannel") == 0) p.setInt("selectedIcoChannel", 100);
    if (p.getInt("selectedIcoCharacter") == 0) p.setInt("selectedIcoCharacter", 100);
    p.setInt("CharacterDoesntCreated", 1);
  }
  if (!p.hasKey("SelectedLanguage_")) p.setString("SelectedLanguage_", "en");
  lang_.TextToDownload();
}

void Controller::start() {
  PrefStore& p = prefs();
  LoadingLanguageTextsToGame();
  StartLanguageStep();
  rewards_.muteVideoAds();
  if (p.getInt("FirstLoad") != 0) {
    RefreshShopDisplay();
    NewsRefresh();
  } else {
    writeFirstLaunchDefaults();
    NewsRefresh();
    RefreshShopDisplay();
  }
  if (p.getInt("JobRevenueStart") == 0) writeJobDefaults();
  fillChannelInfo();
  fillSkillRows();
  production_.loadPools();
  rt_.log().info("nicks" + std::to_string(nicknames != nullptr ? nicknames->nicks.size() : 0));
  if (p.getInt("VideoRecording") != 0) production_.restore();
  RefreshSounds();
  accessibility_.ApplyVolumes();
  computeRewardSizes();
  const int step = p.getInt("educationStep");
  // A dialogue the game was closed in comes back too: no hook would show a
  // line from its middle again, and the tutorial would stop there for good.
  if (p.getInt("CreatedCharacter") == 1 && p.getInt("CreatedChannel") == 1 &&
      (step < 25 || step == 26 || TutorialStepContinuesDialogue(step))) {
    ShowStep(step);
  }
  startGamesService();
  InitAds();
  index = p.getInt("index");
}

void Controller::writeFirstLaunchDefaults() {
  PrefStore& p = prefs();
  for (int c = 0; c < 4; ++c) p.setInt("Shop0" + std::to_string(c), 1);
  for (int s = 0; s < 3; ++s) {
    p.setInt("SkillLVL" + std::to_string(s), 1);
    p.setFloat("SkillNeedEXP" + std::to_string(s), 100);
  }
  p.setInt("FirstLoad", 1);
  p.setInt("Points", 13);
  p.setInt("SkillPoints", 3);
  p.setFloat("EXPMAX", 100);
  p.setInt("LVL", 1);
  p.setInt("PartnersInt", 100);
  p.setInt("DateEndPost", rt_.random().range(10, 25));
  p.setFloat("Money", 100);
  p.setFloat("Followers", 0);
  p.setInt("education", 1);
}

void Controller::writeJobDefaults() {
  PrefStore& p = prefs();
  p.setFloat("revenueJob0", 0.05F);
  p.setFloat("revenueJob1", 0.25F);
  p.setFloat("revenueJob2", 0.85F);
  p.setFloat("costToUpgradeJob0", 50);
  p.setFloat("costToUpgradeJob1", 150);
  p.setFloat("costToUpgradeJob2", 300);
  p.setInt("JobRevenueStart", 1);
}

void Controller::fillChannelInfo() {
  PrefStore& p = prefs();
  channelInfo[0] = formatGeneral(p.getFloat("Followers"));
  channelInfo[1] = formatGeneral(p.getFloat("VideosViews"));
  channelInfo[2] = formatGeneral(std::int64_t{p.getInt("AllVideos")});
  channelInfo[3] = formatGeneral(std::int64_t{p.getInt("Points")});
  const int partner = p.getInt("PartnersInt");
  channelInfo[4] = (partner == 100 || partner < 0 || partner >= static_cast<int>(partners.size()))
                       ? std::string("-")
                       : partners[static_cast<std::size_t>(partner)].name;
  channelInfo[5] = formatGeneral(std::floor(p.getFloat("TimeInGame") / 3600.0F));
}

void Controller::fillSkillRows() {
  PrefStore& p = prefs();
  for (std::size_t k = 0; k < skills.size(); ++k) {
    const std::string n = std::to_string(k);
    skills[k].needEXP = p.getFloat("SkillNeedEXP" + n) - p.getFloat("SkillEXP" + n);
    skills[k].lvl = p.getInt("SkillLVL" + n);
  }
}

void Controller::update(float dt) {
  PrefStore& p = prefs();
  countTimeInGame(dt);
  time += dt;
  const float left = p.getFloat("TimeRecording");
  if (left > 0) p.setFloat("TimeRecording", left - dt);
}

void Controller::countTimeInGame(float dt) {
  PrefStore& p = prefs();
  const float stored = p.getFloat("TimeInGame");
  if (timeInGameWritten_ != stored) timeInGame_ = stored;
  timeInGame_ += dt;
  timeInGameWritten_ = static_cast<float>(timeInGame_);
  p.setFloat("TimeInGame", *timeInGameWritten_);
}

void Controller::fixedUpdate() {
  if (time < 45) return;
  PrefStore& p = prefs();
  time = 0;  // the overshoot past 45 s is dropped
  p.setInt("Day", p.getInt("Day") + 1);
  const int datePost = p.getInt("DatePost") + 1;
  p.setInt("DatePost", datePost);
  if (ViewObject* label = newspaperDateLabel(); label != nullptr && label->text) {
    label->text->text = std::to_string(datePost) + " " + lang_.text("DAYSAGO");
  }
  CheckNews();
}

}  // namespace kv
