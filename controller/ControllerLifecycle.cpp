// SPDX-License-Identifier: MIT
// Controller start-up, frame loop and fixed tick.
#include <cmath>

#include "controller/Controller.h"
#include "core/NicknamesData.h"
#include "core/StoreKeys.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "platform/NumberFormat.h"
#include "platform/Saturate.h"
#include "services/Advertising.h"
#include "services/GamesService.h"

namespace kv {

// Members are built in declaration order, and rt_, lang_ and content_ are declared last. The
// initialisers therefore read from `services`; prefs() or runtime() called here would use an
// unbound reference. The wiring in the body waits until every member exists.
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
                  // The declared return type passes on a reference; a deduced one would return a
                  // copy of the string.
                  return texts.text(key);
                }},
      shops_(context_, services.languagesManager),
      newspaper_(context_, services.languagesManager, shops_),
      production_(context_, services.languagesManager, services.advertising,
                  {shops_.gamesShops, shops_.adTypes}),
      results_(context_, services.languagesManager, production_,
               {shops_.gamesShops, shops_.adTypes, shops_.partners, nicknames, clrs}, {[this] {
                 // gamesReports_ is built after results_, so this callback must not run while
                 // results_ is being constructed.
                 CheckLeaderBoardScore();
                 CheckLVLForAchievement();
               }}),
      rewards_(context_, services.advertising),
      gamesReports_(context_, services.gamesService),
      reminders_(services.content),
      language_(context_, services.languagesManager),
      tutorial_(context_, tutorialHooks()),
      settings_(context_, services.languagesManager, clrs),
      skills(services.content.skills),
      rt_(services.runtime),
      lang_(services.languagesManager),
      content_(services.content) {
  wireServices();
  subscribeToLanguage();
  addRoutes();
  setUpEconomy();
}

// Destruction runs in reverse declaration order, so alive_ expires before the feature owners go,
// and answers wrapped by whileAlive do nothing from then on.
Controller::~Controller() = default;

void Controller::awake() {
  PrefStore& p = prefs();
  // Despite its name, the key marks that this block has run. An icon stored as 0 becomes 100 only
  // this once, so icon 0 chosen later is kept.
  if (p.getInt(keys::CharacterDoesntCreated) == 0) {
    if (p.getInt(keys::selectedIcoChannel) == 0) p.setInt(keys::selectedIcoChannel, 100);
    if (p.getInt(keys::selectedIcoCharacter) == 0) p.setInt(keys::selectedIcoCharacter, 100);
    p.setInt(keys::CharacterDoesntCreated, 1);
  }
  if (!p.hasKey(keys::SelectedLanguage_)) p.setString(keys::SelectedLanguage_, "en");
  lang_.TextToDownload();
}

void Controller::start() {
  PrefStore& p = prefs();
  LoadingLanguageTextsToGame();
  StartLanguageStep();
  rewards_.muteVideoAds();
  // writeFirstLaunchDefaults sets FirstLoad itself, so a save takes the else branch once. The
  // defaults must come before both refreshes and the fill calls below.
  if (p.getInt(keys::FirstLoad) != 0) {
    RefreshShopDisplay();
    NewsRefresh();
  } else {
    writeFirstLaunchDefaults();
    NewsRefresh();
    RefreshShopDisplay();
  }
  // The job values have a flag of their own, so a save with FirstLoad already set still receives
  // them if they were not written.
  if (p.getInt(keys::JobRevenueStart) == 0) writeJobDefaults();
  fillChannelInfo();
  fillSkillRows();
  production_.loadPools();
  rt_.log().info("nicks" + std::to_string(nicknames != nullptr ? nicknames->nicks.size() : 0));
  if (p.getInt(keys::VideoRecording) != 0) production_.restore();
  RefreshSounds();
  for (const auto& screen : screens_) screen->start();
  computeRewardSizes();
  // With both creations done, steps below 25 and step 26 are shown again at start; 25 and 27
  // upwards only when they continue a dialogue.
  const int step = p.getInt(keys::educationStep);
  // A dialogue the game was closed in comes back too: no hook would show a
  // line from its middle again, and the tutorial would stop there for good.
  if (p.getInt(keys::CreatedCharacter) == 1 && p.getInt(keys::CreatedChannel) == 1 &&
      (step < 25 || step == 26 || TutorialStepContinuesDialogue(step))) {
    ShowStep(step);
  }
  startGamesService();
  InitAds();
  // `index` refers into production_, so this sets the selected video type there and replaces
  // whatever the earlier steps left in it.
  index = p.getInt(keys::index);
}

