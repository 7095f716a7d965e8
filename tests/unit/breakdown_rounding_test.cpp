// SPDX-License-Identifier: MIT
// The breakdown's shown terms add up to its shown total, in every unit it uses.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "video/BreakdownRounding.h"

namespace kv {
namespace {

struct Case {
  const char* what;
  std::vector<double> terms;
  bool money;
  std::vector<std::string> shown;  // the terms, the first without a sign
  std::string total;
};

std::vector<Case> cases() {
  return {
      {"whole counts stay as they are", {4000, 329, 65}, false, {"4000", "+329", "+65"}, "4394"},
      {"a loss keeps its minus", {171, -12, 3}, false, {"171", "-12", "+3"}, "162"},
      // Each rounds up alone (0.01 + 0.01) though the sum is 0.01.
      {"two halves of a cent", {0.005, 0.005}, true, {"0.01", "0.00"}, "0.01"},
      // Each rounds down alone (3 x 1.00) though the sum is 3.01.
      {"three cut-off parts", {1.004, 1.004, 1.004}, true, {"1.01", "+1.00", "+1.00"}, "3.01"},
      // Alone they read 3841.20 + 1104.05 + 1242.73 = 6187.98 under "Total = 6187.99";
      // the missing cent goes to the term that lost most to the cut.
      {"a promoted video's revenue",
       {3841.203, 1104.054, 1242.7345, -0.26},
       true,
       {"3841.20", "+1104.05", "+1242.74", "-0.26"},
       "6187.73"},
      {"a small loss beside a gain", {10.006, -0.004}, true, {"10.01", "-0.01"}, "10.00"},
      {"money that is whole keeps two decimals", {20, 5}, true, {"20.00", "+5.00"}, "25.00"},
      // Past a million the terms take the total's unit: 4.56m, not 4000000 + 555000.
      {"a compact total", {4000000, 555000, 5000}, false, {"4.00m", "+0.56m", "0.00m"}, "4.56m"},
      {"compact money",
       {7402279.59, -2842279.59, 1234.5},
       true,
       {"7.40m", "-2.84m", "0.00m"},
       "4.56m"},
      {"a term cut to nothing keeps its zero", {0.001, 5}, true, {"0.00", "+5.00"}, "5.00"},
  };
}

TEST(BreakdownRounding, ShownTermsAddUpToTheShownTotal) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    double sum = 0;
    for (double t : c.terms) sum += t;
    const AmountScale scale = breakdownScale(sum, c.money);
    const RoundedTerms r = roundToTotal(c.terms, scale.step());
    ASSERT_EQ(r.terms.size(), c.terms.size());
    EXPECT_EQ(std::accumulate(r.terms.begin(), r.terms.end(), std::int64_t{0}), r.total);
    EXPECT_EQ(shownAmount(r.total, scale, false), c.total);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(shownAmount(r.terms[i], scale, i > 0), c.shown[i]) << "term " << i;
    }
  }
}

// Sums that float steps built (as the results do) still add up, whatever the mix.
TEST(BreakdownRounding, FloatBuiltSumsAlwaysAddUp) {
  std::uint32_t x = 12345;
  auto next = [&x] {
    x = x * 1664525U + 1013904223U;
    return static_cast<double>(x % 2000000) / 1000.0 - 500.0;
  };
  for (int round = 0; round < 2000; ++round) {
    std::vector<double> terms;
    for (int i = 0; i < 2 + round % 7; ++i) terms.push_back(next() * (round % 3 == 0 ? 5000 : 1));
    double sum = 0;
    for (double t : terms) sum += t;
    const AmountScale scale = breakdownScale(sum, true);
    const RoundedTerms r = roundToTotal(terms, scale.step());
    ASSERT_EQ(std::accumulate(r.terms.begin(), r.terms.end(), std::int64_t{0}), r.total);
    for (std::size_t i = 0; i < terms.size(); ++i) {
      ASSERT_LE(std::abs(static_cast<double>(r.terms[i]) - terms[i] / scale.step()), 1.0 + 1e-6);
    }
  }
}

}  // namespace
}  // namespace kv
