// SPDX-License-Identifier: MIT
// The accessibility screen: a card over the settings panel with the effects and
// the music volume, each a caption, its value and two steppers, and the close
// button back to the settings.
#include "controller/Controller.h"
#include "onboarding/AccessibilityMenu.h"
#include "onboarding/SettingsLayout.h"
#include "scenes/MainScene.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

constexpr float kCardW = 480;
constexpr float kInset = 24;
constexpr float kInner = kCardW - 2 * kInset;
constexpr float kRowH = 112;
constexpr float kStepperW = 72;

ViewObject* at(const std::vector<ViewObject*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

// One volume: its caption above, then the lower stepper, the value and the higher one.
ViewObject& volumeRow(MainSceneBuild& b, AccessibilityMenu& menu, ViewObject& card,
                      const std::string& channel, const std::string& caption,
                      const std::string& key, float y) {
  ViewObject& row = node(card, channel + "Volume", kInset, y, kInner, kRowH);
  b.translate(label(row, "Caption", caption, 0, 0, kInner, 40, 24, palette::kInk, HAlign::Left),
              key)
      .text->bold = true;
  ViewObject& lower = button(row, "Lower", "-", 0, 48, kStepperW, 56, palette::kPanelDark);
  ViewObject& value = label(row, "Value", "", kStepperW + 12, 48, kInner - 2 * (kStepperW + 12), 56,
                            28, palette::kInk);
  value.text->bold = true;
  ViewObject& higher =
      button(row, "Higher", "+", kInner - kStepperW, 48, kStepperW, 56, palette::kAccentAlt);
  lower.button->onClick = [&menu, channel](ViewObject&) {
    menu.StepVolume(channel, -AccessibilityMenu::kStep);
  };
  higher.button->onClick = [&menu, channel](ViewObject&) {
    menu.StepVolume(channel, AccessibilityMenu::kStep);
  };
  return value;
}

}  // namespace

void buildAccessibilityScreen(MainSceneBuild& b, AccessibilityMenu& menu) {
  Controller& c = b.controller;
  AccessibilityRefs& refs = menu.refs;
  ViewObject& backdrop = screenPanel(b.canvas, "AccessibilityPanel", Color::rgb(0x0B0E16, 0.72F));
  backdrop.setActive(false);
  refs.AccessibilityPanel = &backdrop;
  ViewObject& card = panel(backdrop, "Card", 0, 0, kCardW, 0, palette::kPanel, 28);
  card.blocksInput = true;

  ViewObject& title = label(card, "Title", "Accessibility", kInset, 28, kInner, 56, 34);
  title.text->bold = true;
  b.translate(title, "UI_ACCESS_TITLE");
  float y = 100;
  refs.effectsValue =
      &volumeRow(b, menu, card, "Effects", "Effects volume", "UI_ACCESS_EFFECTS", y);
  y += kRowH + 16;
  refs.musicValue = &volumeRow(b, menu, card, "Music", "Music volume", "UI_ACCESS_MUSIC", y);
  y += kRowH + 28;

  ViewObject& close = button(card, "ExitAccessibilityBtn", "Close", (kCardW - 240) / 2, y, 240, 64,
                             palette::kPanelDark, palette::kInkOnDark);
  b.translate(close.child(0), "UI_ACCESS_CLOSE");
  close.button->onClick = [&c](ViewObject&) { c.ButtonsCall("ExitAccessibility"); };
  y += 64 + 28;
  place(card, (540 - kCardW) / 2, (960 - y) / 2, kCardW, y);

  refs.musicSource = at(c.Audio, settingslayout::kMusicSource);
  for (std::size_t i = 0; i < refs.effectSources.size(); ++i) {
    refs.effectSources[i] = at(c.Audio, settingslayout::kEffectSources[i]);
  }
}

}  // namespace kv
