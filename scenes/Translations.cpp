// Static labels registered for translation. Until texts are applied they keep
// the caption the builder gave them.
#include "core/Controller.h"
#include "localization/LanguagesController.h"
#include "localization/TextTranslator.h"
#include "scenes/MainScene.h"

namespace kv {

void registerTranslations(MainSceneBuild& b) {
  ViewObject& holder = b.canvas.addChild("Translation");
  LanguagesController& front =
      b.scene.add<LanguagesController>(holder, b.services.languagesManager);
  for (const auto& [label, key] : b.translated) {
    TextTranslator& translator = b.scene.add<TextTranslator>(*label, key, b.runtime.log());
    translator.languagesController = &front;
    front.registerLabel(*label, translator);
  }
  b.controller.languagesController = &front;
}

}  // namespace kv
