// SPDX-License-Identifier: MIT
// The "Why?" side of the results card: for each of the six numbers the terms that
// made it, in the order they were applied, with bars for their size (green gains,
// red losses); the nine qualities asked against given; and a one-line verdict.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/StoreKeys.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "video/BreakdownRounding.h"
#include "video/VideoResults.h"
#include "video/VideoViews.h"

namespace kv {

using namespace video;

namespace {

// Fills the "Why?" panel from a video's breakdown. PresentBreakdown resets the panel to closed and
// either opens the first tab or leaves a message when there is no breakdown; Breakdown then flips
// between the panel and what it covers. BreakdownOf marks the picked tab and hands over to
// fillTerms for one number or to fillQualities for the nine qualities. Both take their figures
// from ShownMeasure, which rounds all terms of a number together, so that the two views agree.
constexpr const char* kMeasureNames[kMeasures] = {"Views",    "Comments",  "Likes",
                                                  "Dislikes", "Followers", "Revenue"};
constexpr const char* kQualitiesTab = "Qualities";
// categoryName checks a category against kQualityCategories alone before indexing the names, so
// the table must have exactly that size.
static_assert(textkeys::kQualityNames.size() == kQualityCategories);

// Puts a for each "{0}" and then b for each "{1}": "{0}: {1}" with "Music" and "120" gives "Music:
// 120". Without b, "{1}" is replaced by nothing.
std::string withArgs(std::string pattern, const std::string& a, const std::string& b = {}) {
  for (const auto& [mark, value] :
       {std::pair<std::string, const std::string&>{"{0}", a}, {"{1}", b}}) {
    // The search goes on behind the inserted value, so a value that contains its own mark cannot
    // loop forever.
    for (auto at = pattern.find(mark); at != std::string::npos;
         at = pattern.find(mark, at + value.size())) {
      pattern.replace(at, mark.size(), value);
    }
  }
  return pattern;
}

// The terms of one number rounded as the panel shows them, so the rows add up to
// the total line.
struct ShownMeasure {
  AmountScale scale;
  RoundedTerms rounded;

  // The scale is chosen from the number's total, so all its rows share one rounding step however
  // small a single term is.
  ShownMeasure(const ResultBreakdown& b, Measure m)
      : scale(breakdownScale(b.total(m), m == Measure::Revenue)) {
    std::vector<double> amounts;
    for (const auto& t : b.of(m)) amounts.push_back(t.amount);
    rounded = roundToTotal(amounts, scale.step());
  }
  // The index i counts in the full term list of the measure, not in the rows on screen, because
  // rounded.terms runs parallel to b.of(m).
  std::string term(std::size_t i, bool withSign) const {
    return shownAmount(rounded.terms[i], scale, withSign);
  }
  std::string total() const { return shownAmount(rounded.total, scale, false); }
  // What the terms of quality `category` add up to, as shown.
  std::string moved(const ResultBreakdown& b, Measure m, int category) const {
    // Adds the rounded terms instead of the exact amounts, so the figure matches the rows of the
    // term list: 12 and -5 in rounded steps give 7. The breakdown and measure must be those this
    // object was built from, or the indexes would not fit.
    std::int64_t sum = 0;
    const auto& terms = b.of(m);
    for (std::size_t i = 0; i < terms.size(); ++i) {
      if (terms[i].kind == TermKind::Quality && terms[i].category == category)
        sum += rounded.terms[i];
    }
    return shownAmount(sum, scale, true);
  }
};

}  // namespace

std::string VideoResults::categoryName(int category) const {
  // An unknown category gives an empty name instead of reading outside the table.
  if (category < 0 || category >= kQualityCategories) return {};
  return tr(textkeys::kQualityNames[category]);
}

std::string VideoResults::termName(const BreakdownTerm& t, const ResultBreakdown& b) const {
  using namespace textkeys;
  switch (t.kind) {
    case TermKind::Base:
      return tr(kBreakdownBase);
    case TermKind::Promotion:
      return tr(kBreakdownPromotion);
    case TermKind::Quality: {
      // The category is used as an index without a check. A Quality term must therefore carry 0 to
      // 8, which ResultBreakdown::parse enforces for stored text.
      const bool met = b.qualities[static_cast<std::size_t>(t.category)].met;
      return categoryName(t.category) + (met ? " \u2713" : " \u2717");
    }
    case TermKind::FeaturedGame:
      return tr(kBreakdownFeaturedGame);
    case TermKind::Partner:
      return tr(kBreakdownPartner);
    case TermKind::Advertiser:
      return tr(kBreakdownAdvertiser);
    case TermKind::FeaturedAdvertiser:
      return tr(kBreakdownFeaturedAdvertiser);
    case TermKind::Rounding:
      return tr(kBreakdownRounding);
  }
  return {};
}

// "A", "A and B", "A, B and C".
std::string VideoResults::listText(const std::vector<std::string>& names) const {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The word for "and" goes only before the last name: with three names, i = 1 adds the comma
    // and i = 2 the word.
    if (i > 0) out += i + 1 == names.size() ? " " + tr(textkeys::kBreakdownAnd) + " " : ", ";
    out += names[i];
  }
  return out;
}

