// SPDX-License-Identifier: MIT
// LanguageSelection: the language the player reads. It owns the selection
// panel (the language table, the row picked, the panel's references), hands the
// applied language's code to the text table, and tells every feature that shows
// texts to fill its own once a language is to be shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/FeatureContext.h"
#include "platform/TimedTask.h"
#include "platform/ViewObject.h"

namespace kv {

class LanguagesController;
class LanguagesManager;

// One language of the selection panel; its position in the table is the language index.
struct LanguagesManagement {
  std::string languageCode;
  ViewObject* panelOfLanguage = nullptr;  // the row; its child 0 is the check mark
};

// Filled by the panel's builder (scenes/LanguagePanel.cpp) and the labels'
// (scenes/Translations.cpp).
struct LanguageSelectionRefs {
  ViewObject* SelectLanguagePanel = nullptr;
  ViewObject* LanguageContent = nullptr;    // the rows, in language index order
  ViewObject* LanguagePickFirst = nullptr;  // "tap a language first", shown on an empty Apply
  LanguagesController* languagesController = nullptr;  // the labels registered for translation
};

class LanguageSelection {
 public:
  static constexpr int kNothingPicked = 999;
  // Fills what one feature shows from the text table of the language to be shown.
  using Listener = std::function<void(const LanguagesManager& texts)>;

  LanguageSelection(FeatureContext& context, LanguagesManager& texts)
      : ctx_(context), texts_(texts) {}
  LanguageSelection(const LanguageSelection&) = delete;
  LanguageSelection& operator=(const LanguageSelection&) = delete;
  LanguageSelection(LanguageSelection&&) = delete;
  LanguageSelection& operator=(LanguageSelection&&) = delete;

  // Listeners run in the order they subscribed, at every start and after a change.
  void subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }
  // The pass that puts the table's texts where the game shows them: every listener.
  void LoadingLanguageTextsToGame();
  // Sets every label registered for translation from the table, in registration order.
  void ApplyRegisteredLabels();

  void StartLanguageStep();  // first start: the panel; otherwise the stored row is the pick
  void SelectLanguageOfGame(ViewObject& row);
  void ApplyLanguage();
  void CallSelectLanguage();
  // Waits `delay`, then runs the pass when `name` is "LoadLanguages"; any other name does nothing.
  TimedTask Do(float delay, const std::string& name);

  std::vector<LanguagesManagement> languagesManagement;
  int lastpick = kNothingPicked;  // the row picked in the panel
  LanguageSelectionRefs refs;

 private:
  // The pass, one second after a language is applied (the labels show the old one till then).
  TimedTask textsAfterChange(float delay);

  FeatureContext& ctx_;
  LanguagesManager& texts_;
  std::vector<Listener> listeners_;
};

}  // namespace kv
