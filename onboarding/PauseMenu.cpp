// SPDX-License-Identifier: MIT
#include "onboarding/PauseMenu.h"

namespace kv {

// Registers the routes that hold and release the clock; Pause and Resume only run them, and do
// nothing before this call. No separate paused flag exists: the panel's own active state decides
// whether a request opens or resumes.
void PauseMenu::addRoutes(Navigator& nav) {
  nav_ = &nav;
  nav.add({"Pause", {&refs.PausePanel}, {}, [this] {
             context_.runtime.holdClock(true);
             if (hooks_.flushStore) hooks_.flushStore();
             refs.hint.show(texts_, device_);
           }});
  nav.add({"ExitPause", {}, {&refs.PausePanel}, [this] {
             for (ViewObject* screen : refs.over) hidePanel(screen);
             context_.runtime.holdClock(false);
           }});
}

bool PauseMenu::paused() const {
  return refs.PausePanel != nullptr && refs.PausePanel->activeSelf();
}

bool PauseMenu::pauseRequested() {
  // Without a panel or navigator the request is reported as not handled.
  if (refs.PausePanel == nullptr || nav_ == nullptr) return false;
  if (paused()) {
    Resume();
  } else {
    Pause();
  }
  return true;
}

void PauseMenu::inputDeviceUsed(InputDevice device) {
  device_ = device;
  if (paused()) refs.hint.show(texts_, device_);
}

void PauseMenu::Pause() {
  if (nav_ != nullptr) nav_->run("Pause");
}

void PauseMenu::Resume() {
  if (nav_ != nullptr) nav_->run("ExitPause");
}

void PauseMenu::OpenSettings() {
  // Resuming first releases the clock, which the settings panel's closing fade needs.
  Resume();
  if (hooks_.openSettings) hooks_.openSettings();
}

void PauseMenu::OpenKeys() {
  // This route comes from KeysAndControls::addRoutes, which must have been given the same
  // navigator.
  if (nav_ != nullptr) nav_->run("KeysAndControls");
}

void PauseMenu::Quit() {
  if (hooks_.quitGame) hooks_.quitGame();
}

}  // namespace kv
