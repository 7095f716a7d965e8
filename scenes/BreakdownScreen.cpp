// SPDX-License-Identifier: MIT
// The breakdown side of the results card: the "Why?" button in the results' header,
// and over the numbers and comments a panel with the verdict, a tab per number
// (and one for the qualities), the rows of terms with their bars, the total, and
// the table of the nine qualities asked against given. The rows and the table
// scroll under the tabs where a larger text size makes them taller than the panel.
#include <array>
#include <memory>
#include <vector>

#include "controller/Controller.h"
#include "scenes/BuiltLayout.h"
#include "scenes/MainScene.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

constexpr int kTermRows = 13;  // the base, promotion, nine qualities, the featured game, rounding
constexpr float kTabsW = 490;

// The breakdown's boxes that move with the text size.
struct BreakdownLayout {
  ViewObject* toggle = nullptr;
  ViewObject* panel = nullptr;
  ViewObject* verdict = nullptr;
  ViewObject* tabRow = nullptr;
  ViewObject* rows = nullptr;  // the scroll area of the terms and the table
  ViewObject* qualityHeader = nullptr;
  std::array<ViewObject*, 5> headers{};
};

// Lays the tabs out in rows of `perRow` (the first row of three at the normal
// size, then four); a row's tabs share its width.
void placeTabs(const std::vector<ViewObject*>& tabs, float s) {
  std::vector<std::size_t> rowSizes;
  if (s <= 1) {
    rowSizes = {3, 4};
  } else {
    // At 150 % two words of the longest ("Commentaires") fill a row.
    const std::size_t perRow = s >= 1.5F ? 2 : 3;
    for (std::size_t left = tabs.size(); left > 0; left -= std::min(left, perRow))
      rowSizes.push_back(std::min(left, perRow));
  }
  const float h = s <= 1 ? 40 : 40 + 8 * (s - 1) / 0.5F;
  const float gap = s <= 1 ? 5 : 4;
  std::size_t i = 0;
  for (std::size_t r = 0; r < rowSizes.size(); ++r) {
    const auto n = static_cast<float>(rowSizes[r]);
    const float w = (kTabsW + 4.0F) / n - 4.0F;
    for (std::size_t column = 0; column < rowSizes[r] && i < tabs.size(); ++column, ++i)
      place(*tabs[i], static_cast<float>(column) * (w + 4.0F), static_cast<float>(r) * (h + gap), w,
            h);
  }
}

float tabsHeight(std::size_t tabs, float s) {
  if (s <= 1) return 88;
  const std::size_t perRow = s >= 1.5F ? 2 : 3;
  const auto rows = static_cast<float>((tabs + perRow - 1) / perRow);
  const float h = 40 + 8 * (s - 1) / 0.5F;
  return rows * h + (rows - 1) * 4;
}

void buildTabs(MainSceneBuild& b, ViewObject& panel) {
  Controller& c = b.controller;
  const std::pair<const char*, const char*> tabs[] = {
      {"Views", "UI_BREAKDOWN_TAB_VIEWS"},         {"Comments", "UI_BREAKDOWN_TAB_COMMENTS"},
      {"Likes", "UI_BREAKDOWN_TAB_LIKES"},         {"Dislikes", "UI_BREAKDOWN_TAB_DISLIKES"},
      {"Followers", "UI_BREAKDOWN_TAB_FOLLOWERS"}, {"Revenue", "UI_BREAKDOWN_TAB_REVENUE"},
      {"Qualities", "UI_BREAKDOWN_TAB_QUALITIES"}};
  // Three wide tabs over four: "Comments" is the longest word of the row in several languages.
  ViewObject& row = node(panel, "Tabs", 10, 74, kTabsW, 88);
  for (std::size_t i = 0; i < std::size(tabs); ++i) {
    ViewObject& tab = button(row, std::string(tabs[i].first) + "Btn", tabs[i].first, 0, 0, 100, 40,
                             palette::kSlot, palette::kInk);
    tab.child(0).text->size = 15;
    b.translate(tab.child(0), tabs[i].second);
    const std::string measure = tabs[i].first;
    tab.button->onClick = [&c, measure](ViewObject&) { c.BreakdownOf(measure); };
    c.breakdownPanel.tabs.push_back(&tab);
  }
  placeTabs(c.breakdownPanel.tabs, 1);
}

constexpr float kRow = 28;
constexpr float kTermNameW = 350;  // at a larger text size, where the bar runs under the name

// A term row: at the normal size the name, the bar and the amount side by
// side; at a larger one the name has the width the amount leaves, and the bar
// runs under it.
void placeTermRow(const BreakdownPanelRefs::TermRow& r, std::size_t i, float rowH, float s) {
  place(*r.row, 0, static_cast<float>(i) * rowH, kTabsW, rowH);
  if (s <= 1) {
    place(*r.name, 0, 0, 215, kRow);
    place(*r.bar, 222, 6, 0, 16);
    place(*r.amount, 378, 0, 112, kRow);
    return;
  }
  // The amount keeps clear of the scroll bar at the right edge.
  const float lineH = kRow * s;
  place(*r.name, 0, 0, kTermNameW, lineH);
  place(*r.bar, 0, lineH + 1, 0, 5);
  place(*r.amount, kTermNameW + 4, 0, 120, lineH);
}

