// SPDX-License-Identifier: MIT
// The keys and controls screen: a card with one row per action, what it does,
// its keys and its controller buttons, a hint and the close button back to
// where it was opened from (the pause menu or the settings).
#include <algorithm>
#include <array>
#include <cmath>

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
constexpr float kListW = kInner + 14;  // its scroll bar runs in the card's right margin
constexpr float kActionW = 206;
constexpr float kKeysW = 148;
constexpr float kPadW = kInner - kActionW - kKeysW - 16;
constexpr float kRowH = 58;
constexpr float kRowGap = 4;
constexpr float kActionSize = 18;
constexpr float kChipSize = 17;
constexpr float kTitleSize = 30;
constexpr float kHintSize = 18;
constexpr float kScreenMargin = 12;  // between a card as tall as the screen and its edges
constexpr float kLineSkip = 1.4F;    // a line's height to its text's size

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

float lines(int count, float size, float scale) {
  return std::ceil(static_cast<float>(count) * size * scale * kLineSkip);
}

// Where a row's parts go at a text size. At the normal size the action, its
// keys and its buttons are three columns of one row; at a larger one the
// action takes the row's width and its keys and buttons wrap under it, two
// chips of two lines each, and the rows scroll.
struct KeysLayout {
  bool stacked = false;
  float titleH = 48;
  float actionH = kRowH;
  float chipY = 4;
  float chipH = kRowH - 8;
  float keysX = kActionW + 8;
  float keysW = kKeysW;
  float padX = kActionW + 8 + kKeysW + 8;
  float padW = kPadW;
  float rowH = kRowH;
  float rowGap = kRowGap;
  float headingH = 28;
  float hintH = 32;

  explicit KeysLayout(float scale) {
    if (scale <= 1) return;
    stacked = true;
    // The title keeps one line at 125 %; at 150 % the longest take two.
    titleH = lines(scale >= 1.5F ? 2 : 1, kTitleSize, scale);
    actionH = lines(2, kActionSize, scale);
    chipY = actionH + 4;
    chipH = lines(2, kChipSize, scale) + 8;
    keysX = 0;
    keysW = std::floor((kInner - 8) * 0.6F);
    padX = keysW + 8;
    padW = kInner - padX;
    rowH = chipY + chipH;
    rowGap = 16;
    headingH = lines(1, kChipSize, scale);
    hintH = lines(1, kHintSize, scale);
  }
};

// A key or a button as a chip: dark ink on a light key cap.
ViewObject& chip(OverlayBuild& b, ViewObject& row, const std::string& name,
                 const std::string& caption, const std::string& key) {
  ViewObject& cap = panel(row, name, 0, 0, 0, 0, palette::kSlot, 10);
  ViewObject& text = label(cap, "Text", caption, 0, 0, 0, 0, kChipSize, palette::kInk);
  text.text->bold = true;
  b.translate(text, key);
  return cap;
}

void placeChip(ViewObject& cap, float x, float y, float w, float h) {
  place(cap, x, y, w, h);
  place(cap.child(0), 6, 0, w - 12, h);
}

// The parts of the card that move with the text size.
struct KeysCard {
  ViewObject& card;
  ViewObject& title;
  ViewObject& keyboardHeading;
  ViewObject& padHeading;
  ViewObject& list;
  ViewObject& content;
  ViewObject& hint;
  ViewObject& close;
};

void layOutRow(ViewObject& row, float y, const KeysLayout& l) {
  place(row, 0, y, kInner, l.rowH);
  ViewObject& action = *row.childNamed("Action");
  place(action, 0, 0, l.stacked ? kInner : kActionW, l.actionH);
  // A one-line action keeps to its chips below it; the room above is the rows' gap.
  action.text->valign = l.stacked ? VAlign::Bottom : VAlign::Middle;
  placeChip(*row.childNamed("Keys"), l.keysX, l.chipY, l.keysW, l.chipH);
  placeChip(*row.childNamed("Pad"), l.padX, l.chipY, l.padW, l.chipH);
}

