// SPDX-License-Identifier: MIT
// The language selection panel: a card over the whole screen with one row per
// language of the language table and the apply button. The settings panel has
// the button that opens it again.
#include <algorithm>
#include <cmath>

#include "controller/Controller.h"
#include "localization/LanguageSelection.h"
#include "scenes/MainScene.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

constexpr float kCardWidth = 480;
constexpr float kInset = 24;
constexpr float kRowHeight = 90;
constexpr float kRowGap = 16;
constexpr std::size_t kRowsInView = 5;  // more languages scroll
constexpr float kScreenMargin = 24;     // between a tall card and the screen's edges
constexpr float kTick = 44;

// The card's measures at a text size. At the normal size they are the ones the
// card was drawn with; at a larger one the card takes nearly the screen's width,
// so the title and most names keep one line, and at 150 % a row has room for
// two lines of a long name.
struct LanguageLayout {
  float cardW = kCardWidth;
  float inset = kInset;
  float titleH = 56;
  float rowH = kRowHeight;
  float nameRight = 92;  // from the row's right side: the tick and its margin
  float pickFirstH = 28;

  explicit LanguageLayout(float scale) {
    if (scale <= 1) return;
    cardW = 516;
    inset = 16;
    nameRight = 76;
    pickFirstH = std::ceil(28 * scale);
    if (scale >= 1.5F) rowH = 130;
  }
  float innerW() const { return cardW - 2 * inset; }
};

// One language row: its check mark first (child 0, the selected look: a warm
// highlight over the whole row and a green tick), then the language's own name.
ViewObject& languageRow(MainSceneBuild& b, ViewObject& content, std::size_t index,
                        const std::string& name) {
  ViewObject& row = button(content, std::to_string(index), "", 0, 0, 0, 0, palette::kSlot);
  ViewObject& check = panel(row, "Check", 0, 0, 0, 0, palette::kSlotSelected, kRowHeight / 4);
  check.setActive(false);
  ViewObject& tick = panel(check, "Tick", 0, 0, kTick, kTick, palette::kPositive, kTick / 2);
  label(tick, "Glyph", "\u2713", 0, 0, kTick, kTick, 28, palette::kInkOnDark).text->bold = true;
  label(row, "Name", name, 0, 0, 0, 0, 30, palette::kInk, HAlign::Left).text->bold = true;
  row.button->onClick = [&c = b.controller](ViewObject& pressed) {
    c.SelectLanguageOfGame(pressed);
  };
  return row;
}

void placeRow(ViewObject& row, std::size_t index, const LanguageLayout& l) {
  const float w = l.innerW();
  place(row, 0, static_cast<float>(index) * (l.rowH + kRowGap), w, l.rowH);
  row.image->cornerRadius = kRowHeight / 4;
  ViewObject& check = row.child(0);
  place(check, 0, 0, w, l.rowH);
  place(check.child(0), w - 68, (l.rowH - kTick) / 2, kTick, kTick);
  place(*row.childNamed("Name"), 28, 0, w - 28 - l.nameRight, l.rowH);
}

// The parts the layout moves at each text size.
struct LanguageCard {
  ViewObject& card;
  ViewObject& title;
  ViewObject& accent;
  ViewObject& list;
  ViewObject& content;
  ViewObject& pickFirst;
  ViewObject& apply;
};

void layOut(const LanguageCard& p, float scale) {
  const LanguageLayout l(scale);
  const float w = l.innerW();
  place(p.title, l.inset, 36, w, l.titleH);
  const float accentY = 36 + l.titleH + 12;
  place(p.accent, l.cardW / 2 - 40, accentY, 80, 6);
  const float listY = accentY + 32;
  const std::size_t rows = p.content.childCount();
  for (std::size_t i = 0; i < rows; ++i) placeRow(p.content.child(i), i, l);
  const float step = l.rowH + kRowGap;
  const float contentH = static_cast<float>(rows) * step;
  const std::size_t visible = std::min(std::max<std::size_t>(rows, 1), kRowsInView);
  const float foot = l.pickFirstH + 4 + 80 + 32;
  const float room = Runtime::kScreenHeight - 2 * kScreenMargin - listY - foot;
  const float listH = std::min(static_cast<float>(visible) * step - kRowGap, room);
  place(p.content, 0, 0, w, contentH);
  place(p.list, l.inset, listY, w, listH);
  p.list.scrolls = contentH - kRowGap > listH + 0.5F;
  p.content.localPosition.y =
      std::clamp(p.content.localPosition.y, 0.0F, std::max(0.0F, contentH - listH));
  place(p.pickFirst, l.inset, listY + listH + 2, w, l.pickFirstH);
  const float applyY = listY + listH + l.pickFirstH + 4;
  place(p.apply, 90, applyY, l.cardW - 180, 80);
  const float cardH = applyY + 80 + 32;
  place(p.card, (Runtime::kScreenWidth - l.cardW) / 2, (Runtime::kScreenHeight - cardH) / 2,
        l.cardW, cardH);
}

}  // namespace

void buildLanguagePanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  LanguageSelection& selection = c.languageSelection();
  const auto& languages = b.services.content.languages;

  ViewObject& backdrop = screenPanel(b.canvas, "SelectLanguagePanel", Color::rgb(0x0B0E16, 0.78F));
  backdrop.setActive(false);

  ViewObject& card = panel(backdrop, "Card", 0, 0, kCardWidth, 0, palette::kPanel, 28);
  card.blocksInput = true;
  ViewObject& title = label(card, "Title", "Choose a language", 0, 0, 0, 0, 34);
  title.text->bold = true;
  b.translate(title, "UI_LANGUAGE_TITLE");
  ViewObject& accent = panel(card, "Accent", 0, 0, 0, 0, palette::kAccent, 3);

  ViewObject& view = node(card, "LanguageList", 0, 0, 0, 0);
  view.clips = true;
  ViewObject& content = node(view, "LanguageContent", 0, 0, 0, 0);
  selection.refs.LanguageContent = &content;
  selection.languagesManagement.clear();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    ViewObject& row = languageRow(b, content, i, languages[i].displayName);
    selection.languagesManagement.push_back({languages[i].languageCode, &row});
  }

  ViewObject& pickFirst =
      label(card, "PickFirst", "Tap a language first.", 0, 0, 0, 0, 20, palette::kNegative);
  b.translate(pickFirst, "UI_LANGUAGE_PICK_FIRST");
  pickFirst.setActive(false);
  selection.refs.LanguagePickFirst = &pickFirst;

  ViewObject& apply =
      button(card, "ApplyLanguageBtn", "Apply", 0, 0, kCardWidth - 180, 80, palette::kAccent);
  b.translate(apply.child(0), "UI_LANGUAGE_APPLY");
  apply.button->onClick = [&c](ViewObject&) { c.ApplyLanguage(); };
  selection.refs.SelectLanguagePanel = &backdrop;

  const LanguageCard parts{card, title, accent, view, content, pickFirst, apply};
  layOut(parts, 1);
  b.scene.onTextScale([parts](float scale) { layOut(parts, scale); });
}

}  // namespace kv
