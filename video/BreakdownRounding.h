// SPDX-License-Identifier: MIT
// How the breakdown shows its amounts: counts as whole numbers, money with two
// decimals, and, once a total reaches a million, every term of that number in the
// total's unit and precision ("4.56m", "+0.31m"). The shown terms are rounded so
// they add up exactly to the shown total (largest remainder), so no row reads a
// cent or a view off from the sum beneath it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

struct AmountScale {
  double unit = 1;   // what one shown "1" stands for (1, or 1000000 for "m")
  int decimals = 0;  // digits after the point
  std::string suffix;

  // The size of one shown step, in the amounts' own terms (0.01, 1, 10000, ...).
  double step() const;
};

// The scale of a number whose total is `total`: `money` asks for two decimals.
AmountScale breakdownScale(double total, bool money);

struct RoundedTerms {
  std::vector<std::int64_t> terms;  // in steps of the scale
  std::int64_t total = 0;
};

// Rounds `terms` to whole steps of `step` so they sum to the rounded sum of the
// exact terms: each is cut down to a whole step, and the steps still missing go to
// the terms with the largest cut-off parts (the earlier one on a tie).
RoundedTerms roundToTotal(const std::vector<double>& terms, double step);

// A rounded amount as shown: "6187.99", "+1104.05", "-0.26", "4.56m".
std::string shownAmount(std::int64_t steps, const AmountScale& scale, bool withSign);

}  // namespace kv
