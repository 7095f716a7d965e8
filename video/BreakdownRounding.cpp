// SPDX-License-Identifier: MIT
#include "video/BreakdownRounding.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/NumberFormat.h"

namespace kv {

namespace {

constexpr double kMillion = 1000000.0;

// A term a float step left a hair below a whole step counts as that whole step, so
// it does not lose its step to a neighbour with a larger true remainder.
constexpr double kWholeStepSlack = 1e-6;

double pow10(int n) {
  double p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

}  // namespace

double AmountScale::step() const {
  return unit / pow10(decimals);
}

AmountScale breakdownScale(double total, bool money) {
  // The same steps as the counters' short form: m from a million, b and t past a
  // billion and a trillion.
  const double size = std::abs(total);
  if (size > 1e12) return {1e12, 2, "t"};
  if (size > 1e9) return {1e9, 2, "b"};
  if (size >= kMillion) return {kMillion, 2, "m"};
  return {1, money ? 2 : 0, {}};
}

RoundedTerms roundToTotal(const std::vector<double>& terms, double step) {
  RoundedTerms out;
  out.terms.reserve(terms.size());
  std::vector<double> rest;
  rest.reserve(terms.size());
  double sum = 0;
  for (double t : terms) {
    sum += t;
    const double steps = t / step;
    const double nearest = std::round(steps);
    const double cut = std::abs(steps - nearest) < kWholeStepSlack ? nearest : std::floor(steps);
    out.terms.push_back(static_cast<std::int64_t>(cut));
    rest.push_back(steps - cut);
  }
  out.total = static_cast<std::int64_t>(std::llround(sum / step));
  std::int64_t missing =
      out.total - std::accumulate(out.terms.begin(), out.terms.end(), std::int64_t{0});

  std::vector<std::size_t> order(terms.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return rest[a] > rest[b]; });
  // Missing steps go to the largest remainders; a sum that float noise put below the
  // cut terms takes its steps back from the smallest.
  for (std::size_t i = 0; missing > 0 && !order.empty(); ++i, --missing) {
    ++out.terms[order[i % order.size()]];
  }
  for (std::size_t i = 0; missing < 0 && !order.empty(); ++i, ++missing) {
    --out.terms[order[order.size() - 1 - i % order.size()]];
  }
  return out;
}

std::string shownAmount(std::int64_t steps, const AmountScale& scale, bool withSign) {
  std::string text =
      scale.decimals == 0 && scale.unit == 1
          ? formatGeneral(steps)
          : formatFixed(static_cast<double>(steps) / pow10(scale.decimals), scale.decimals) +
                scale.suffix;
  if (withSign && steps > 0) text = "+" + text;
  return text;
}

}  // namespace kv
