// SPDX-License-Identifier: MIT
// The pause menu: a card over the dimmed game with Resume, Settings, Keys and
// controls and Quit, one under the other, and the hint of the keys that work here.
#include "onboarding/PauseMenu.h"
#include "scenes/Screens.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

constexpr float kCardW = 420;
constexpr float kInset = 28;
constexpr float kInner = kCardW - 2 * kInset;
constexpr float kButtonH = 64;
constexpr float kGap = 16;

}  // namespace

void buildPauseMenu(OverlayBuild& b, PauseMenu& pause) {
  ViewObject& backdrop = screenPanel(b.canvas, "PausePanel", Color::rgb(0x0B0E16, 0.78F));
  backdrop.setActive(false);
  pause.refs.PausePanel = &backdrop;
  ViewObject& card = panel(backdrop, "Card", 0, 0, kCardW, 0, palette::kPanel, 28);
  card.blocksInput = true;

  ViewObject& title = label(card, "Title", "Paused", kInset, 28, kInner, 56, 36);
  title.text->bold = true;
  b.translate(title, "UI_PAUSE_TITLE");
  float y = 28 + 56 + 24;
  auto add = [&](const std::string& name, const std::string& caption, const std::string& key,
                 Color color, Color ink) -> ViewObject& {
    ViewObject& btn = button(card, name, caption, kInset, y, kInner, kButtonH, color, ink);
    b.translate(btn.child(0), key);
    y += kButtonH + kGap;
    return btn;
  };
  // Resume is the menu's way back: Escape and B press it.
  ViewObject& resume =
      add("ExitPauseBtn", "Resume", "UI_PAUSE_RESUME", palette::kAccent, palette::kInkOnDark);
  resume.button->back = true;
  resume.button->onClick = [&pause](ViewObject&) { pause.Resume(); };
  // The consent screen comes before there are settings to open.
  if (pause.hasSettings()) {
    ViewObject& settings = add("PauseSettingsBtn", "Settings", "UI_PAUSE_SETTINGS",
                               palette::kAccentAlt, palette::kInkOnDark);
    settings.button->onClick = [&pause](ViewObject&) { pause.OpenSettings(); };
  }
  ViewObject& keys = add("PauseKeysBtn", "Keys and controls", "UI_PAUSE_KEYS", palette::kAccentAlt,
                         palette::kInkOnDark);
  keys.button->onClick = [&pause](ViewObject&) { pause.OpenKeys(); };
  ViewObject& quit =
      add("QuitGameBtn", "Quit", "UI_PAUSE_QUIT", palette::kPanelDark, palette::kInkOnDark);
  quit.button->onClick = [&pause](ViewObject&) { pause.Quit(); };

  y += 4;
  pause.refs.hint.line =
      &label(card, "Hint", "", kInset, y, kInner, 56, 20, palette::kInkSoft, HAlign::Center);
  y += 56 + 24;
  place(card, (Runtime::kScreenWidth - kCardW) / 2, (Runtime::kScreenHeight - y) / 2, kCardW, y);
}

}  // namespace kv
