// The language operations of the controller: the pass that copies texts from the
// text table into the content lists and labels, the first-start language step,
// and the selection panel (pick a row, apply it, open the panel again).
#include <string_view>

#include "controller/Controller.h"
#include "economy/JobController.h"
#include "localization/LanguagesController.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "localization/TextTranslator.h"
#include "platform/NumberFormat.h"
#include "stream/StreamController.h"

namespace kv {

namespace {

constexpr int kNothingPicked = 999;

std::string familyKey(std::string_view prefix, std::size_t index) {
  return std::string(prefix) + std::to_string(index);
}

// Every element of `list` from the family `prefix`, element i from prefix + i.
void fillFamily(const LanguagesManager& lang, std::vector<std::string>& list,
                std::string_view prefix) {
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = lang.text(familyKey(prefix, i));
}

// A stored or picked language index can come from an old or edited store: only
// an index of the language table names a language.
bool isLanguageIndex(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

ViewObject* checkMark(ViewObject* row) {
  if (row == nullptr || row->childCount() == 0) return nullptr;
  return &row->child(0);
}

void applyRegisteredLabels(Controller& c) {
  if (c.languagesController == nullptr) return;
  Scene* scene = c.runtime().scene();
  LanguagesController* front =
      scene != nullptr ? LanguagesController::ofTranslationObject(*scene) : nullptr;
  for (ViewObject* label : c.languagesController->TextToTranslate) {
    TextTranslator* translator = c.languagesController->translatorOf(*label);
    if (translator == nullptr) continue;
    translator->languagesController = front;
    translator->ApplyTranslation();
  }
}

}  // namespace

void Controller::LoadingLanguageTextsToGame() {
  namespace k = textkeys;
  const LanguagesManager& lang = lang_;
  auto text = [&lang](std::string_view key) { return lang.text(std::string(key)); };

  fillFamily(lang, Tips, k::kTip);
  applyRegisteredLabels(*this);
  for (std::size_t q = 0;
       q < commentsTypes.commentsVariables.size() && q < k::kQualityPrefixes.size(); ++q) {
    CommentsVariables& v = commentsTypes.commentsVariables[q];
    const std::string prefix(k::kQualityPrefixes[q]);
    fillFamily(lang, v.commentsNegative, prefix + std::string(k::kNegative));
    fillFamily(lang, v.commentsPositive, prefix + std::string(k::kPositive));
  }
  fillFamily(lang, commentsTypes.basicallyComments, k::kComment);
  if (streamController != nullptr) {
    fillFamily(lang, streamController->chatTexts, k::kChat);
    fillFamily(lang, streamController->DonateTexts, k::kDonation);
  }
  for (std::size_t i = 0; i < TutorialTexts_.size(); ++i)
    TutorialTexts_[i].Dialog = lang.text(familyKey(k::kTutorial, i));
  // Skill k is named after the category it gains experience from (skill index =
  // category - 6): 0 Humor, 1 Creativity, 2 Lamp.
  const std::string_view skillNames[] = {k::kHumor, k::kCreativity, k::kLamp};
  for (std::size_t s = 0; s < skills.size() && s < std::size(skillNames); ++s)
    skills[s].NameSkill = text(skillNames[s]);
  fillFamily(lang, Notifications, k::kNotification);
  if (newsStruct.divs_.size() > 2 && !newsStruct.divs_[2].info.empty()) {
    newsStruct.divs_[2].info[0] = text(k::kSkillToBoost);
  }
  if (Dropdown != nullptr && Dropdown->dropdown) {
    std::vector<std::string>& options = Dropdown->dropdown->options;
    fillFamily(lang, options, k::kDropdown);
  }
  notificationsCreateVideo[0] = text(k::kNoPartnerProgram);
  notificationsCreateVideo[1] = text(k::kPartnerProgram);
  if (jobController != nullptr) {
    const std::string_view jobNames[] = {k::kJobConstruction, k::kJobWaiter, k::kJobDelivery};
    auto& jobs = jobController->jobsVariants;
    for (std::size_t j = 0; j < jobs.size() && j < std::size(jobNames); ++j)
      jobs[j].nameJob = text(jobNames[j]);
  }
}

void Controller::StartLanguageStep() {
  PrefStore& p = prefs();
  if (p.hasKey("SelectedLanguage")) {
    lastpick = p.getInt("SelectedLanguage");
  } else if (SelectLanguagePanel != nullptr) {
    // First start: the player chooses a language before anything else.
    SelectLanguagePanel->setActive(true);
  }
}

void Controller::SelectLanguageOfGame(ViewObject& row) {
  const auto picked = parseInt(row.name);
  if (!picked) return;  // not a language row
  if (lastpick != kNothingPicked && isLanguageIndex(lastpick, languagesManagement.size())) {
    if (ViewObject* mark =
            checkMark(languagesManagement[static_cast<std::size_t>(lastpick)].panelOfLanguage)) {
      mark->setActive(false);
    }
  }
  lastpick = *picked;
  if (ViewObject* mark = checkMark(&row)) mark->setActive(true);
}

void Controller::ApplyLanguage() {
  // Until a row is picked there is no language to apply; storing 999 would name none.
  if (!isLanguageIndex(lastpick, languagesManagement.size())) return;
  PrefStore& p = prefs();
  p.setInt("SelectedLanguage", lastpick);
  if (SelectLanguagePanel != nullptr) SelectLanguagePanel->setActive(false);
  p.setString("SelectedLanguage_",
              languagesManagement[static_cast<std::size_t>(lastpick)].languageCode);
  // A file that stops loading (a repeated key) ends the change here: the texts
  // already on screen are not replaced by a half table.
  if (!lang_.TextToDownload()) return;
  rt_.start(Do(1.0F, "LoadLanguages"));
}

void Controller::CallSelectLanguage() {
  if (SelectLanguagePanel != nullptr) SelectLanguagePanel->setActive(true);
  const int applied = prefs().getInt("SelectedLanguage");
  if (LanguageContent == nullptr || !isLanguageIndex(applied, LanguageContent->childCount()))
    return;
  if (ViewObject* mark = checkMark(&LanguageContent->child(static_cast<std::size_t>(applied))))
    mark->setActive(true);
}

TimedTask Controller::Do(float delay, std::string name) {
  std::string label = "Do " + name;
  return TimedTask{delay,
                   [this, name = std::move(name)] {
                     if (name == "LoadLanguages") LoadingLanguageTextsToGame();
                   },
                   std::move(label)};
}

}  // namespace kv
