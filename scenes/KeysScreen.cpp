// SPDX-License-Identifier: MIT
// The keys and controls screen: a card with one row per action, what it does,
// its keys and its controller buttons, a hint and the close button back to
// where it was opened from (the pause menu or the settings).
#include <array>

#include "onboarding/KeysAndControls.h"
#include "onboarding/PauseMenu.h"
#include "scenes/Screens.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

constexpr float kCardW = 516;
constexpr float kInset = 20;
constexpr float kInner = kCardW - 2 * kInset;
constexpr float kActionW = 206;
constexpr float kKeysW = 148;
constexpr float kPadW = kInner - kActionW - kKeysW - 16;
constexpr float kRowH = 58;

// An action and the text keys of its keyboard keys and its controller buttons.
struct KeyRow {
  const char* name;
  const char* action;  // English, until the texts are applied
  const char* keys;
  const char* pad;
};

constexpr std::array<KeyRow, 10> kRows = {{
    {"Move", "Move between controls", "Tab, Shift+Tab, arrows", "D-pad\nleft stick"},
    {"Press", "Press the focused control", "Enter", "A"},
    {"Hold", "Hold the focused control", "Space (held)", "-"},
    {"Back", "Go back one screen", "Esc", "B, Back"},
    {"Pause", "Pause menu, where nothing goes back", "Esc", "Start"},
    {"Stream", "Stream: hold the left or right area", "Left, Right (held)", "LB, RB"},
    {"Fullscreen", "Fullscreen", "F11, Alt+Enter", "-"},
    {"Caret", "Text: move the caret", "Left, Right, Home, End", "-"},
    {"Delete", "Text: delete", "Backspace, Delete", "-"},
    {"Clipboard", "Text: select all, copy, paste", "Ctrl+A, Ctrl+C, Ctrl+V", "-"},
}};

std::string textKey(const char* row, const char* part) {
  std::string key = std::string("UI_KEYS_") + row + part;
  for (char& ch : key) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return key;
}

// A key or a button as a chip: dark ink on a light key cap.
void chip(OverlayBuild& b, ViewObject& row, const std::string& name, const std::string& caption,
          const std::string& key, float x, float w) {
  ViewObject& cap = panel(row, name, x, 4, w, kRowH - 8, palette::kSlot, 10);
  ViewObject& text = label(cap, "Text", caption, 6, 0, w - 12, kRowH - 8, 17, palette::kInk);
  text.text->bold = true;
  b.translate(text, key);
}

}  // namespace

void buildKeysAndControls(OverlayBuild& b, KeysAndControls& keys, PauseMenu* pause) {
  ViewObject& backdrop = screenPanel(b.canvas, "KeysPanel", Color::rgb(0x0B0E16, 0.78F));
  backdrop.setActive(false);
  keys.refs.KeysPanel = &backdrop;
  // Opened from the pause menu, it closes with it.
  if (pause != nullptr) pause->refs.over.push_back(&backdrop);
  ViewObject& card = panel(backdrop, "Card", 0, 0, kCardW, 0, palette::kPanel, 28);
  card.blocksInput = true;

  ViewObject& title = label(card, "Title", "Keys and controls", kInset, 20, kInner, 48, 30);
  title.text->bold = true;
  b.translate(title, "UI_KEYS_TITLE");
  float y = 20 + 48 + 8;
  const float keysX = kInset + kActionW + 8;
  const float padX = keysX + kKeysW + 8;
  b.translate(
      label(card, "KeyboardHeading", "Keyboard", keysX, y, kKeysW, 28, 17, palette::kInkSoft),
      "UI_KEYS_KEYBOARD");
  b.translate(label(card, "PadHeading", "Controller", padX, y, kPadW, 28, 17, palette::kInkSoft),
              "UI_KEYS_PAD");
  y += 32;
  for (const KeyRow& r : kRows) {
    ViewObject& row = node(card, r.name, kInset, y, kInner, kRowH);
    b.translate(
        label(row, "Action", r.action, 0, 0, kActionW, kRowH, 18, palette::kInk, HAlign::Left),
        textKey(r.name, ""));
    chip(b, row, "Keys", r.keys, textKey(r.name, "_KEYS"), kActionW + 8, kKeysW);
    chip(b, row, "Pad", r.pad, textKey(r.name, "_PAD"), kActionW + 8 + kKeysW + 8, kPadW);
    y += kRowH + 4;
  }

  y += 4;
  keys.refs.hint.line =
      &label(card, "Hint", "", kInset, y, kInner, 32, 18, palette::kInkSoft, HAlign::Center);
  y += 32 + 12;
  ViewObject& close = button(card, "ExitKeysAndControlsBtn", "Close", (kCardW - 240) / 2, y, 240,
                             60, palette::kPanelDark, palette::kInkOnDark);
  b.translate(close.child(0), "UI_KEYS_CLOSE");
  close.button->back = true;
  close.button->onClick = [&keys](ViewObject&) { keys.Close(); };
  y += 60 + 24;
  place(card, (Runtime::kScreenWidth - kCardW) / 2, (Runtime::kScreenHeight - y) / 2, kCardW, y);
}

}  // namespace kv
