// The settings panel's "Export save" and "Import save": the host does the work and
// the panel's status line tells the player where the file went, or why not.
#include "controller/Controller.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "services/SaveFiles.h"

namespace kv {

namespace {

std::string answerText(Controller& c, const SaveFiles::Answer& a) {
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
  std::string text = c.languagesManager().text(std::string(key));
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a.detail);
  return text;
}

void show(Controller& c, const SaveFiles::Answer& a) {
  if (c.SaveStatus != nullptr && c.SaveStatus->text) c.SaveStatus->text->text = answerText(c, a);
}

SaveFiles::Answer noHost() {
  return {SaveFiles::Answer::Kind::Failed, "this build cannot move saves"};
}

}  // namespace

void Controller::ExportSave() {
  auto later = whileAlive([this](const SaveFiles::Answer& a) { show(*this, a); });
  show(*this, saveFiles != nullptr ? saveFiles->exportSave(later) : noHost());
}

void Controller::ImportSave() {
  auto later = whileAlive([this](const SaveFiles::Answer& a) { show(*this, a); });
  show(*this, saveFiles != nullptr ? saveFiles->importSave(later) : noHost());
}

}  // namespace kv
