// SPDX-License-Identifier: MIT
// The settings panel's "Export save" and "Import save": the host does the work and
// the panel's status line tells the player where the file went, or why not.
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "onboarding/SettingsMenu.h"
#include "services/SaveFiles.h"

namespace kv {

namespace {

std::string answerText(const LanguagesManager& texts, const SaveFiles::Answer& a) {
  using Kind = SaveFiles::Answer::Kind;
  std::string_view key = textkeys::kSaveFailed;
  switch (a.kind) {
    case Kind::Exported:
      key = textkeys::kSaveExported;
      break;
    case Kind::Importing:
      key = textkeys::kSaveImporting;
      break;
    case Kind::Choosing:
      key = textkeys::kSaveChoosing;
      break;
    case Kind::Cancelled:
      key = textkeys::kSaveCancelled;
      break;
    case Kind::NotFound:
      key = textkeys::kSaveNotFound;
      break;
    case Kind::Failed:
      break;
  }
  std::string text = texts.text(std::string(key));
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a.detail);
  return text;
}

void show(ViewObject* status, const LanguagesManager& texts, const SaveFiles::Answer& a) {
  if (status != nullptr && status->text) status->text->text = answerText(texts, a);
}

SaveFiles::Answer noHost() {
  return {SaveFiles::Answer::Kind::Failed, "this build cannot move saves"};
}

}  // namespace

// An answer that comes later (from the desktop's file dialog) is shown only
// while this panel's scene is still there.
SaveFiles::Later SettingsMenu::answerLater() {
  return [alive = std::weak_ptr<bool>(alive_), this](const SaveFiles::Answer& a) {
    if (alive.lock()) show(refs.SaveStatus, texts_, a);
  };
}

void SettingsMenu::ExportSave() {
  show(refs.SaveStatus, texts_,
       saveFiles != nullptr ? saveFiles->exportSave(answerLater()) : noHost());
}

void SettingsMenu::ImportSave() {
  show(refs.SaveStatus, texts_,
       saveFiles != nullptr ? saveFiles->importSave(answerLater()) : noHost());
}

}  // namespace kv