float termRowHeight(float s) {
  return s <= 1 ? kRow : kRow * s + 8;
}

void buildTermRows(ViewObject& content, BreakdownPanelRefs& ui) {
  ui.terms = &node(content, "Terms", 0, 0, kTabsW, (kTermRows + 1) * kRow + 8);
  ui.barWidth = 150;
  ui.rowHeight = kRow;
  for (int i = 0; i < kTermRows; ++i) {
    ViewObject& row =
        node(*ui.terms, std::to_string(i), 0, static_cast<float>(i) * kRow, kTabsW, kRow);
    BreakdownPanelRefs::TermRow r;
    r.row = &row;
    r.name = &label(row, "Name", "", 0, 0, 215, 28, 17, palette::kInk, HAlign::Left);
    r.bar = &ui::panel(row, "Bar", 222, 6, 0, 16, palette::kPositive, 4);
    r.amount = &label(row, "Amount", "", 378, 0, 112, 28, 17, palette::kInk, HAlign::Right);
    r.amount->text->bold = true;
    ui.termRows.push_back(r);
  }
  // The total stands under the last row shown; the game moves it there.
  ui.total = &label(*ui.terms, "Total", "", 0, kTermRows * kRow + 4, kTabsW, 32, 20, palette::kInk,
                    HAlign::Right);
  ui.total->text->bold = true;
  ui.note = &label(content, "Note", "", 0, 0, kTabsW, 60, 17, palette::kInkSoft, HAlign::Left);
}

// The table's columns at the normal size: the quality, then its four numbers.
constexpr float kColumnX[] = {0, 150, 215, 280, 385};
constexpr float kColumnW[] = {150, 65, 65, 105, 105};
// At a larger size the quality has a line of its own, and its four numbers the
// line under it, each centred under its header with room for the header's word,
// clear of the scroll bar at the right edge.
constexpr float kNumberX[] = {10, 120, 216, 346};
constexpr float kNumberW[] = {110, 96, 130, 130};

// Places a table row's five cells (the header's too) and returns its height.
float placeTableCells(const std::array<ViewObject*, 5>& cells, float s) {
  for (std::size_t k = 1; k < cells.size(); ++k)
    cells[k]->text->halign = s <= 1 ? HAlign::Right : HAlign::Center;
  if (s <= 1) {
    for (std::size_t k = 0; k < cells.size(); ++k)
      place(*cells[k], kColumnX[k], 0, kColumnW[k], 30);
    return 30;
  }
  const float lineH = 30 + 20 * (s - 1);
  place(*cells[0], 0, 0, kTabsW, lineH);
  for (std::size_t k = 1; k < cells.size(); ++k)
    place(*cells[k], kNumberX[k - 1], lineH, kNumberW[k - 1], lineH);
  return 2 * lineH;
}

std::array<ViewObject*, 5> cellsOf(const BreakdownPanelRefs::QualityRow& r) {
  return {r.name, r.asked, r.given, r.views, r.followers};
}

// Lays the table out; returns its height.
float placeQualityTable(BreakdownPanelRefs& ui, ViewObject& header,
                        const std::array<ViewObject*, 5>& headers, float s) {
  const float headerH = placeTableCells(headers, s);
  place(header, 0, 0, kTabsW, headerH);
  float y = headerH + 2;
  for (const auto& r : ui.qualityRows) {
    const float h = placeTableCells(cellsOf(r), s);
    place(*r.row, 0, y, kTabsW, h);
    y += h + 2;
  }
  place(*ui.qualities, 0, 0, kTabsW, y);
  return y;
}

