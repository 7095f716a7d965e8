// SPDX-License-Identifier: MIT
// The pause menu, drawn over the game where nothing goes back (the room, the
// desktop, the first screens, the consent screen included) when the player presses Escape, and
// anywhere for a controller's Start: Resume, Settings, Keys and controls, Quit. While it is up the
// game clock is held, so countdowns, the stream and the job break stand as they do while the game
// is in the background, and the store is flushed as it opens. Its buttons act at once, without the
// navigator's fade, which would wait for the held clock.
#pragma once

#include <functional>
#include <vector>

#include "core/FeatureContext.h"
#include "core/ScreenFeature.h"
#include "localization/TextKeys.h"
#include "onboarding/InputHint.h"
#include "platform/ViewObject.h"

namespace kv {

class LanguagesManager;

struct PauseMenuRefs {
  ViewObject* PausePanel = nullptr;
  InputHint hint{nullptr, std::string(textkeys::kPauseHintKeys),
                 std::string(textkeys::kPauseHintPad)};
  // Screens opened from it and over it (the keys screen): Resume closes them too.
  std::vector<ViewObject*> over;
};

// What the host does for it.
struct PauseHooks {
  std::function<void()> flushStore;  // writes every dirty key now
  std::function<void()> quitGame;    // flushes and closes the game
  // Opens the settings panel; unset where the scene has none (the consent screen).
  std::function<void()> openSettings;
};

class PauseMenu final : public ScreenFeature {
 public:
  PauseMenu(const FeatureContext& context, LanguagesManager& texts, PauseHooks hooks)
      : context_(context), texts_(texts), hooks_(std::move(hooks)) {}

  // "Pause" shows it, holds the clock and flushes; "ExitPause" (Resume) hides it
  // and what was opened over it, and lets the clock go.
  void addRoutes(Navigator& nav) override;
  // Opens it, or resumes when it is up (a controller's Start toggles it).
  bool pauseRequested() override;
  void inputDeviceUsed(InputDevice device) override;

  void Pause();
  void Resume();
  // Resumes, then opens the settings panel.
  void OpenSettings();
  bool hasSettings() const { return static_cast<bool>(hooks_.openSettings); }
  // The keys and controls screen over it.
  void OpenKeys();
  // Flushes and closes the game, as the window's close button does.
  void Quit();
  bool paused() const;

  PauseMenuRefs refs;

 private:
  FeatureContext context_;
  LanguagesManager& texts_;
  PauseHooks hooks_;
  Navigator* nav_ = nullptr;
  InputDevice device_ = InputDevice::Keyboard;
};

}  // namespace kv
