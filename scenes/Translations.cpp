// SPDX-License-Identifier: MIT
// Static labels registered for translation. Until texts are applied they keep
// the caption the builder gave them.
#include "controller/Controller.h"
#include "localization/LanguagesController.h"
#include "localization/TextTranslator.h"
#include "scenes/MainScene.h"

namespace kv {

LanguagesController& registerTranslatedLabels(
    Scene& scene, LanguagesManager& languages, Log& log,
    const std::vector<std::pair<ViewObject*, std::string>>& labels) {
  ViewObject& holder = scene.root().addChild("Translation");
  LanguagesController& front = scene.add<LanguagesController>(holder, languages);
  for (const auto& [label, key] : labels) {
    TextTranslator& translator = scene.add<TextTranslator>(*label, key, log);
    translator.languagesController = &front;
    front.registerLabel(*label, translator);
  }
  return front;
}

void registerTranslations(MainSceneBuild& b) {
  b.controller.languageSelection().refs.languagesController = &registerTranslatedLabels(
      b.scene, b.services.languagesManager, b.runtime.log(), b.translated);
}

}  // namespace kv
