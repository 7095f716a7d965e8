// SPDX-License-Identifier: MIT
// The settings panel's "Export save" and "Import save": the host does the work and
// the panel's status line tells the player where the file went, or why not.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "onboarding/SettingsMenu.h"
#include "platform/NumberFormat.h"
#include "services/SaveFiles.h"

namespace kv {

namespace {

// `text` with {0}, {1}... replaced by `values` in order.
std::string filled(std::string text, std::initializer_list<std::string> values) {
  std::size_t i = 0;
  for (const std::string& v : values) {
    const std::string mark = "{" + std::to_string(i++) + "}";
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), v);
  }
  return text;
}

// A folder as a player reads it: the home folder as "~".
std::string readableFolder(const std::filesystem::path& folder) {
  std::string shown = folder.string();
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return shown;
  const std::string h = std::filesystem::path(home).lexically_normal().string();
  if (shown == h) return "~";
  if (shown.starts_with(h + "/")) return "~" + shown.substr(h.size());
  return shown;
}

std::string count(double n) {
  return formatGeneral(static_cast<std::int64_t>(n));
}

std::string answerText(const LanguagesManager& texts, const SaveFiles::Answer& a) {
  using Kind = SaveFiles::Answer::Kind;
  std::string_view key = textkeys::kSaveFailed;
  switch (a.kind) {
    case Kind::Exported: {
      // The file's name and its folder, rather than one long path.
      const std::filesystem::path file(a.detail);
      return filled(texts.text(std::string(textkeys::kSaveExported)),
                    {file.filename().string(), readableFolder(file.parent_path())});
    }
    case Kind::Confirming:
      return filled(texts.text(std::string(textkeys::kSaveConfirm)),
                    {a.current.channel, std::to_string(a.current.level), a.incoming.channel,
                     std::to_string(a.incoming.level), count(a.incoming.followers)});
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

void setText(ViewObject* o, const std::string& text) {
  if (o != nullptr && o->text) o->text->text = text;
}

void setShown(ViewObject* o, bool shown) {
  if (o != nullptr) o->setActive(shown);
}

SaveFiles::Answer noHost() {
  return {SaveFiles::Answer::Kind::Failed, "this build cannot move saves"};
}

}  // namespace

// An answer that comes later (from the desktop's file dialog) is shown only
// while this panel's scene is still there.
SaveFiles::Later SettingsMenu::answerLater() {
  return [alive = std::weak_ptr<bool>(alive_), this](const SaveFiles::Answer& a) {
    if (alive.lock()) showAnswer(a);
  };
}

// The status line says it; an import's question waits in its own box, and the folder
// button opens once an export has gone somewhere.
void SettingsMenu::showAnswer(const SaveFiles::Answer& a) {
  using Kind = SaveFiles::Answer::Kind;
  const bool asking = a.kind == Kind::Confirming;
  setShown(refs.ImportConfirm, asking);
  if (asking) {
    setText(refs.ImportConfirmText, answerText(texts_, a));
    setText(refs.SaveStatus, "");
    return;
  }
  setText(refs.SaveStatus, answerText(texts_, a));
  if (a.kind == Kind::Exported && refs.OpenFolder != nullptr && refs.OpenFolder->button)
    refs.OpenFolder->button->interactable = true;
}

void SettingsMenu::ExportSave() {
  showAnswer(saveFiles != nullptr ? saveFiles->exportSave(answerLater()) : noHost());
}

void SettingsMenu::ImportSave() {
  showAnswer(saveFiles != nullptr ? saveFiles->importSave(answerLater()) : noHost());
}

void SettingsMenu::ConfirmImport() {
  if (saveFiles != nullptr) showAnswer(saveFiles->confirmImport());
}

void SettingsMenu::CancelImport() {
  if (saveFiles != nullptr) showAnswer(saveFiles->cancelImport());
}

void SettingsMenu::OpenExportFolder() {
  if (saveFiles != nullptr) saveFiles->openExportFolder();
}

}  // namespace kv
