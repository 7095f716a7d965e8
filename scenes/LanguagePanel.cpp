// SPDX-License-Identifier: MIT
// The language selection panel: a card over the whole screen with one row per
// language of the language table and the apply button. The settings panel has
// the button that opens it again.
#include <algorithm>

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

// One language row: its check mark first (child 0, the selected look: a warm
// highlight over the whole row and a green tick), then the language's own name.
ViewObject& languageRow(MainSceneBuild& b, ViewObject& content, std::size_t index,
                        const std::string& name) {
  const float w = kCardWidth - 2 * kInset;
  ViewObject& row =
      button(content, std::to_string(index), "", 0,
             static_cast<float>(index) * (kRowHeight + kRowGap), w, kRowHeight, palette::kSlot);
  ViewObject& check =
      panel(row, "Check", 0, 0, w, kRowHeight, palette::kSlotSelected, kRowHeight / 4);
  check.setActive(false);
  ViewObject& tick = panel(check, "Tick", w - 68, 23, 44, 44, palette::kPositive, 22);
  label(tick, "Glyph", "\u2713", 0, 0, 44, 44, 28, palette::kInkOnDark).text->bold = true;
  label(row, "Name", name, 28, 0, w - 120, kRowHeight, 30, palette::kInk, HAlign::Left).text->bold =
      true;
  row.button->onClick = [&c = b.controller](ViewObject& pressed) {
    c.SelectLanguageOfGame(pressed);
  };
  return row;
}

}  // namespace

void buildLanguagePanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  LanguageSelection& selection = c.languageSelection();
  const auto& languages = b.services.content.languages;

  ViewObject& backdrop = screenPanel(b.canvas, "SelectLanguagePanel", Color::rgb(0x0B0E16, 0.78F));
  backdrop.setActive(false);

  const std::size_t visible = std::min(std::max<std::size_t>(languages.size(), 1), kRowsInView);
  const float listHeight = static_cast<float>(visible) * (kRowHeight + kRowGap) - kRowGap;
  const float cardHeight = 136 + listHeight + 32 + 80 + 32;
  ViewObject& card = panel(backdrop, "Card", (540 - kCardWidth) / 2, (960 - cardHeight) / 2,
                           kCardWidth, cardHeight, palette::kPanel, 28);
  card.blocksInput = true;
  ViewObject& title =
      label(card, "Title", "Choose a language", kInset, 36, kCardWidth - 2 * kInset, 56, 34);
  title.text->bold = true;
  b.translate(title, "UI_LANGUAGE_TITLE");
  panel(card, "Accent", kCardWidth / 2 - 40, 104, 80, 6, palette::kAccent, 3);

  ViewObject& view = node(card, "LanguageList", kInset, 136, kCardWidth - 2 * kInset, listHeight);
  view.clips = true;
  view.scrolls = languages.size() > kRowsInView;
  const float contentHeight = static_cast<float>(languages.size()) * (kRowHeight + kRowGap);
  ViewObject& content = node(view, "LanguageContent", 0, 0, kCardWidth - 2 * kInset, contentHeight);
  selection.refs.LanguageContent = &content;
  selection.languagesManagement.clear();
  for (std::size_t i = 0; i < languages.size(); ++i) {
    ViewObject& row = languageRow(b, content, i, languages[i].displayName);
    selection.languagesManagement.push_back({languages[i].languageCode, &row});
  }

  ViewObject& pickFirst =
      label(card, "PickFirst", "Tap a language first.", kInset, 136 + listHeight + 2,
            kCardWidth - 2 * kInset, 28, 20, palette::kNegative);
  b.translate(pickFirst, "UI_LANGUAGE_PICK_FIRST");
  pickFirst.setActive(false);
  selection.refs.LanguagePickFirst = &pickFirst;

  ViewObject& apply = button(card, "ApplyLanguageBtn", "Apply", 90, 136 + listHeight + 32,
                             kCardWidth - 180, 80, palette::kAccent);
  b.translate(apply.child(0), "UI_LANGUAGE_APPLY");
  apply.button->onClick = [&c](ViewObject&) { c.ApplyLanguage(); };
  selection.refs.SelectLanguagePanel = &backdrop;
}

}  // namespace kv
