// SPDX-License-Identifier: MIT
// The keys and controls screen, opened from the pause menu and from the
// settings: every key and controller button and what it does. It opens and
// closes at once (over the pause menu the clock is held, and a fade would wait
// for it); its hint names the keys or the buttons of the device used last.
#pragma once

#include "core/ScreenFeature.h"
#include "localization/TextKeys.h"
#include "onboarding/InputHint.h"
#include "platform/ViewObject.h"

namespace kv {

class LanguagesManager;

struct KeysAndControlsRefs {
  ViewObject* KeysPanel = nullptr;
  InputHint hint{nullptr, std::string(textkeys::kKeysHintKeys),
                 std::string(textkeys::kKeysHintPad)};
};

class KeysAndControls final : public ScreenFeature {
 public:
  explicit KeysAndControls(LanguagesManager& texts) : texts_(texts) {}

  // "KeysAndControls" shows it over whatever is open; "ExitKeysAndControls" hides it.
  void addRoutes(Navigator& nav) override;
  void inputDeviceUsed(InputDevice device) override;

  void Open();
  void Close();

  KeysAndControlsRefs refs;

 private:
  LanguagesManager& texts_;
  Navigator* nav_ = nullptr;
  InputDevice device_ = InputDevice::Keyboard;
};

}  // namespace kv