void Controller::writeFirstLaunchDefaults() {
  PrefStore& p = prefs();
  for (int c = 0; c < 4; ++c) p.setInt(keys::shopLevel(c), 1);
  for (int s = 0; s < 3; ++s) {
    p.setInt(keys::skillLevel(s), 1);
    p.setFloat(keys::skillNeedExp(s), 100);
  }
  p.setInt(keys::FirstLoad, 1);
  p.setInt(keys::Points, 13);
  p.setInt(keys::SkillPoints, 3);
  p.setFloat(keys::EXPMAX, 100);
  p.setInt(keys::LVL, 1);
  // 100 means no partner program; fillChannelInfo shows it as "-".
  p.setInt(keys::PartnersInt, 100);
  p.setInt(keys::DateEndPost, rt_.random().range(10, 25));
  p.setFloat(keys::Money, 100);
  p.setFloat(keys::Followers, 0);
  p.setInt(keys::education, 1);
}

void Controller::writeJobDefaults() {
  PrefStore& p = prefs();
  p.setFloat(keys::jobRevenue(0), 0.05F);
  p.setFloat(keys::jobRevenue(1), 0.25F);
  p.setFloat(keys::jobRevenue(2), 0.85F);
  p.setFloat(keys::jobUpgradeCost(0), 50);
  p.setFloat(keys::jobUpgradeCost(1), 150);
  p.setFloat(keys::jobUpgradeCost(2), 300);
  p.setInt(keys::JobRevenueStart, 1);
}

void Controller::fillChannelInfo() {
  PrefStore& p = prefs();
  channelInfo[0] = formatGeneral(p.getFloat(keys::Followers));
  channelInfo[1] = formatGeneral(p.getFloat(keys::VideosViews));
  channelInfo[2] = formatGeneral(std::int64_t{p.getInt(keys::AllVideos)});
  channelInfo[3] = formatGeneral(std::int64_t{p.getInt(keys::Points)});
  const int partner = p.getInt(keys::PartnersInt);
  // With five programs, 0 to 4 give a name, while -1, 5 and 100 give "-". The range test must
  // precede the indexing.
  channelInfo[4] = (partner == 100 || partner < 0 || partner >= static_cast<int>(partners.size()))
                       ? std::string("-")
                       : partners[static_cast<std::size_t>(partner)].name;
  // Whole hours, rounded down: 5400 s / 3600 = 1.5, shown as 1.
  channelInfo[5] = formatGeneral(std::floor(p.getFloat(keys::TimeInGame) / 3600.0F));
}

void Controller::fillSkillRows() {
  PrefStore& p = prefs();
  for (std::size_t k = 0; k < skills.size(); ++k) {
    const std::string n = std::to_string(k);
    // needEXP holds what is still missing, not the threshold: 100 needed with 30 earned gives 70.
    skills[k].needEXP = p.getFloat(keys::skillNeedExp(n)) - p.getFloat(keys::skillExp(n));
    skills[k].lvl = p.getInt(keys::skillLevel(n));
  }
}

// `screen` must not be null. Its routes are added first because the move empties the pointer. The
// returned reference survives later adoptions, since a growing vector moves the pointers, not the
// screens.
ScreenFeature& Controller::adopt(std::unique_ptr<ScreenFeature> screen) {
  screen->addRoutes(navigator_);
  screens_.push_back(std::move(screen));
  return *screens_.back();
}

// The first screen to answer true ends the search, so adoption order decides who handles the
// request.
bool Controller::pauseRequested() {
  for (const auto& screen : screens_) {
    if (screen->pauseRequested()) return true;
  }
  return false;
}

void Controller::inputDeviceUsed(InputDevice device) {
  for (const auto& screen : screens_) screen->inputDeviceUsed(device);
}

void Controller::update(float dt) {
  PrefStore& p = prefs();
  countTimeInGame(dt);
  time += dt;
  // The last step may pass zero: 0.010 - 0.016 stores -0.006, and the value then stays there. Code
  // testing for the end must accept negatives.
  const float left = p.getFloat(keys::TimeRecording);
  if (left > 0) p.setFloat(keys::TimeRecording, left - dt);
}

void Controller::countTimeInGame(float dt) {
  PrefStore& p = prefs();
  const float stored = p.getFloat(keys::TimeInGame);
  // An empty optional differs from any float, so the first frame loads the stored sum without a
  // separate test.
  if (timeInGameWritten_ != stored) timeInGame_ = stored;
  timeInGame_ += dt;
  timeInGameWritten_ = static_cast<float>(timeInGame_);
  p.setFloat(keys::TimeInGame, *timeInGameWritten_);
}

// Turns the day once `time`, summed in update(), reaches 45 s. One tick advances one day at most,
// however long the frame was.
void Controller::fixedUpdate() {
  if (time < 45) return;
  PrefStore& p = prefs();
  time = 0;  // the overshoot past 45 s is dropped
  p.setInt(keys::Day, p.getInt(keys::Day) + 1);
  const int datePost = p.getInt(keys::DatePost) + 1;
  p.setInt(keys::DatePost, datePost);
  // The label is optional; the day and post date are already stored and advance without it.
  if (ViewObject* label = newspaperDateLabel(); label != nullptr && label->text) {
    label->text->text =
        std::to_string(datePost) + " " + lang_.text(std::string(textkeys::kDaysAgo));
  }
  CheckNews();
}

}  // namespace kv
