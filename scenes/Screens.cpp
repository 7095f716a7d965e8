// SPDX-License-Identifier: MIT
// The list of screens of their own. A new screen adds its row here (and the
// declaration of its builder beside it): nothing else outside its own files.
#include "scenes/Screens.h"

#include "controller/Controller.h"
#include "localization/LanguagesManager.h"
#include "onboarding/AccessibilityMenu.h"
#include "onboarding/KeysAndControls.h"
#include "onboarding/PauseMenu.h"

namespace kv {

// The builders, one file each in scenes/.
void buildAccessibilityScreen(MainSceneBuild& b, AccessibilityMenu& menu);
namespace {

// The pause menu and the keys screen are built alike over the consent screen
// (scenes/OpeningScenes.cpp).
void buildPauseMenuScreen(MainSceneBuild& b, PauseMenu& pause) {
  OverlayBuild over = overlayBuild(b);
  buildPauseMenu(over, pause);
}
void buildKeysScreen(MainSceneBuild& b, KeysAndControls& keys) {
  OverlayBuild over = overlayBuild(b);
  buildKeysAndControls(over, keys, b.controller.screen<PauseMenu>());
}

}  // namespace

const std::vector<ScreenEntry>& screenList() {
  static const std::vector<ScreenEntry> list = {
      // Over the settings panel, reaching the same sounds (so built after it).
      screenEntry(
          ScreenLayer::Panels,
          [](MainSceneBuild& b) {
            return std::make_unique<AccessibilityMenu>(b.controller.context(),
                                                       b.services.languagesManager);
          },
          &buildAccessibilityScreen),
      // Over everything, the fade included: the held clock stops a fade under way.
      screenEntry(
          ScreenLayer::Top,
          [](MainSceneBuild& b) {
            return std::make_unique<PauseMenu>(
                b.controller.context(), b.services.languagesManager,
                PauseHooks{b.services.flushStore, b.services.quitGame,
                           [&c = b.controller] { c.OpenSettingsPanel(); }});
          },
          &buildPauseMenuScreen),
      // Over the pause menu and the settings, which open it.
      screenEntry(
          ScreenLayer::Top,
          [](MainSceneBuild& b) {
            return std::make_unique<KeysAndControls>(b.services.languagesManager);
          },
          &buildKeysScreen),
  };
  return list;
}

OverlayBuild overlayBuild(MainSceneBuild& b) {
  return {b.canvas, [&b](ViewObject& label, const std::string& key) { b.translate(label, key); },
          &b.scene};
}

void OverlayBuild::layout(const Scene::TextScaleStep& step) const {
  step(1);
  if (scene != nullptr) scene->onTextScale(step);
}

void buildListedScreens(MainSceneBuild& b, ScreenLayer layer) {
  for (const ScreenEntry& entry : screenList()) {
    if (entry.layer != layer) continue;
    entry.build(b, b.controller.adopt(entry.make(b)));
  }
}

}  // namespace kv
