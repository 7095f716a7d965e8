// SPDX-License-Identifier: MIT
// The accessibility screen, opened from the settings panel: a list of stored
// choices, each applied at once and at every launch. The effects and the music
// volume are 0 to 100 % in steps of 10; the settings panel's switches keep
// their meaning: a muted channel plays at volume 0 whatever its stored volume,
// and switching it back on plays at the volume it had, since a switch never
// touches the volume. Every other row is a `AccessChoice`: a switch (off or on)
// or one of a few values.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// How a row's buttons look when their value is the chosen one and when not.
struct ChoiceLook {
  Color chosenFill;
  Color chosenInk;
  Color idleFill;
  Color idleInk;
};

// One stored choice: its store key, the values it can take (a switch is {0, 1};
// the first value is the default, also for a stored value it cannot take) and
// what puts a value to work. `options` are its buttons: a switch has one, which
// says "On" or "Off"; a choice one per value, the chosen one filled and marked
// (its child "Mark" shown), so the choice is told by more than colour.
struct AccessChoice {
  std::string key;
  std::vector<int> values;
  std::function<void(int)> apply;
  std::vector<ViewObject*> options;
  ChoiceLook look{};
  bool isSwitch() const { return values.size() == 2 && values[0] == 0 && values[1] == 1; }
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
  void start() override { ApplyAll(); }

  // Steps a channel's volume ("Effects" or "Music") by `delta` percent, within 0..100.
  void StepVolume(std::string_view channel, int delta);
  // The stored volumes onto the sound objects, every stored choice put to work,
  // and the screen's rows showing them.
  void ApplyAll();
  // The stored volume of a channel, in percent; full when never set.
  int volume(std::string_view channel) const;

  // Adds a row's choice (the builder does, once per row).
  void addChoice(AccessChoice choice);
  // Stores `value` for the choice of `key`, puts it to work and shows it; a value
  // the choice cannot take, or a key no row has, changes nothing.
  void Choose(std::string_view key, int value);
  // Turns a switch over.
  void Toggle(std::string_view key);
  // The stored value of a choice, or its default; 0 for a key no row has.
  int choice(std::string_view key) const;

  AccessibilityRefs refs;

 private:
  void applyVolumes();
  void showValue(ViewObject* line, std::string_view channel) const;
  const AccessChoice* find(std::string_view key) const;
  void show(const AccessChoice& choice) const;

  FeatureContext context_;
  LanguagesManager& texts_;
  std::vector<AccessChoice> choices_;
};

}  // namespace kv
