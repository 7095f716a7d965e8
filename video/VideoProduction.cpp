// SPDX-License-Identifier: MIT
#include "video/VideoProduction.h"

#include "core/StoreKeys.h"
#include "localization/LanguagesManager.h"
#include "localization/TextFamilies.h"
#include "localization/TextKeys.h"
#include "platform/NumberFormat.h"
#include "platform/Saturate.h"
#include "services/Advertising.h"
#include "video/VideoViews.h"

namespace kv {

using namespace video;

namespace {

// Upper end of the plus button's steps: at 9999 one more is taken, at 10000 it is refused.
constexpr int kMaxSponsorship = 10000;

// The count label of a row, in its count box.
const std::string* countShown(const ViewObject& row) {
  // Both levels are checked before they are entered: the row's count box, then the label as its
  // first child. A row without them gives null, which StepTaken treats as a count that is not 0.
  if (row.childCount() <= setup::kRowCountBox || row.child(setup::kRowCountBox).childCount() < 1)
    return nullptr;
  return row.child(setup::kRowCountBox).child(0).readableText();
}

// Null covers both a missing object and one without an animation, so callers need a single test.
AnimationPlayer* animationOf(ViewObject* o) {
  return o != nullptr && o->animation ? &*o->animation : nullptr;
}

}  // namespace

// One table serves both directions: startRecording writes each counter under its key and restore
// reads it back. A new counter needs a row here, or it is lost on a restart. The order of the rows
// carries no meaning.
const VideoProduction::FrozenCounter VideoProduction::kFrozen[9] = {
    {keys::HumorPoints, &VideoProduction::HumorPoints},
    {keys::CreativityPoints, &VideoProduction::CreativityPoints},
    {keys::LampPoints, &VideoProduction::LampPoints},
    {keys::CameraPoints, &VideoProduction::cameraPoints},
    {keys::MontagePoints, &VideoProduction::montagePoints},
    {keys::VoicePoints, &VideoProduction::voicePoints},
    {keys::QualityPoints, &VideoProduction::qualityPoints},
    {keys::BackgroundPoints, &VideoProduction::BackgroundPoints},
    {keys::MusicPoints, &VideoProduction::MusicPoints},
};

// The context, language manager, advertising and the lists inside the tables are held by
// reference, so they must outlive this object; changes to them show at the next read.
VideoProduction::VideoProduction(FeatureContext& context, const LanguagesManager& lang,
                                 Advertising& ads, Tables tables)
    : ctx_(context), lang_(lang), ads_(ads), tables_(tables) {}

// Both tables are built from `setup` and `recording` as they stand now. Call it again if the named
// objects are replaced later.
void VideoProduction::indexScreens() {
  createVideo = setupGroups(setup);
  recordingPanel = recordingElements(recording);
}

// The two totals stay as they are during setup, while pointsQuality and pointsSkill count what is
// still unspent. They start out equal to the totals, which fits counters that are all 0.
void VideoProduction::loadPools() {
  pointsToDistribute = ctx_.store.getInt(keys::Points);
  skillPointsToDistribute = ctx_.store.getInt(keys::SkillPoints);
  pointsQuality = pointsToDistribute;
  pointsSkill = skillPointsToDistribute;
}

void VideoProduction::restore() {
  PrefStore& p = ctx_.store;
  // The amount is stored as a float and is a whole number in memory.
  sponsoredToVideo = truncToInt(p.getFloat(keys::SponsoredToVideo));
  for (const auto& [key, field] : kFrozen) this->*field = p.getInt(key);
  NameVideo = p.getString(keys::NameVideo);
  selectedGame = p.getInt(keys::GameSelected);
  selectedAD = p.getInt(keys::ADSelected);
}

// The pools refill from the totals in memory, not from the store, so points earned by the last
// video must be added to the totals before this call. The name, game and advertiser are left as
// they were.
void VideoProduction::clearForNextVideo() {
  cameraPoints = montagePoints = voicePoints = qualityPoints = BackgroundPoints = MusicPoints = 0;
  HumorPoints = CreativityPoints = LampPoints = 0;
  sponsoredToVideo = 0;
  pointsSkill = skillPointsToDistribute;
  pointsQuality = pointsToDistribute;
}

// --- setup ---

void VideoProduction::RefreshStreamEntryLock() {
  // Read from the store at each call: 999 followers keep the entry locked, 1000 open it.
  const bool open = ctx_.store.getFloat(keys::Followers) >= 1000;
  setShown(hub.streamLock, !open);
  if (hub.streamEntry != nullptr && hub.streamEntry->button)
    hub.streamEntry->button->interactable = open;
  // The lock carries its own caption: the entry's, drawn with the texts above the
  // lock's panel, would show through it grey.
  if (hub.streamEntry != nullptr && hub.streamEntry->childCount() > 0)
    setShown(&hub.streamEntry->child(0), open);
}

// The type is asked first, because a type without a game has no entry to look up among the games.
// shownName follows the same rule, so picture and name agree.
std::string VideoProduction::shownPicture(int game, int type) const {
  if (video::showsItsType(game, type)) return video::typePicture(type);
  return gamePicture(tables_.gamesShops, game, nonePicked);
}

std::string VideoProduction::shownName(int game, int type) const {
  if (video::showsItsType(game, type))
    return lang_.text(familyKey(textkeys::kDropdown, static_cast<std::size_t>(type)));
  return gameName(tables_.gamesShops, game);
}

void VideoProduction::OpenVideoSetup() {
  RefreshPointLabels();
  // Without a chosen game the nothing-picked picture wins, whatever the type.
  setSprite(setup.gamePicture,
            selectedGame == 100 ? nonePicked : shownPicture(selectedGame, index));
  const auto& ads = tables_.adTypes;
  // Any number outside the table counts as no advertiser, which also keeps the lookup below within
  // range.
  const bool noAdvertiser = selectedAD < 0 || selectedAD >= static_cast<int>(ads.size());
  setSprite(setup.advertiserPicture,
            noAdvertiser ? nonePicked : ads[static_cast<std::size_t>(selectedAD)].adIMG);
  // The name entry starts empty each time: a video is named when it is created.
  if (ViewObject* name = setup.nameLabel) {
    // Both the label and the input behind it are emptied: readyToRecord looks at the label, while
    // takeName reads the input.
    setText(name, "");
    if (ViewObject* input = name->parent(); input != nullptr && input->input)
      input->input->text.clear();
  }
  // A stored partner number of 100 means no program is joined and picks note 0; any other number
  // picks note 1.
  setText(setup.partnerNote,
          notificationsCreateVideo[ctx_.store.getInt(keys::PartnersInt) == 100 ? 0 : 1]);
}

// A button is known by its own name and its row by the parent's name, so renaming either in the
// scene breaks the match. An unknown row leaves the counter null and the promotion false, and the
// press then changes nothing.
VideoProduction::Step VideoProduction::stepOf(const ViewObject& pressed) {
  const ViewObject* rowObject = pressed.parent();
  const std::string rowName = rowObject != nullptr ? rowObject->name : std::string();
  // The counter a row's name stands for, and whether it spends skill points.
  const std::pair<const char*, std::pair<int VideoProduction::*, bool>> rows[] = {
      {"Camera", {&VideoProduction::cameraPoints, false}},
      {"Montage", {&VideoProduction::montagePoints, false}},
      {"Voice", {&VideoProduction::voicePoints, false}},
      {"Quality", {&VideoProduction::qualityPoints, false}},
      {"Background", {&VideoProduction::BackgroundPoints, false}},
      {"Music", {&VideoProduction::MusicPoints, false}},
      {"Humor", {&VideoProduction::HumorPoints, true}},
      {"Creativity", {&VideoProduction::CreativityPoints, true}},
      {"Lamp", {&VideoProduction::LampPoints, true}},
  };
  Step step;
  step.plus = pressed.name == "Plus";
  step.minus = pressed.name == "Minus";
  for (const auto& [name, row] : rows) {
    if (rowName != name) continue;
    // Pointers to members, not values: the function stays static, and the caller applies them to
    // its own object with `this->*`.
    step.counter = row.first;
    step.pool = row.second ? &VideoProduction::pointsSkill : &VideoProduction::pointsQuality;
  }
  step.promotion = rowName == "Sponsored";
  return step;
}

// Changes nothing, so it can be asked ahead of a press; QualityPointsDistribution uses the same
// answer to act.
bool VideoProduction::StepTaken(const ViewObject& pressed) const {
  const Step step = stepOf(pressed);
  if (step.counter != nullptr && step.plus) return this->*step.pool >= 1;
  if (step.counter != nullptr && step.minus) {
    // Minus goes by the count on screen rather than the counter, so the labels must be up to date.
    // The parent is present here, since a counter is found only through the row's name.
    const std::string* shown = countShown(*pressed.parent());
    return shown == nullptr || *shown != "0";
  }
  if (step.promotion && step.plus) {
    // One more unit only while the money covers it whole: the promotion is
    // taken from the money when recording starts, and must never leave it below 0.
    const float money = ctx_.store.getFloat(keys::Money);
    // With 5.5 money, a promotion of 4 may step to 5 (5.5 >= 5), but 5 may not step to 6.
    return money >= static_cast<float>(sponsoredToVideo) + 1.0F &&
           sponsoredToVideo < kMaxSponsorship;
  }
  // Reached by promotion minus and by every press that matches nothing, which gives false.
  return step.promotion && step.minus && sponsoredToVideo > 0;
}

void VideoProduction::QualityPointsDistribution(ViewObject& pressed) {
  ctx_.effects.PlaySound(0);
  const Step step = stepOf(pressed);
  // Asked before anything is changed, because the answer depends on the pool, the amount and the
  // label that the step alters.
  const bool taken = StepTaken(pressed);
  if (step.counter != nullptr && (step.plus || step.minus)) {
    if (taken) {
      // Counter and pool move in opposite directions, so their sum stays the same: a pool of 3 and
      // a camera count of 2 become 2 and 3 on plus.
      this->*step.counter += step.plus ? 1 : -1;
      this->*step.pool += step.plus ? -1 : 1;
    } else if (step.plus) {
      // Only a refused plus is explained to the player; a refused minus stays silent.
      ctx_.effects.Notification(3);
    }
  } else if (step.promotion && (step.plus || step.minus)) {
    if (taken) {
      sponsoredToVideo += step.plus ? 1 : -1;
    } else if (step.plus) {
      ctx_.effects.Notification(5);
    }
  }
  // Runs for refused presses too, and renews the shown counts that the next minus is judged by.
  RefreshPointLabels();
}

void VideoProduction::RefreshPointLabels() {
  setText(setup.skillPointsLeft, std::to_string(pointsSkill) + " <sprite=0>");
  setText(setup.qualityPointsLeft, std::to_string(pointsQuality) + " <sprite=0>");
  // The order here must match the order of the labels in `setup.skillCounts`, as must the quality
  // list below with its own labels.
  const std::array<int, 3> skill = {HumorPoints, CreativityPoints, LampPoints};
  for (std::size_t i = 0; i < skill.size(); ++i)
    setText(setup.skillCounts[i], std::to_string(skill[i]));
  const std::array<int, 6> quality = {cameraPoints,  montagePoints,    voicePoints,
                                      qualityPoints, BackgroundPoints, MusicPoints};
  for (std::size_t i = 0; i < quality.size(); ++i)
    setText(setup.qualityCounts[i], std::to_string(quality[i]));
  setText(setup.sponsorshipInput, std::to_string(sponsoredToVideo));
}

void VideoProduction::SponsoredVideo(ViewObject& input) {
  if (!input.input) return;
  const auto typed = parseInt(input.input->text);
  if (!typed) return;  // not a whole number: nothing changes
  const float money = ctx_.store.getFloat(keys::Money);
  // Zero and negative amounts both mean no promotion.
  if (*typed < 1) {
    sponsoredToVideo = 0;
  } else if (money < static_cast<float>(*typed)) {
    // With 120.75 money, a typed 500 becomes 120.
    sponsoredToVideo = truncToInt(money);  // truncated, so never more than the money
  } else {
    sponsoredToVideo = *typed;
  }
  // Writes the accepted amount back, so the field shows the corrected number instead of what was
  // typed.
  setText(setup.sponsorshipInput, std::to_string(sponsoredToVideo));
}

// --- recording ---

bool VideoProduction::readyToRecord() {
  const std::string* shownName =
      setup.nameLabel != nullptr ? setup.nameLabel->readableText() : nullptr;
  // The first failing check decides the popup: with a game and a name but 2 quality points and 1
  // skill point unspent, only 8 is shown. Both pools must be spent completely before recording.
  const int refusal = selectedGame == 100                          ? 6
                      : shownName == nullptr || shownName->empty() ? 7
                      : pointsQuality != 0                         ? 8
                      : pointsSkill != 0                           ? 9
                                                                   : 0;
  if (refusal != 0) ctx_.effects.Notification(refusal);
  return refusal == 0;
}

// Call it after readyToRecord has given true, since the name label is used here without a null
// check. The input's own text is preferred; the label's text serves only where no input exists.
void VideoProduction::takeName() {
  const std::string* shownName = setup.nameLabel->readableText();
  ViewObject* nameInput = setup.nameLabel->parent();
  NameVideo = nameInput != nullptr && nameInput->input ? nameInput->input->text : *shownName;
}

void VideoProduction::startRecording() {
  PrefStore& p = ctx_.store;
  // The promotion is paid once, at the start, and the amount is stored beside it for the results.
  p.setFloat(keys::Money, p.getFloat(keys::Money) - static_cast<float>(sponsoredToVideo));
  p.setFloat(keys::SponsoredToVideo, static_cast<float>(sponsoredToVideo));
  for (const auto& [key, field] : kFrozen) p.setInt(key, this->*field);
  // takeName must have run by now, or the previous name is frozen with the new video.
  p.setString(keys::NameVideo, NameVideo);
  p.setInt(keys::GameSelected, selectedGame);
  p.setInt(keys::ADSelected, selectedAD);
  // The stored phase is 1 while recording and 2 while rendering; PhaseChange and ReopenRecording
  // go by it.
  p.setInt(keys::VideoRecording, 1);
  // Better hardware records faster; the time may come out at 0 or below.
  int time = drawInt(ctx_.random, 30, 89);
  // Each level of the three shop items takes off 2: levels 2, 1 and 3 turn a draw of 50 into 38.
  time -= 2 * (p.getInt(keys::shopLevel(0)) + p.getInt(keys::shopLevel(2)) +
               p.getInt(keys::shopLevel(3)));
  p.setFloat(keys::TimeRecording, static_cast<float>(time));
  setShown(setup.panel, false);
  if (recording.gamePicture != nullptr)
    ctx_.effects.start(Effects::EnableComponentAnimation(*recording.gamePicture, 0.2F));
  RecordingPanel("OffResults");
  ctx_.effects.PlaySound(0);
}

// Switches between the two looks, in production and finished; any other string leaves the panel
// alone.
void VideoProduction::RecordingPanel(const std::string& type) {
  if (type == "OffResults") {
    setText(recording.phase, lang_.text(std::string(textkeys::kRecordingVideo)));
    if (AnimationPlayer* a = animationOf(recording.renderBar)) a->enabled = true;
    if (AnimationPlayer* a = animationOf(recording.recordBar)) a->enabled = true;
    setShown(recording.resultsButton, false);
    setShown(recording.inProduction, true);
  } else if (type == "OnResults") {
    if (AnimationPlayer* a = animationOf(recording.renderBar)) a->enabled = false;
    for (ViewObject* bar : {recording.renderBar, recording.recordBar}) {
      // The fill is a share from 0 to 1, so both bars stand full.
      if (bar != nullptr && bar->image) bar->image->fillAmount = 1;
    }
    if (AnimationPlayer* a = animationOf(recording.recordBar)) a->enabled = false;
    setShown(recording.resultsButton, true);
    setShown(recording.inProduction, false);
    // Nothing is left to skip, and the skip button sits where the results button appears.
    setShown(recording.skipButton, false);
  }
}

void VideoProduction::OpenRecordingPanel() {
  setText(recording.gameName, shownName(selectedGame, index));
  setSprite(recording.gamePicture, shownPicture(selectedGame, index));
  // The button appears only if an interstitial is loaded at this moment; an ad that arrives later
  // does not bring it up until the panel is opened again.
  setShown(recording.skipButton, ads_.isLoadedFor(AdKind::Interstitial, "SkipTime"));
}

// Rebuilds the panel from the stored phase. It starts with the look of a video in production and
// then adjusts it for rendering.
void VideoProduction::ReopenRecording(ViewObject* settingsElement9) {
  PrefStore& p = ctx_.store;
  if (selectedGame == 100) {
    // The type was changed to the game type while the video was in production.
    selectedGame = GameContent::kStandInGame;
    // Stored as well as set, so the next restore finds a real game number instead of 100.
    p.setInt(keys::GameSelected, selectedGame);
  }
  RecordingPanel("OffResults");
  setShown(recording.panel, true);
  if (recording.gamePicture != nullptr)
    ctx_.effects.start(Effects::EnableComponentAnimation(*recording.gamePicture, 0.2F));
  setText(recording.gameName, shownName(selectedGame, index));
  setSprite(recording.gamePicture, shownPicture(selectedGame, index));
  const int phase = p.getInt(keys::VideoRecording);
  // Must come after RecordingPanel, which writes the recording caption into the same label.
  if (phase == 2) setText(recording.phase, lang_.text(std::string(textkeys::kRenderingVideo)));
  if (phase == 2 && p.getFloat(keys::TimeRecording) <= 0) setShown(settingsElement9, false);
  setShown(recording.skipButton, ads_.isLoadedFor(AdKind::Interstitial, "SkipTime"));
}

// Moves one phase per call, even if the new time is already at zero or below: the next call then
// finishes the video.
bool VideoProduction::PhaseChange(ViewObject& label) {
  PrefStore& p = ctx_.store;
  const int phase = p.getInt(keys::VideoRecording);
  if (phase == 1) {
    // Rendering begins; a fast processor can bring it to zero or below.
    int rendering = drawInt(ctx_.random, 40, 79);
    // Each level takes off 5: a draw of 60 at level 3 gives 45, and a draw of 40 at level 8 gives
    // 0.
    rendering -= 5 * p.getInt(keys::shopLevel(0));
    p.setFloat(keys::TimeRecording, static_cast<float>(rendering));
    if (recording.phase != nullptr && recording.phase->text)
      recording.phase->text->text = lang_.text(std::string(textkeys::kRenderingVideo));
    p.setInt(keys::VideoRecording, 2);
    return false;
  }
  // With no video in production there is nothing to finish, and the label is left alone.
  if (phase != 2) return false;
  // The stored phase stays at 2, so calling again gives true again.
  if (label.text) label.text->text = lang_.text(std::string(textkeys::kVideoFinished));
  return true;
}

// An option's position is the type number, and shownName looks up the same family by that number.
void VideoProduction::fillTypeChoice(const LanguagesManager& texts) {
  if (setup.typeChoice != nullptr && setup.typeChoice->dropdown)
    fillFamily(texts, setup.typeChoice->dropdown->options, textkeys::kDropdown);
}

// Only the two texts change here; the note on the panel follows when OpenVideoSetup next runs.
void VideoProduction::fillPartnerNotes(const LanguagesManager& texts) {
  notificationsCreateVideo[0] = texts.text(std::string(textkeys::kNoPartnerProgram));
  notificationsCreateVideo[1] = texts.text(std::string(textkeys::kPartnerProgram));
}

}  // namespace kv
