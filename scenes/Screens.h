// SPDX-License-Identifier: MIT
// The screens of their own, as a list the main scene walks: each row makes the
// screen's owner (a ScreenFeature of its feature folder), hands it to the
// controller, which adds its routes and runs its steps, and builds its panel at
// its layer. The list is a plain table the build keeps (no self-registration a
// linker could drop from a static library); the scene contract test checks
// that every row's screen is in the scene.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ScreenFeature.h"
#include "platform/Scene.h"
#include "scenes/MainScene.h"

namespace kv {

// Where a screen is drawn among the main scene's parts, back to front.
enum class ScreenLayer {
  Panels,  // after the settings panel, below the language panel and the fade
  Top,     // above everything, the fade and the ad cards included
};

struct ScreenEntry {
  ScreenLayer layer;
  std::function<std::unique_ptr<ScreenFeature>(MainSceneBuild&)> make;
  std::function<void(MainSceneBuild&, ScreenFeature&)> build;
};

// A row for the owner type `Owner`: `make` returns its unique_ptr, `build` gets it by its type.
template <class Owner, class Make>
ScreenEntry screenEntry(ScreenLayer layer, Make make, void (*build)(MainSceneBuild&, Owner&)) {
  return {
      layer,
      [make = std::move(make)](MainSceneBuild& b) -> std::unique_ptr<ScreenFeature> {
        return make(b);
      },
      [build](MainSceneBuild& b, ScreenFeature& owner) { build(b, static_cast<Owner&>(owner)); }};
}

const std::vector<ScreenEntry>& screenList();

class KeysAndControls;
class PauseMenu;

// What the pause menu's and the keys screen's builders need, in any scene: the
// main scene and the consent screen both have them.
struct OverlayBuild {
  ViewObject& canvas;
  std::function<void(ViewObject&, const std::string&)> translate;  // a label and its text key
  Scene* scene = nullptr;  // where the screens follow the player's text size

  // Lays the screen out now at the normal size, so it is whole in any scene, and
  // again whenever the scene is given the player's text size.
  void layout(const Scene::TextScaleStep& step) const;
};
void buildPauseMenu(OverlayBuild& b, PauseMenu& pause);
// `pause`, when there is one, closes the screen with it.
void buildKeysAndControls(OverlayBuild& b, KeysAndControls& keys, PauseMenu* pause);
// The same over the main scene's build.
OverlayBuild overlayBuild(MainSceneBuild& b);
// Makes, adopts and builds the listed screens of `layer`, in the list's order.
void buildListedScreens(MainSceneBuild& b, ScreenLayer layer);

}  // namespace kv