void buildQualityTable(MainSceneBuild& b, ViewObject& content, BreakdownPanelRefs& ui,
                       BreakdownLayout& laidOut) {
  ui.qualities = &node(content, "QualityTable", 0, 0, kTabsW, 10 * 32);
  const std::pair<const char*, const char*> columns[] = {{"Quality", "UI_BREAKDOWN_QUALITY"},
                                                         {"Asked", "UI_BREAKDOWN_ASKED"},
                                                         {"Given", "UI_BREAKDOWN_GIVEN"},
                                                         {"Views", "UI_BREAKDOWN_VIEWS"},
                                                         {"Followers", "UI_BREAKDOWN_FOLLOWERS"}};
  ViewObject& head = node(*ui.qualities, "Header", 0, 0, kTabsW, 30);
  laidOut.qualityHeader = &head;
  for (std::size_t k = 0; k < std::size(columns); ++k) {
    laidOut.headers[k] =
        &b.translate(label(head, columns[k].first, columns[k].first, kColumnX[k], 0, kColumnW[k],
                           30, 14, palette::kInkSoft, k == 0 ? HAlign::Left : HAlign::Right),
                     columns[k].second);
  }
  for (int i = 0; i < kQualityCategories; ++i) {
    ViewObject& row =
        node(*ui.qualities, std::to_string(i), 0, 32 + static_cast<float>(i) * 32, kTabsW, 30);
    BreakdownPanelRefs::QualityRow r;
    r.row = &row;
    r.name = &label(row, "Name", "", 0, 0, 150, 30, 17, palette::kInk, HAlign::Left);
    r.asked = &label(row, "Asked", "", 0, 0, 65, 30, 17, palette::kInk, HAlign::Right);
    r.given = &label(row, "Given", "", 0, 0, 65, 30, 17, palette::kInk, HAlign::Right);
    r.views = &label(row, "Views", "", 0, 0, 105, 30, 17, palette::kInk, HAlign::Right);
    r.followers = &label(row, "Followers", "", 0, 0, 105, 30, 17, palette::kInk, HAlign::Right);
    placeTableCells(cellsOf(r), 1);
    ui.qualityRows.push_back(r);
  }
}

// At a larger text size the toggle grows with the results' header, the panel
// starts under it, the verdict has room for three lines and the tabs take
// more rows; the rows and the table then scroll in what is left.
void growBreakdownPanel(const BreakdownLayout& l, float s) {
  constexpr float kTop = 182;
  constexpr float kBottom = 862;
  const float headerH = resultsHeaderHeight(s);
  const float toggleW = 150 * s;
  const float toggleH = 44 * s;
  place(*l.toggle, 515 - toggleW, kTop + (headerH - toggleH) / 2, toggleW, toggleH);
  const float panelTop = kTop + headerH + 10;
  const float panelH = kBottom - panelTop;
  place(*l.panel, 15, panelTop, 510, panelH);
  const float verdictH = 69 * s;
  place(*l.verdict, 14, 8, 482, verdictH);
  const float tabsTop = 8 + verdictH + 4;
  const float tabsH = tabsHeight(7, s);
  place(*l.tabRow, 10, tabsTop, kTabsW, tabsH);
  const float rowsTop = tabsTop + tabsH + 6;
  place(*l.rows, 10, rowsTop, kTabsW, panelH - rowsTop);
}

void layOutBreakdown(Controller& c, const BreakdownLayout& l, const BuiltLayout& built, float s) {
  BreakdownPanelRefs& ui = c.breakdownPanel;
  built.restore();
  if (s > 1) growBreakdownPanel(l, s);
  placeTabs(ui.tabs, s);
  ui.rowHeight = termRowHeight(s);
  ui.barWidth = s <= 1 ? 150 : kTermNameW;
  for (std::size_t i = 0; i < ui.termRows.size(); ++i)
    placeTermRow(ui.termRows[i], i, ui.rowHeight, s);
  const float totalH = 32 * s;
  place(*ui.total, 0, kTermRows * ui.rowHeight + 4, kTabsW, totalH);
  place(*ui.terms, 0, 0, kTabsW, kTermRows * ui.rowHeight + totalH + 8);
  place(*ui.note, 0, 0, kTabsW, 60 * s);
  placeQualityTable(ui, *l.qualityHeader, l.headers, s);
  // The shown measure again, with the bars, the total and the list's height for the new rows.
  c.BreakdownOf(ui.measure);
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

  ui.covered = results.childNamed("Body");
  // Over the numbers and the comments, above the close button.
  ViewObject& panel = ui::panel(results, "BreakdownPanel", 15, 288, 510, 574, palette::kPanel, 18);
  panel.blocksInput = true;
  ui.panel = &panel;
  ui.verdict = &label(panel, "Verdict", "", 14, 8, 482, 62, 18, palette::kInk, HAlign::Left);
  ui.verdict->text->bold = true;
  buildTabs(b, panel);
  ViewObject& rows = node(panel, "Rows", 10, 168, kTabsW, 574 - 168);
  rows.scrolls = true;
  rows.clips = true;
  rows.blocksInput = true;
  ViewObject& content = node(rows, "Content", 0, 0, kTabsW, (kTermRows + 1) * kRow + 8);
  ui.rowsContent = &content;
  BreakdownLayout laidOut;
  buildTermRows(content, ui);
  buildQualityTable(b, content, ui, laidOut);
  panel.setActive(false);

  laidOut.toggle = ui.toggle;
  laidOut.panel = &panel;
  laidOut.verdict = ui.verdict;
  laidOut.tabRow = panel.childNamed("Tabs");
  laidOut.rows = &rows;
  auto built = std::make_shared<BuiltLayout>();
  built->keep({ui.toggle, &panel, ui.verdict, laidOut.tabRow, &rows});
  b.scene.onTextScale([&c, laidOut, built](float s) { layOutBreakdown(c, laidOut, *built, s); });
}

}  // namespace kv
