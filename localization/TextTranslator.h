// SPDX-License-Identifier: MIT
// TextTranslator: sits on a static label of the UI and shows the text of its key
// (on a text field: the hint it shows while empty).
#pragma once

#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace kv {

class LanguagesController;

class TextTranslator final : public Behaviour {
 public:
  TextTranslator(ViewObject& object, std::string textKey, Log& log)
      : Behaviour(object), key(std::move(textKey)), log_(log) {
    noFrameStep();  // texts change only when a language is applied
    noTickStep();
  }

  std::string key;  // the text key of the label
  LanguagesController* languagesController = nullptr;

  // Sets the plain and the rich text label from the table; a missing key leaves them empty.
  void ApplyTranslation();

 private:
  Log& log_;
};

}  // namespace kv
