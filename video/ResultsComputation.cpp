// SPDX-License-Identifier: MIT
#include "video/ResultsComputation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/NumberFormat.h"
#include "platform/Saturate.h"
#include "video/VideoViews.h"

namespace kv {

using video::drawInt;

namespace {

constexpr int kNegative = 2, kPositive = 3, kNeutral = 4;

template <class List>
const std::string& pick(Random& random, const List& list) {
  static const std::string none;
  if (list.empty()) return none;
  return list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
}

// int(x) ÷ divisor, as a float: the adjustments move by whole steps only. In 64
// bits, because views pass the range of an int on a big channel.
float step(float x, int divisor) {
  return static_cast<float>(truncToInt64(x) / divisor);
}

// A whole number of followers from a to b: the bounds come from views, so they
// may lie beyond an int. Within an int it is one draw; past it, two: the
// multiple of 2^30 and the rest, so a big channel's followers never stop at the
// limit of an int.
std::int64_t drawCount(Random& random, std::int64_t a, std::int64_t b) {
  constexpr std::int64_t kTop =
      std::numeric_limits<std::int32_t>::max() - 1;  // b + 1 must still be an int
  if (b <= kTop || a > b) {
    return drawInt(random, clampToInt(std::min(a, kTop)), clampToInt(std::min(b, kTop)));
  }
  constexpr int kShift = 30;
  constexpr std::int64_t kLow = (std::int64_t{1} << kShift) - 1;
  const std::int64_t span = b - a;
  const std::int64_t top = std::min(span >> kShift, kTop);
  const std::int64_t high = drawInt(random, 0, clampToInt(top));
  const std::int64_t lowEnd = high == (span >> kShift) ? (span & kLow) : kLow;
  const std::int64_t low = drawInt(random, 0, clampToInt(lowEnd));
  return a + std::min(span, (high << kShift) + low);
}

// 1. What the video type asks for.
void drawRequests(const ResultsInput& in, Random& random, ResultsOutcome& out) {
  if (in.storedRequests) {
    out.requested = *in.storedRequests;
    return;
  }
  out.requestsDrawn = true;
  const int q = in.pointsToDistribute / 6;
  for (std::size_t i = 0; i < 6; ++i) out.requested[i] = q + drawInt(random, -3, 2);
  const auto* table = in.requestedQualites;
  if (table != nullptr && in.videoType >= 0 && in.videoType < static_cast<int>(table->size())) {
    const RequestedQualites& t = (*table)[static_cast<std::size_t>(in.videoType)];
    const int k = in.skillPointsToDistribute / t.ValuestoMinDegree;
    for (int j = 0; j < t.ValuestoMinDegree && j < static_cast<int>(t.SkillsToSettings.size());
         ++j) {
      out.requested[static_cast<std::size_t>(6 + t.SkillsToSettings[static_cast<std::size_t>(j)])] =
          k + drawInt(random, -2, 1);
    }
  }
}

// 3. Comments, for channels past 50 followers.
void makeComments(const ResultsInput& in, Random& random, ResultsOutcome& out) {
  out.comments = in.previousComments;
  out.kinds = in.storedKinds;
  out.commentsShown = in.followers > 50;
  if (!out.commentsShown) return;
  if (in.storedComments) {
    out.comments = in.storedComments->first;
    out.nicks = in.storedComments->second;
    return;
  }
  out.commentsMade = true;
  static const CommentsTypes noComments;
  const CommentsTypes& types = in.comments != nullptr ? *in.comments : noComments;
  std::size_t m = 0;
  auto place = [&](const std::string& text, int kind) {
    out.comments[m] = text;
    out.kinds[m] = kind;
    out.placed = ++m;
  };
  for (std::size_t i = 0; i < types.commentsVariables.size(); ++i) {
    const CommentsVariables& v = types.commentsVariables[i];
    // The nine qualities carry this video's verdict; an entry past them keeps its flags.
    const bool low = i < kResultCategories ? out.low[i] : v.Low;
    const bool buff = i < kResultCategories ? !out.low[i] : v.buff;
    const int t = drawInt(random, 0, 100);
    const int u = drawInt(random, 0, 100);
    if (low && u > 40 && m <= 2) {
      if (t > 59) {
        place(pick(random, v.commentsNegative), kNegative);
      } else {
        place(pick(random, types.basicallyComments), kNeutral);
      }
    }
    if (buff && u > 40 && m <= 2) {
      if (t > 39) {
        place(pick(random, v.commentsPositive), kPositive);
      } else {
        place(pick(random, types.basicallyComments), kNeutral);
      }
    }
    if (!low && !buff && m <= 2) place(pick(random, types.basicallyComments), kNeutral);
  }
  static const std::vector<std::string> noNicks;
  const std::vector<std::string>& nicks = in.nicks != nullptr ? *in.nicks : noNicks;
  for (std::size_t s = 0; s < 3; ++s) out.nicks[s] = pick(random, nicks);
}

}  // namespace

ResultsOutcome computeResults(const ResultsInput& in, Random& random) {
  ResultsOutcome out;
  const float F = in.followers;
  // The terms are written down only while the numbers are made; a reopened video reads them back.
  out.firstDisplay = !in.storedNumbers;
  ResultBreakdown made;
  BreakdownRecorder rec(out.firstDisplay && in.recordBreakdown ? &made : nullptr);

  drawRequests(in, random, out);

  // 2. Verdicts, recomputed on every display from the requests.
  for (std::size_t i = 0; i < kResultCategories; ++i) {
    out.low[i] = in.counters[i] < out.requested[i];
    rec.verdict(static_cast<int>(i), out.requested[i], in.counters[i], !out.low[i]);
  }

  makeComments(in, random, out);

  // 6. Base numbers by the follower bracket.
  const float S = static_cast<float>(in.sponsored);
  auto sponsoredViews = [&]() { return S < 1 ? 0.0F : F / random.range(900.0F, 1600.0F) * S; };
  float V = 0, C = 0, L = 0, D = 0;
  std::int64_t Nplus = 0;
  if (F < 50) {
    V = F > 10 ? F * random.range(1.0F, 3.0F) : static_cast<float>(drawInt(random, 5, 19));
    rec.start(Measure::Views, TermKind::Base, V);
    Nplus = drawInt(random, 0, 14);
    C = 0;
    L = V / static_cast<float>(drawInt(random, 5, 14));
    D = V / static_cast<float>(drawInt(random, 15, 19));
  } else {
    // The promotion's views are added to the followers' own; both draws keep their order.
    const bool middle = F < 10000;
    const float E = sponsoredViews();
    const float fromFollowers = F * (middle ? random.range(0.7F, 2.5F) : random.range(0.3F, 1.5F));
    V = E + fromFollowers;
    rec.start(Measure::Views, TermKind::Base, fromFollowers);
    if (S >= 1) rec.moved(Measure::Views, TermKind::Promotion, fromFollowers, V);
    if (middle) {
      Nplus = drawCount(random, truncToInt64(V) / 30, truncToInt64(V) / 7 - 1);
      C = F / static_cast<float>(drawInt(random, 10, 19));
      L = V / static_cast<float>(drawInt(random, 5, 14));
      D = V / static_cast<float>(drawInt(random, 14, 24));
    } else {
      Nplus = drawCount(random, truncToInt64(V) / 70, truncToInt64(V) / 35 - 1);
      C = F / static_cast<float>(drawInt(random, 12, 19));
      L = V / static_cast<float>(drawInt(random, 5, 14));
      D = V / static_cast<float>(drawInt(random, 20, 24));
    }
  }
  rec.start(Measure::Comments, TermKind::Base, C);
  rec.start(Measure::Likes, TermKind::Base, L);
  rec.start(Measure::Dislikes, TermKind::Base, D);
  rec.start(Measure::Followers, TermKind::Base, static_cast<double>(Nplus));
  // Notes how one push moved all five numbers.
  auto pushed = [&](TermKind kind, int category, auto&& push) {
    const std::int64_t n0 = Nplus;
    const float v0 = V, c0 = C, l0 = L, d0 = D;
    push();
    rec.moved(Measure::Followers, kind, static_cast<double>(n0), static_cast<double>(Nplus),
              category);
    rec.moved(Measure::Views, kind, v0, V, category);
    rec.moved(Measure::Comments, kind, c0, C, category);
    rec.moved(Measure::Likes, kind, l0, L, category);
    rec.moved(Measure::Dislikes, kind, d0, D, category);
  };

  float R = 0;
  if (in.storedNumbers) {
    // 7. The numbers of this video are already final.
    const StoredNumbers& s = *in.storedNumbers;
    Nplus = s.followersPlus;
    V = s.views;
    C = s.comments;
    L = s.likes;
    D = s.dislikes;
    R = s.revenue;
  } else {
    // 8. Each quality pushes the numbers by its verdict; a met skill gains experience.
    for (std::size_t i = 0; i < kResultCategories; ++i) {
      const bool low = out.low[i];
      pushed(TermKind::Quality, static_cast<int>(i), [&] {
        if (low) {
          Nplus -= Nplus / drawInt(random, 7, 13);
          V -= step(V, drawInt(random, 6, 13));
          C -= step(C, drawInt(random, 7, 16));
          L -= step(L, drawInt(random, 10, 24));
          D += step(D, drawInt(random, 10, 24));
        } else {
          Nplus += Nplus / drawInt(random, 9, 16);
          V += step(V, drawInt(random, 9, 18));
          C += step(C, drawInt(random, 7, 24));
          L += step(L, drawInt(random, 13, 29));
          D -= step(D, drawInt(random, 10, 19));
        }
      });
      if (!low && i >= 6) {
        out.skillGains.emplace_back(static_cast<int>(i) - 6, drawInt(random, 10, 29));
      }
    }
    // 9. A game featured by the newspaper draws more viewers.
    if (in.gameFeatured) {
      pushed(TermKind::FeaturedGame, -1, [&] {
        Nplus += Nplus / drawInt(random, 4, 7);
        V += step(V, drawInt(random, 3, 7));
        C += step(C, drawInt(random, 5, 12));
        L += step(L, drawInt(random, 6, 14));
        D -= step(D, drawInt(random, 5, 9));
      });
    }
    // 10. Revenue: the partner program pays per whole block of views, the advertiser a fee.
    if (const PartnersInfo* program = in.partner) {
      R = static_cast<float>(roundHalfEven(V / static_cast<float>(program->viewsPerRevenue))) *
          program->revenuePerView;
      rec.moved(Measure::Revenue, TermKind::Partner, 0, R);
    }
    if (const ADType* a = in.advertiser) {
      const float fee = random.range(a->RevenueMin, a->RevenueMax);
      float x = fee;
      if (a->adBoosted) x += step(x, drawInt(random, 2, 5));
      // The fee alone would have brought R to `withFee`; the featured bonus did the rest.
      const float before = R;
      const float withFee = before + fee;
      R += x;
      rec.moved(Measure::Revenue, TermKind::Advertiser, before, withFee);
      if (a->adBoosted) rec.moved(Measure::Revenue, TermKind::FeaturedAdvertiser, withFee, R);
    }
  }

  // 11.
  auto roundOff = [&](Measure m, float& x) {
    const float before = x;
    x = static_cast<float>(roundHalfEven(x));
    rec.rounded(m, before, x);
  };
  roundOff(Measure::Views, V);
  roundOff(Measure::Comments, C);
  roundOff(Measure::Likes, L);
  roundOff(Measure::Dislikes, D);
  roundOff(Measure::Revenue, R);
  rec.rounded(Measure::Followers, static_cast<double>(Nplus), static_cast<double>(Nplus));
  out.views = V;
  out.commentCount = C;
  out.likes = L;
  out.dislikes = D;
  out.followersPlus = Nplus;
  out.revenue = R;
  if (out.firstDisplay && in.recordBreakdown) out.breakdown = made;
  return out;
}

}  // namespace kv
