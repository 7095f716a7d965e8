// SPDX-License-Identifier: MIT
#include "localization/TextTranslator.h"

#include "localization/LanguagesController.h"

namespace kv {

void TextTranslator::ApplyTranslation() {
  if (languagesController == nullptr) return;
  ViewObject& label = object();
  if (label.text) {
    label.text->text = languagesController->GetTraduction(key).value_or(std::string());
  } else if (label.input) {
    // A text field shows its key as the hint while it is empty.
    label.input->placeholder = languagesController->GetTraduction(key).value_or(std::string());
  } else {
    // A registered object that cannot show plain text is a mistake of the scene.
    log_.error("NAME" + label.name);
  }
  if (label.richText)
    label.richText->text = languagesController->GetTraduction(key).value_or(std::string());
}

}  // namespace kv
