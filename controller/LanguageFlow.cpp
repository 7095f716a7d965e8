// SPDX-License-Identifier: MIT
// The features that show texts, subscribed to the language at set-up. Each
// listener fills one feature's lists from the text table, in the order the
// language pass has always run: the tips, the registered labels, the comments,
// the stream's lines, the tutorial, the skill names, the popup texts, the
// newspaper, the video set-up's and the stream's type choices and notes, the job names.
#include <string_view>

#include "controller/Controller.h"
#include "economy/JobController.h"
#include "localization/LanguagesManager.h"
#include "localization/TextFamilies.h"
#include "localization/TextKeys.h"
#include "video/SelectTypeVideo.h"

namespace kv {

namespace {

namespace k = textkeys;

std::string text(const LanguagesManager& texts, std::string_view key) {
  return texts.text(std::string(key));
}

void fillComments(Controller& c, const LanguagesManager& texts) {
  auto& variants = c.commentsTypes.commentsVariables;
  for (std::size_t q = 0; q < variants.size() && q < k::kQualityPrefixes.size(); ++q) {
    const std::string prefix(k::kQualityPrefixes[q]);
    fillFamily(texts, variants[q].commentsNegative, prefix + std::string(k::kNegative));
    fillFamily(texts, variants[q].commentsPositive, prefix + std::string(k::kPositive));
  }
  fillFamily(texts, c.commentsTypes.basicallyComments, k::kComment);
}

void fillStreamLines(Controller& c, const LanguagesManager& texts) {
  if (c.streamController == nullptr) return;
  fillFamily(texts, c.liveStream().chatTexts, k::kChat);
  fillFamily(texts, c.liveStream().DonateTexts, k::kDonation);
}

void fillSkillNames(Controller& c, const LanguagesManager& texts) {
  // Skill k is named after the category it gains experience from (skill index =
  // category - 6): 0 Humor, 1 Creativity, 2 Lamp.
  const std::string_view names[] = {k::kHumor, k::kCreativity, k::kLamp};
  for (std::size_t s = 0; s < c.skills.size() && s < std::size(names); ++s)
    c.skills[s].NameSkill = text(texts, names[s]);
}

void fillPopupTexts(Controller& c, const LanguagesManager& texts) {
  fillFamily(texts, c.Notifications, k::kNotification);
}

void fillVideoSetup(Controller& c, const LanguagesManager& texts) {
  // The type choice first, then the stream's, then the partner notes, as always.
  c.production().fillTypeChoice(texts);
  if (c.selectTypeVideo != nullptr) c.selectTypeVideo->NameStreamTypes(texts);
  c.production().fillPartnerNotes(texts);
}

void fillJobNames(Controller& c, const LanguagesManager& texts) {
  if (c.jobController == nullptr) return;
  const std::string_view names[] = {k::kJobConstruction, k::kJobWaiter, k::kJobDelivery};
  auto& jobs = c.jobController->jobsVariants;
  for (std::size_t j = 0; j < jobs.size() && j < std::size(names); ++j)
    jobs[j].nameJob = text(texts, names[j]);
}

}  // namespace

void Controller::subscribeToLanguage() {
  LanguageSelection& l = language_;
  l.subscribe([this](const LanguagesManager& t) { results_.fillTips(t); });
  l.subscribe([this](const LanguagesManager&) { language_.ApplyRegisteredLabels(); });
  l.subscribe([this](const LanguagesManager& t) { fillComments(*this, t); });
  l.subscribe([this](const LanguagesManager& t) { fillStreamLines(*this, t); });
  l.subscribe([this](const LanguagesManager& t) { tutorial_.fillTexts(t); });
  l.subscribe([this](const LanguagesManager& t) { fillSkillNames(*this, t); });
  l.subscribe([this](const LanguagesManager& t) { fillPopupTexts(*this, t); });
  l.subscribe([this](const LanguagesManager& t) { newspaper_.fillTexts(t); });
  l.subscribe([this](const LanguagesManager& t) { fillVideoSetup(*this, t); });
  l.subscribe([this](const LanguagesManager& t) { fillJobNames(*this, t); });
}

}  // namespace kv
