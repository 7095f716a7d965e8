// SPDX-License-Identifier: MIT
// A hint line that names the keys of the keyboard or the buttons of a game
// controller, whichever the player used last.
#pragma once

#include <string>

#include "localization/LanguagesManager.h"
#include "platform/Scene.h"
#include "platform/ViewObject.h"

namespace kv {

struct InputHint {
  ViewObject* line = nullptr;
  std::string keyboardKey;  // the text keys of the two versions
  std::string padKey;

  void show(const LanguagesManager& texts, InputDevice device) const {
    if (line == nullptr || !line->text) return;
    line->text->text = texts.text(device == InputDevice::Pad ? padKey : keyboardKey);
  }
};

}  // namespace kv
