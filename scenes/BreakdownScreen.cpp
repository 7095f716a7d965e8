// SPDX-License-Identifier: MIT
// The breakdown side of the results card: the "Why?" button in the results' header,
// and over the numbers and comments a panel with the verdict, a tab per number
// (and one for the qualities), the rows of terms with their bars, the total, and
// the table of the nine qualities asked against given.
#include "controller/Controller.h"
#include "scenes/MainScene.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

constexpr int kTermRows = 13;  // the base, promotion, nine qualities, the featured game, rounding

void buildTabs(MainSceneBuild& b, ViewObject& panel) {
  Controller& c = b.controller;
  const std::pair<const char*, const char*> tabs[] = {
      {"Views", "UI_BREAKDOWN_TAB_VIEWS"},         {"Comments", "UI_BREAKDOWN_TAB_COMMENTS"},
      {"Likes", "UI_BREAKDOWN_TAB_LIKES"},         {"Dislikes", "UI_BREAKDOWN_TAB_DISLIKES"},
      {"Followers", "UI_BREAKDOWN_TAB_FOLLOWERS"}, {"Revenue", "UI_BREAKDOWN_TAB_REVENUE"},
      {"Qualities", "UI_BREAKDOWN_TAB_QUALITIES"}};
  // Three wide tabs over four: "Comments" is the longest word of the row in several languages.
  ViewObject& row = node(panel, "Tabs", 10, 74, 490, 88);
  for (std::size_t i = 0; i < std::size(tabs); ++i) {
    const std::size_t perRow = i < 3 ? 3 : 4;
    const std::size_t column = i < 3 ? i : i - 3;
    const float w = (490.0F + 4.0F) / static_cast<float>(perRow) - 4.0F;
    const float x = static_cast<float>(column) * (w + 4.0F);
    const float y = i < 3 ? 0.0F : 45.0F;
    ViewObject& tab = button(row, std::string(tabs[i].first) + "Btn", tabs[i].first, x, y, w, 40,
                             palette::kSlot, palette::kInk);
    tab.child(0).text->size = 15;
    b.translate(tab.child(0), tabs[i].second);
    const std::string measure = tabs[i].first;
    tab.button->onClick = [&c, measure](ViewObject&) { c.BreakdownOf(measure); };
    c.breakdownPanel.tabs.push_back(&tab);
  }
}

constexpr float kRow = 28;

void buildTermRows(ViewObject& panel, BreakdownPanelRefs& ui) {
  ui.terms = &node(panel, "Terms", 10, 168, 490, (kTermRows + 1) * kRow + 8);
  ui.barWidth = 150;
  ui.rowHeight = kRow;
  for (int i = 0; i < kTermRows; ++i) {
    ViewObject& row =
        node(*ui.terms, std::to_string(i), 0, static_cast<float>(i) * kRow, 490, kRow);
    BreakdownPanelRefs::TermRow r;
    r.row = &row;
    r.name = &label(row, "Name", "", 0, 0, 215, 28, 17, palette::kInk, HAlign::Left);
    r.bar = &ui::panel(row, "Bar", 222, 6, 0, 16, palette::kPositive, 4);
    r.amount = &label(row, "Amount", "", 378, 0, 112, 28, 17, palette::kInk, HAlign::Right);
    r.amount->text->bold = true;
    ui.termRows.push_back(r);
  }
  // The total stands under the last row shown; the game moves it there.
  ui.total = &label(*ui.terms, "Total", "", 0, kTermRows * kRow + 4, 490, 32, 20, palette::kInk,
                    HAlign::Right);
  ui.total->text->bold = true;
  ui.note = &label(panel, "Note", "", 10, 168, 490, 60, 17, palette::kInkSoft, HAlign::Left);
}

void buildQualityTable(MainSceneBuild& b, ViewObject& panel, BreakdownPanelRefs& ui) {
  ui.qualities = &node(panel, "QualityTable", 10, 168, 490, 10 * 32);
  const std::pair<const char*, const char*> columns[] = {{"Quality", "UI_BREAKDOWN_QUALITY"},
                                                         {"Asked", "UI_BREAKDOWN_ASKED"},
                                                         {"Given", "UI_BREAKDOWN_GIVEN"},
                                                         {"Views", "UI_BREAKDOWN_VIEWS"},
                                                         {"Followers", "UI_BREAKDOWN_FOLLOWERS"}};
  const float xs[] = {0, 150, 215, 280, 385};
  const float ws[] = {150, 65, 65, 105, 105};
  ViewObject& head = node(*ui.qualities, "Header", 0, 0, 490, 30);
  for (std::size_t k = 0; k < std::size(columns); ++k) {
    b.translate(label(head, columns[k].first, columns[k].first, xs[k], 0, ws[k], 30, 14,
                      palette::kInkSoft, k == 0 ? HAlign::Left : HAlign::Right),
                columns[k].second);
  }
  for (int i = 0; i < kQualityCategories; ++i) {
    ViewObject& row =
        node(*ui.qualities, std::to_string(i), 0, 32 + static_cast<float>(i) * 32, 490, 30);
    BreakdownPanelRefs::QualityRow r;
    r.row = &row;
    r.name = &label(row, "Name", "", xs[0], 0, ws[0], 30, 17, palette::kInk, HAlign::Left);
    r.asked = &label(row, "Asked", "", xs[1], 0, ws[1], 30, 17, palette::kInk, HAlign::Right);
    r.given = &label(row, "Given", "", xs[2], 0, ws[2], 30, 17, palette::kInk, HAlign::Right);
    r.views = &label(row, "Views", "", xs[3], 0, ws[3], 30, 17, palette::kInk, HAlign::Right);
    r.followers =
        &label(row, "Followers", "", xs[4], 0, ws[4], 30, 17, palette::kInk, HAlign::Right);
    ui.qualityRows.push_back(r);
  }
}

}  // namespace

void buildResultsBreakdown(MainSceneBuild& b) {
  Controller& c = b.controller;
  BreakdownPanelRefs& ui = c.breakdownPanel;
  ViewObject& results = *c.CommentsPanel;
  ui.baseColor = palette::kAccentAlt;
  ui.gainColor = palette::kPositive;
  ui.lossColor = palette::kNegative;
  ui.tabIdle = palette::kSlot;
  ui.tabPicked = palette::kPanelDark;
  ui.tabIdleInk = palette::kInk;
  ui.tabPickedInk = palette::kInkOnDark;

  ui.toggle = &button(results, "BreakdownBtn", "Why?", 365, 210, 150, 44, palette::kAccentAlt);
  ui.toggle->button->onClick = [&c](ViewObject&) { c.Breakdown(); };

  // Over the numbers and the comments, above the close button.
  ViewObject& panel = ui::panel(results, "BreakdownPanel", 15, 288, 510, 574, palette::kPanel, 18);
  panel.blocksInput = true;
  ui.panel = &panel;
  ui.verdict = &label(panel, "Verdict", "", 14, 8, 482, 62, 18, palette::kInk, HAlign::Left);
  ui.verdict->text->bold = true;
  buildTabs(b, panel);
  buildTermRows(panel, ui);
  buildQualityTable(b, panel, ui);
  panel.setActive(false);
}

}  // namespace kv
