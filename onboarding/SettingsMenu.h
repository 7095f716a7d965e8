// SPDX-License-Identifier: MIT
// The settings panel: the sound and music switches, the links, the save as one
// file, and opening and closing the panel. `SoundOn` and `MusicOn` hold 1 when
// muted: the names say the opposite of what they store, and saved games rely
// on that meaning.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/FeatureContext.h"
#include "platform/Types.h"
#include "platform/ViewObject.h"
#include "services/SaveFiles.h"

namespace kv {

class LanguagesManager;

// The objects of the settings panel and the sounds it switches, filled by the builders.
struct SettingsRefs {
  ViewObject* SettingsPanel = nullptr;
  // The panel's parts, all faded out on closing, at the places of SettingsLayout.h.
  std::vector<ViewObject*> settingsPanel;
  // Sound objects, at the places of SettingsLayout.h.
  std::vector<ViewObject*> Audio;
  // What the switches recolour and switch.
  ViewObject* soundIcon = nullptr;
  ViewObject* soundCaption = nullptr;
  ViewObject* musicIcon = nullptr;
  ViewObject* musicCaption = nullptr;
  ViewObject* musicSource = nullptr;
  std::array<ViewObject*, 3> effectSources{};
  ViewObject* SaveStatus = nullptr;
  ViewObject* OpenFolder = nullptr;         // usable once an export has gone to a folder
  ViewObject* ImportConfirm = nullptr;      // the question an import asks first
  ViewObject* ImportConfirmText = nullptr;  // which channel goes and which comes
  // The words under the fullscreen switch's caption that say its state; one is shown.
  ViewObject* fullscreenOn = nullptr;
  ViewObject* fullscreenOff = nullptr;  // the line that answers the export and import buttons
};

class SettingsMenu {
 public:
  // `clrs` is the scene's colour table: 5 the switched-off look, 6 the switched-on one.
  SettingsMenu(const FeatureContext& context, LanguagesManager& texts,
               const std::vector<Color>& clrs)
      : context_(context), texts_(texts), clrs_(clrs) {}

  void Open();   // shows the panel in its resting look
  void Close();  // fades the parts out and hides the panel 0.5 s later
  // The switches: the control's tag, "Sound", "Music" or "Fullscreen", picks the switch.
  void Settings(ViewObject& pressed);
  // Applies the stored switches to the sources at start.
  void RefreshSounds();
  // Shows the stored fullscreen choice on its switch (the window applies it).
  void ShowFullscreen();
  // Opens a web page: "Icon8", "Privacy", "VK" or "Site"; any other type does nothing.
  void Links(const std::string& type);
  // The save as one file: the host does the work and the status line says
  // where the file went, or why not.
  void ExportSave();
  void ImportSave();
  // The import's question answered: the file replaces the save, or nothing changes.
  void ConfirmImport();
  void CancelImport();
  // The folder the export went to, in the desktop's file manager.
  void OpenExportFolder();

  SettingsRefs refs;
  SaveFiles* saveFiles = nullptr;  // the host's side; none in a scene without one

 private:
  SaveFiles::Later answerLater();
  void showAnswer(const SaveFiles::Answer& a);

  FeatureContext context_;
  LanguagesManager& texts_;
  const std::vector<Color>& clrs_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kv
