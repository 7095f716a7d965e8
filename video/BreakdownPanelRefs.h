// SPDX-License-Identifier: MIT
// The objects of the results' breakdown panel that the game fills, set by the scene.
#pragma once

#include <string>
#include <vector>

#include "platform/ViewObject.h"

namespace kv {

struct BreakdownPanelRefs {
  struct TermRow {
    ViewObject* row = nullptr;
    ViewObject* name = nullptr;
    ViewObject* bar = nullptr;  // its width grows with the amount: green a gain, red a loss
    ViewObject* amount = nullptr;
  };
  struct QualityRow {
    ViewObject* row = nullptr;
    ViewObject* name = nullptr;
    ViewObject* asked = nullptr;
    ViewObject* given = nullptr;
    ViewObject* views = nullptr;
    ViewObject* followers = nullptr;
  };
  ViewObject* panel = nullptr;   // `BreakdownPanel`, over the numbers and comments
  ViewObject* toggle = nullptr;  // `BreakdownBtn`, whose caption says where a press leads
  // What the open panel lies over (the results' numbers and comments): hidden
  // while it is open, so that neither its scroll bar nor its buttons are reached
  // beside or under the panel.
  ViewObject* covered = nullptr;
  ViewObject* verdict = nullptr;  // one line on top
  ViewObject* terms = nullptr;    // the rows of one number
  std::vector<TermRow> termRows;
  ViewObject* total = nullptr;      // "= the number shown"
  ViewObject* note = nullptr;       // a line when there is nothing to list
  ViewObject* qualities = nullptr;  // the table of the nine qualities
  // What the terms, the note and the table lie in: the content of a scroll area,
  // as tall as what is shown, so that the list scrolls to its end and no further.
  ViewObject* rowsContent = nullptr;
  std::vector<QualityRow> qualityRows;
  std::vector<ViewObject*> tabs;          // by measure, then the qualities' tab
  float barWidth = 0;                     // the width of the largest amount's bar
  float rowHeight = 0;                    // of a term row; the total follows the last one shown
  Color baseColor, gainColor, lossColor;  // the bars: a base, a gain, a loss
  Color tabIdle, tabPicked, tabIdleInk, tabPickedInk;  // the tabs and their captions
  std::string measure = "Views";                       // what the panel shows
};

}  // namespace kv