// Which qualities fell short, and which term other than the base brought the most views.
std::string VideoResults::verdictText(const ResultBreakdown& b) const {
  std::vector<std::string> missed;
  for (int i = 0; i < kQualityCategories; ++i) {
    if (!b.qualities[static_cast<std::size_t>(i)].met) missed.push_back(categoryName(i));
  }
  std::string out = missed.empty() ? tr(textkeys::kBreakdownAllMet)
                                   : withArgs(tr(textkeys::kBreakdownMissed), listText(missed));
  const BreakdownTerm* best = nullptr;
  // The position is kept beside the term because the rounded figure can only be looked up by
  // index.
  std::size_t bestAt = 0;
  const auto& views = b.of(Measure::Views);
  for (std::size_t i = 0; i < views.size(); ++i) {
    const BreakdownTerm& t = views[i];
    // Only gains compete, so if nothing beyond the base raised the views, the verdict ends after
    // its first sentence.
    if (t.kind == TermKind::Base || t.kind == TermKind::Rounding || t.amount <= 0) continue;
    // Strictly greater, so of two equal gains the one applied first is named.
    if (best == nullptr || t.amount > best->amount) {
      best = &t;
      bestAt = i;
    }
  }
  if (best != nullptr) {
    // termName would add the tick or cross to a quality's name, which does not belong inside the
    // sentence.
    std::string name =
        best->kind == TermKind::Quality ? categoryName(best->category) : termName(*best, b);
    const ShownMeasure shown(b, Measure::Views);
    out += ". " + withArgs(tr(textkeys::kBreakdownBest), name, shown.term(bestAt, false));
  }
  return out + ".";
}

namespace {

float heightOf(const ViewObject* o) {
  return o != nullptr ? o->rect.offsetMax.y - o->rect.offsetMin.y : 0;
}

// Makes the scroll content as tall as the list shown and brings its top into view.
void fitRowsContent(BreakdownPanelRefs& ui, float height) {
  if (ui.rowsContent == nullptr) return;
  // The top edge stays and the bottom edge moves: with the top at 0, a height of 120 puts
  // offsetMin.y at -120.
  ui.rowsContent->rect.offsetMin.y = ui.rowsContent->rect.offsetMax.y - height;
  ui.rowsContent->localPosition.y = 0;
}

}  // namespace

