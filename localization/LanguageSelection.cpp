// SPDX-License-Identifier: MIT
// Choosing the language: the first-start step, the selection panel (pick a
// row, apply it, open the panel again) and the pass that has every feature fill
// its texts.
#include "localization/LanguageSelection.h"

#include "core/StoreKeys.h"
#include "localization/LanguagesController.h"
#include "localization/LanguagesManager.h"
#include "localization/SystemLanguage.h"
#include "localization/TextTranslator.h"
#include "platform/NumberFormat.h"

namespace kv {

namespace {

// A stored or picked language index can come from an old or edited store: only
// an index of the language table names a language.
bool isLanguageIndex(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

ViewObject* checkMark(ViewObject* row) {
  if (row == nullptr || row->childCount() == 0) return nullptr;
  return &row->child(0);
}

}  // namespace

void LanguageSelection::LoadingLanguageTextsToGame() {
  for (const Listener& fill : listeners_) fill(texts_);
}

void LanguageSelection::ApplyRegisteredLabels() {
  LanguagesController* labels = refs.languagesController;
  if (labels == nullptr) return;
  Scene* scene = ctx_.runtime.scene();
  LanguagesController* front =
      scene != nullptr ? LanguagesController::ofTranslationObject(*scene) : nullptr;
  for (ViewObject* label : labels->TextToTranslate) {
    TextTranslator* translator = labels->translatorOf(*label);
    if (translator == nullptr) continue;
    translator->languagesController = front;
    translator->ApplyTranslation();
  }
}

void LanguageSelection::StartLanguageStep() {
  if (ctx_.store.hasKey(keys::SelectedLanguage)) {
    lastpick = ctx_.store.getInt(keys::SelectedLanguage);
  } else if (refs.SelectLanguagePanel != nullptr) {
    // First start: the player chooses a language before anything else; the
    // system's own language is offered ready marked, and still needs Apply.
    refs.SelectLanguagePanel->setActive(true);
    std::vector<std::string> codes;
    for (const auto& l : languagesManagement) codes.push_back(l.languageCode);
    const int system = languageOfLocale(systemLocale(), codes);
    if (system >= 0) {
      ViewObject* row = languagesManagement[static_cast<std::size_t>(system)].panelOfLanguage;
      if (row != nullptr) SelectLanguageOfGame(*row);
    }
  }
}

void LanguageSelection::SelectLanguageOfGame(ViewObject& row) {
  const auto picked = parseInt(row.name);
  if (!picked) return;  // not a language row
  if (lastpick != kNothingPicked && isLanguageIndex(lastpick, languagesManagement.size())) {
    if (ViewObject* mark =
            checkMark(languagesManagement[static_cast<std::size_t>(lastpick)].panelOfLanguage)) {
      mark->setActive(false);
    }
  }
  lastpick = *picked;
  if (refs.LanguagePickFirst != nullptr) refs.LanguagePickFirst->setActive(false);
  if (ViewObject* mark = checkMark(&row)) mark->setActive(true);
}

void LanguageSelection::ApplyLanguage() {
  // Until a row is picked there is no language to apply (storing 999 would name
  // none): the panel says so instead of ignoring the tap.
  if (!isLanguageIndex(lastpick, languagesManagement.size())) {
    if (refs.LanguagePickFirst != nullptr) refs.LanguagePickFirst->setActive(true);
    return;
  }
  if (refs.LanguagePickFirst != nullptr) refs.LanguagePickFirst->setActive(false);
  PrefStore& p = ctx_.store;
  p.setInt(keys::SelectedLanguage, lastpick);
  if (refs.SelectLanguagePanel != nullptr) refs.SelectLanguagePanel->setActive(false);
  const std::string& code = languagesManagement[static_cast<std::size_t>(lastpick)].languageCode;
  p.setString(keys::SelectedLanguage_, code);
  // A file that stops loading (a repeated key) ends the change here: the texts
  // already on screen are not replaced by a half table.
  if (!texts_.LoadLanguage(code)) return;
  ctx_.runtime.start(textsAfterChange(1.0F));
}

void LanguageSelection::CallSelectLanguage() {
  if (refs.SelectLanguagePanel != nullptr) refs.SelectLanguagePanel->setActive(true);
  const int applied = ctx_.store.getInt(keys::SelectedLanguage);
  ViewObject* rows = refs.LanguageContent;
  if (rows == nullptr || !isLanguageIndex(applied, rows->childCount())) return;
  if (ViewObject* mark = checkMark(&rows->child(static_cast<std::size_t>(applied))))
    mark->setActive(true);
}

TimedTask LanguageSelection::Do(float delay, const std::string& name) {
  if (name == "LoadLanguages") return textsAfterChange(delay);
  return TimedTask{delay, [] {}, "Do " + name};
}

TimedTask LanguageSelection::textsAfterChange(float delay) {
  return TimedTask{delay, [this] { LoadingLanguageTextsToGame(); }, "Do LoadLanguages"};
}

}  // namespace kv
