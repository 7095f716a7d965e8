// SPDX-License-Identifier: MIT
// The pause menu: a card over the dimmed game with Resume, Settings, Keys and
// controls and Quit, one under the other, and the hint of the keys that work here.
#include <cmath>

#include "onboarding/PauseMenu.h"
#include "scenes/Screens.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

constexpr float kCardW = 420;
constexpr float kWideCardW = 500;  // at a larger text size, so most hints keep their lines
constexpr float kInset = 28;
constexpr float kInner = kCardW - 2 * kInset;
constexpr float kButtonH = 64;
constexpr float kGap = 16;
constexpr float kHintSize = 20;
constexpr float kHintH = 56;  // two lines at the normal size

// The hint's height at text size `scale`: at a larger size its first line may
// wrap in some languages, so it takes room for three.
float hintHeight(float scale) {
  if (scale <= 1) return kHintH;
  constexpr float kLineSkip = 1.4F;  // the font's line height to its size
  return std::ceil(3 * kHintSize * scale * kLineSkip);
}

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
  ViewObject& hint =
      label(card, "Hint", "", kInset, y, kInner, kHintH, kHintSize, palette::kInkSoft);
  pause.refs.hint.line = &hint;
  // At a larger text size the card widens, its parts across it, and the hint
  // grows downwards with the card.
  b.layout([&card, &hint, hintY = y](float scale) {
    const float cardW = scale > 1 ? kWideCardW : kCardW;
    for (const auto& part : card.children()) {
      part->rect.offsetMin.x = kInset;
      part->rect.offsetMax.x = cardW - kInset;
    }
    const float h = hintHeight(scale);
    place(hint, kInset, hintY, cardW - 2 * kInset, h);
    const float cardH = hintY + h + 24;
    place(card, (Runtime::kScreenWidth - cardW) / 2, (Runtime::kScreenHeight - cardH) / 2, cardW,
          cardH);
  });
}

}  // namespace kv
