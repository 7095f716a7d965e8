// SPDX-License-Identifier: MIT
// The accessibility screen, opened from the settings panel: the effects and the
// music volume, each 0 to 100 % in steps of 10, applied to the sound objects at
// once and kept in the store. The settings panel's switches keep their meaning:
// a muted channel plays at volume 0 whatever its stored volume, and switching it
// back on plays at the volume it had, since a switch never touches the volume.
#pragma once

#include <array>
#include <string_view>

#include "core/FeatureContext.h"
#include "core/ScreenFeature.h"
#include "platform/ViewObject.h"

namespace kv {

class LanguagesManager;

// The screen's objects and the sound objects it sets, filled by the builder.
struct AccessibilityRefs {
  ViewObject* AccessibilityPanel = nullptr;
  ViewObject* effectsValue = nullptr;  // "70 %", or the word for muted
  ViewObject* musicValue = nullptr;
  ViewObject* musicSource = nullptr;
  std::array<ViewObject*, 3> effectSources{};
};

class AccessibilityMenu final : public ScreenFeature {
 public:
  static constexpr int kStep = 10;
  static constexpr int kFullVolume = 100;

  AccessibilityMenu(const FeatureContext& context, LanguagesManager& texts)
      : context_(context), texts_(texts) {}

  // "Accessibility" opens it over the settings panel, which stays open beneath;
  // "ExitAccessibility" closes it.
  void addRoutes(Navigator& nav) override;
  void start() override { ApplyVolumes(); }

  // Steps a channel's volume ("Effects" or "Music") by `delta` percent, within 0..100.
  void StepVolume(std::string_view channel, int delta);
  // The stored volumes onto the sound objects, and the screen's value lines.
  void ApplyVolumes();
  // The stored volume of a channel, in percent; full when never set.
  int volume(std::string_view channel) const;

  AccessibilityRefs refs;

 private:
  void showValue(ViewObject* line, std::string_view channel) const;

  FeatureContext context_;
  LanguagesManager& texts_;
};

}  // namespace kv