void layOut(const KeysCard& p, float scale) {
  const KeysLayout l(scale);
  place(p.title, kInset, 20, kInner, l.titleH);
  float y = 20 + l.titleH + 8;
  place(p.keyboardHeading, kInset + l.keysX, y, l.keysW, l.headingH);
  place(p.padHeading, kInset + l.padX, y, l.padW, l.headingH);
  y += l.headingH + 4;
  const float listY = y;

  float rowY = 0;
  for (std::size_t i = 0; i < p.content.childCount(); ++i) {
    layOutRow(p.content.child(i), rowY, l);
    rowY += l.rowH + l.rowGap;
  }
  const float contentH = rowY > 0 ? rowY - l.rowGap : 0;
  const float foot = 8 + l.hintH + 12 + 60 + 24;
  const float room = Runtime::kScreenHeight - 2 * kScreenMargin - listY - foot;
  const float listH = std::min(contentH, room);
  place(p.content, 0, 0, kInner, contentH);
  place(p.list, kInset, listY, kListW, listH);
  p.list.scrolls = contentH > listH + 0.5F;
  p.content.localPosition.y =
      std::clamp(p.content.localPosition.y, 0.0F, std::max(0.0F, contentH - listH));
  // Rows the list hides are reached by the keys too: each row is a stop of the
  // focus, which scrolls it into view, while the list scrolls.
  for (std::size_t i = 0; i < p.content.childCount(); ++i) {
    ViewObject& row = p.content.child(i);
    if (p.list.scrolls && !row.button) {
      row.button = Button{};
    } else if (!p.list.scrolls) {
      row.button.reset();
    }
  }

  y = listY + listH + 8;
  place(p.hint, kInset, y, kInner, l.hintH);
  y += l.hintH + 12;
  place(p.close, (kCardW - 240) / 2, y, 240, 60);
  y += 60 + 24;
  place(p.card, (Runtime::kScreenWidth - kCardW) / 2, (Runtime::kScreenHeight - y) / 2, kCardW, y);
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

  ViewObject& title = label(card, "Title", "Keys and controls", 0, 0, 0, 0, kTitleSize);
  title.text->bold = true;
  b.translate(title, "UI_KEYS_TITLE");
  ViewObject& keyboardHeading =
      label(card, "KeyboardHeading", "Keyboard", 0, 0, 0, 0, kChipSize, palette::kInkSoft);
  b.translate(keyboardHeading, "UI_KEYS_KEYBOARD");
  ViewObject& padHeading =
      label(card, "PadHeading", "Controller", 0, 0, 0, 0, kChipSize, palette::kInkSoft);
  b.translate(padHeading, "UI_KEYS_PAD");

  ViewObject& list = node(card, "Rows", 0, 0, 0, 0);
  list.clips = true;
  list.blocksInput = true;
  ViewObject& content = node(list, "Content", 0, 0, 0, 0);
  for (const KeyRow& r : kRows) {
    ViewObject& row = node(content, r.name, 0, 0, 0, 0);
    b.translate(
        label(row, "Action", r.action, 0, 0, 0, 0, kActionSize, palette::kInk, HAlign::Left),
        textKey(r.name, ""));
    chip(b, row, "Keys", r.keys, textKey(r.name, "_KEYS"));
    chip(b, row, "Pad", r.pad, textKey(r.name, "_PAD"));
  }

  keys.refs.hint.line =
      &label(card, "Hint", "", 0, 0, 0, 0, kHintSize, palette::kInkSoft, HAlign::Center);
  ViewObject& close = button(card, "ExitKeysAndControlsBtn", "Close", 0, 0, 240, 60,
                             palette::kPanelDark, palette::kInkOnDark);
  b.translate(close.child(0), "UI_KEYS_CLOSE");
  close.button->back = true;
  close.button->onClick = [&keys](ViewObject&) { keys.Close(); };

  const KeysCard parts{card, title,   keyboardHeading,      padHeading,
                       list, content, *keys.refs.hint.line, close};
  b.layout([parts](float scale) { layOut(parts, scale); });
}

}  // namespace kv
