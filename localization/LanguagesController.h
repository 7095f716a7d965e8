// SPDX-License-Identifier: MIT
// LanguagesController: the translation front of the scene, on the object named
// "Translation". It knows every label registered for translation and forwards
// lookups to the shared text table.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Scene.h"

namespace kv {

class LanguagesManager;
class TextTranslator;

class LanguagesController final : public Behaviour {
 public:
  LanguagesController(ViewObject& object, LanguagesManager& manager)
      : Behaviour(object), languagesManager(&manager) {}

  // Registered labels, in the order the language pass applies them.
  std::vector<ViewObject*> TextToTranslate;
  LanguagesManager* languagesManager;

  // The lookup with report of the text table.
  std::optional<std::string> GetTraduction(const std::string& key) const;

  // Adds `label` to TextToTranslate with the translator that sits on it.
  void registerLabel(ViewObject& label, TextTranslator& translator);
  // The translator on `label`, or null when the label is not registered.
  TextTranslator* translatorOf(const ViewObject& label) const;

  // The controller on the object named "Translation" in `scene`, or null.
  static LanguagesController* ofTranslationObject(Scene& scene);

 private:
  // Components belong to the scene, not to their objects: this is how a
  // registered label finds its translator again.
  std::unordered_map<const ViewObject*, TextTranslator*> translators_;
};

}  // namespace kv
