// SPDX-License-Identifier: MIT
// ResultBreakdown: why a video's numbers came out as they did.
//
// While the results are computed, every term that moves views, comments, likes,
// dislikes, new followers or revenue is written down in the order it is applied:
// the follower bracket's base, the views bought by promotion, the push of each of
// the nine qualities, the featured game, the partner program, the advertiser and
// its featured bonus, and the final rounding. The amounts are the exact changes of
// the computed values, so the terms of a number add up to the number shown. The
// recording draws nothing and changes nothing: it only watches.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class Measure : int { Views, Comments, Likes, Dislikes, Followers, Revenue };
inline constexpr int kMeasures = 6;
inline constexpr int kQualityCategories = 9;

enum class TermKind : int {
  Base,                // the follower bracket's starting value
  Promotion,           // views bought with the promotion money
  Quality,             // one quality met or missed (`category` says which)
  FeaturedGame,        // the newspaper's featured game
  Partner,             // the partner program's pay per block of views
  Advertiser,          // the advertiser's fee
  FeaturedAdvertiser,  // the newspaper's featured advertiser's bonus
  Rounding,            // the last rounding to a whole number, when it moved the number
};

struct BreakdownTerm {
  TermKind kind = TermKind::Base;
  int category = -1;  // the quality category of a Quality term, else -1
  double amount = 0;
  bool operator==(const BreakdownTerm&) const = default;
};

// What the video type asked of one quality and what the player gave it.
struct QualityVerdict {
  int asked = 0;
  int given = 0;
  bool met = true;
  bool operator==(const QualityVerdict&) const = default;
};

struct ResultBreakdown {
  std::array<std::vector<BreakdownTerm>, kMeasures> terms;
  std::array<QualityVerdict, kQualityCategories> qualities{};

  std::vector<BreakdownTerm>& of(Measure m) { return terms[static_cast<std::size_t>(m)]; }
  const std::vector<BreakdownTerm>& of(Measure m) const {
    return terms[static_cast<std::size_t>(m)];
  }
  // The terms of `m` summed in the order they were applied.
  double total(Measure m) const;
  // How much quality `category` moved `m`.
  double moved(Measure m, int category) const;

  // A compact text for the store; `parse` reads it back exactly, or gives nothing
  // for a text it does not understand.
  std::string serialize() const;
  static std::optional<ResultBreakdown> parse(std::string_view text);

  bool operator==(const ResultBreakdown&) const = default;
};

// Writes terms into a breakdown, or does nothing when there is none to write into,
// so the results read the same with and without the recording.
class BreakdownRecorder {
 public:
  explicit BreakdownRecorder(ResultBreakdown* target) : b_(target) {}

  // A number's first value.
  void start(Measure m, TermKind kind, double value) { add(m, kind, value, -1); }
  // A step from `before` to `after`: the term is the exact change.
  void moved(Measure m, TermKind kind, double before, double after, int category = -1) {
    add(m, kind, after - before, category);
  }
  // The final rounding, kept only when it changed the number.
  void rounded(Measure m, double before, double after) {
    if (after != before) add(m, TermKind::Rounding, after - before, -1);
  }
  void verdict(int category, int asked, int given, bool met) {
    if (b_ != nullptr) b_->qualities[static_cast<std::size_t>(category)] = {asked, given, met};
  }

 private:
  void add(Measure m, TermKind kind, double amount, int category) {
    if (b_ != nullptr) b_->of(m).push_back({kind, category, amount});
  }
  ResultBreakdown* b_;
};

}  // namespace kv