void VideoResults::fillTerms(const ResultBreakdown& b, Measure m) {
  BreakdownPanelRefs& ui = breakdownPanel;
  const ShownMeasure amounts(b, m);
  std::vector<const BreakdownTerm*> shown;
  // Links each row to its place in the full list. With a base, a term of 0 and a gain, the rows
  // hold terms 0 and 2, and the second row must read rounded term 2.
  std::vector<std::size_t> shownAt;
  const auto& terms = b.of(m);
  for (std::size_t i = 0; i < terms.size(); ++i) {
    // Terms that moved nothing get no row, but the base stays even at 0 as the starting point of
    // the sum.
    if (terms[i].kind == TermKind::Base || terms[i].amount != 0) {
      shown.push_back(&terms[i]);
      shownAt.push_back(i);
    }
  }
  // The largest absolute amount sets the full bar width: at a barWidth of 80, amounts of 200 and
  // -50 get bars of 80 and 20.
  double largest = 0;
  for (const auto* t : shown) largest = std::max(largest, std::abs(t->amount));
  for (std::size_t i = 0; i < ui.termRows.size(); ++i) {
    const auto& row = ui.termRows[i];
    // The rows are reused by each measure, so those beyond the current list have to be hidden.
    setShown(row.row, i < shown.size());
    if (i >= shown.size()) continue;
    const BreakdownTerm& t = *shown[i];
    setText(row.name, termName(t, b));
    // The base is a starting value and has no sign; the other terms are changes and show theirs.
    setText(row.amount, amounts.term(shownAt[i], t.kind != TermKind::Base));
    if (row.bar != nullptr && row.bar->image) {
      const float w =
          largest > 0 ? static_cast<float>(std::abs(t.amount) / largest) * ui.barWidth : 0;
      // A term other than 0 gets a bar at least 3 wide, so that a tiny one can still be seen; a
      // base of 0 gets none.
      row.bar->rect.offsetMax.x =
          row.bar->rect.offsetMin.x + (t.amount != 0 ? std::max(w, 3.0F) : 0);
      row.bar->image->color = t.kind == TermKind::Base ? ui.baseColor
                              : t.amount > 0           ? ui.gainColor
                                                       : ui.lossColor;
    }
  }
  setText(ui.total, tr(textkeys::kBreakdownTotal) + " = " + amounts.total());
  if (ui.total != nullptr) {
    const float rows = static_cast<float>(std::min(shown.size(), ui.termRows.size()));
    // The height is taken before the top edge moves, since the bottom edge is then set from it.
    // Three rows of height 20 put the top at -64, and a height of 18 puts the bottom at -82.
    const float h = ui.total->rect.offsetMax.y - ui.total->rect.offsetMin.y;
    ui.total->rect.offsetMax.y = -(rows * ui.rowHeight + 4);
    ui.total->rect.offsetMin.y = ui.total->rect.offsetMax.y - h;
  }
  // Only revenue swaps its total for a note when it has no rows. This must follow BreakdownOf,
  // which shows the total and hides the note for every measure tab.
  const bool nothing = m == Measure::Revenue && shown.empty();
  setShown(ui.note, nothing);
  setShown(ui.total, !nothing);
  if (nothing) setText(ui.note, tr(textkeys::kBreakdownNoRevenue));
  // The total's bottom edge gives the content height: at -82 it is 86, with 4 to spare.
  const float below = ui.total != nullptr ? -ui.total->rect.offsetMin.y + 4 : 0;
  fitRowsContent(ui, nothing ? heightOf(ui.note) : below);
}

void VideoResults::fillQualities(const ResultBreakdown& b) {
  BreakdownPanelRefs& ui = breakdownPanel;
  // Views and followers are rounded separately, each with the scale of its own total.
  const ShownMeasure views(b, Measure::Views);
  const ShownMeasure followers(b, Measure::Followers);
  for (std::size_t i = 0; i < ui.qualityRows.size() && i < b.qualities.size(); ++i) {
    const auto& row = ui.qualityRows[i];
    const QualityVerdict& q = b.qualities[i];
    const int category = static_cast<int>(i);
    // Mark and colour come from the stored verdict; asked and given are not compared again here.
    setText(row.name, categoryName(category) + (q.met ? " \u2713" : " \u2717"));
    if (row.name != nullptr && row.name->text)
      row.name->text->color = q.met ? ui.gainColor : ui.lossColor;
    setText(row.asked, std::to_string(q.asked));
    setText(row.given, std::to_string(q.given));
    setText(row.views, views.moved(b, Measure::Views, category));
    setText(row.followers, followers.moved(b, Measure::Followers, category));
  }
}

