// SPDX-License-Identifier: MIT
#include "localization/LanguagesController.h"

#include "localization/LanguagesManager.h"

namespace kv {

// An empty result has two causes: no manager is set, which passes without a log line, or the key
// is missing, which the manager logs.
std::optional<std::string> LanguagesController::GetTraduction(const std::string& key) const {
  if (languagesManager == nullptr) return std::nullopt;
  return languagesManager->GetTraduction(key);
}

// Neither pointer is owned here. Registering a label twice lists it twice, while the map keeps
// only the later translator.
void LanguagesController::registerLabel(ViewObject& label, TextTranslator& translator) {
  TextToTranslate.push_back(&label);
  translators_[&label] = &translator;
}

TextTranslator* LanguagesController::translatorOf(const ViewObject& label) const {
  auto it = translators_.find(&label);
  return it == translators_.end() ? nullptr : it->second;
}

LanguagesController* LanguagesController::ofTranslationObject(Scene& scene) {
  const ViewObject* holder = scene.root().find("Translation");
  if (holder == nullptr) return nullptr;
  // Components are held by the scene, so the match is made by comparing each controller's object
  // with the holder's address.
  for (const auto& component : scene.components()) {
    auto* front = dynamic_cast<LanguagesController*>(component.get());
    if (front != nullptr && &front->object() == holder) return front;
  }
  return nullptr;
}

}  // namespace kv