void VideoResults::PresentBreakdown() {
  BreakdownPanelRefs& ui = breakdownPanel;
  setShown(ui.panel, false);
  setShown(ui.covered, true);
  setText(ui.toggle != nullptr && !ui.toggle->children().empty() ? &ui.toggle->child(0) : nullptr,
          tr(textkeys::kBreakdownWhy));
  // Set before the early return below, so the picked measure is back at the first one even without
  // a breakdown.
  ui.measure = kMeasureNames[0];
  if (!breakdown) {
    // No text: an older build's video. A text that does not read back: a damaged store.
    const bool stored = !ctx_.store.getString(keys::ResultsBreakdown).empty();
    setText(ui.verdict, tr(stored ? textkeys::kBreakdownUnreadable : textkeys::kBreakdownMissing));
    for (ViewObject* tab : ui.tabs) setShown(tab, false);
    setShown(ui.terms, false);
    setShown(ui.qualities, false);
    setShown(ui.total, false);
    setShown(ui.note, false);
    return;
  }
  setText(ui.verdict, verdictText(*breakdown));
  for (ViewObject* tab : ui.tabs) setShown(tab, true);
  BreakdownOf(ui.measure);
}

void VideoResults::Breakdown() {
  BreakdownPanelRefs& ui = breakdownPanel;
  if (ui.panel == nullptr) return;
  // The panel's own active flag is the only record of which side is open. The covered part is set
  // to the opposite, and the button names the side a press leads to.
  const bool open = !ui.panel->activeSelf();
  setShown(ui.panel, open);
  setShown(ui.covered, !open);
  if (ui.toggle != nullptr && !ui.toggle->children().empty()) {
    setText(&ui.toggle->child(0), tr(open ? textkeys::kBreakdownBack : textkeys::kBreakdownWhy));
  }
}

void VideoResults::BreakdownOf(const std::string& measure) {
  // Without a breakdown a tab press leaves the message from PresentBreakdown in place.
  if (!breakdown) return;
  BreakdownPanelRefs& ui = breakdownPanel;
  ui.measure = measure;
  const bool qualities = measure == kQualitiesTab;
  setShown(ui.terms, !qualities);
  setShown(ui.total, !qualities);
  setShown(ui.qualities, qualities);
  setShown(ui.note, false);
  for (std::size_t i = 0; i < ui.tabs.size(); ++i) {
    ViewObject* tab = ui.tabs[i];
    // The tabs must stand in the order of kMeasureNames with the qualities tab after them, or the
    // wrong one is highlighted.
    const bool picked = i < kMeasures ? measure == kMeasureNames[i] : qualities;
    if (tab != nullptr && tab->image) tab->image->color = picked ? ui.tabPicked : ui.tabIdle;
    if (tab != nullptr && !tab->children().empty() && tab->child(0).text) {
      tab->child(0).text->color = picked ? ui.tabPickedInk : ui.tabIdleInk;
    }
  }
  if (qualities) {
    fillQualities(*breakdown);
    // The content height is shared by all tabs, so it must be set again here or the scroll range
    // of the previous tab would remain.
    fitRowsContent(ui, heightOf(ui.qualities));
    return;
  }
  for (int m = 0; m < kMeasures; ++m) {
    // The position of the name is cast to Measure, so kMeasureNames has to keep the order of that
    // enum. A name that matches none fills nothing.
    if (measure == kMeasureNames[m]) fillTerms(*breakdown, static_cast<Measure>(m));
  }
}

}  // namespace kv
