// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/NumberFormat.h"
#include "platform/Saturate.h"

namespace kv {
namespace {

// Pins how numbers become text, how text is read back and how floating values become integers.
// Three roundings live side by side and must not be swapped: fixed text rounds halves away from
// zero, roundToInt sends halves to the even neighbour, and the trunc functions cut toward zero.
// Patterns and input that cannot be handled give an empty optional.
struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

TEST(NumberFormat, FixedRoundsHalvesAwayFromZeroOnTheExactValue) {
  // 0.125 is exact in binary, a true half, and goes up to 0.13. A carry may lengthen the number,
  // as 999.96 does, and a negative value that rounds to zero loses its sign: -0.04 gives "0.0".
  const FixedCase cases[] = {
      {999.96, 1, "1000.0"}, {0.25, 1, "0.3"},
      {-0.25, 1, "-0.3"},    {2.5, 0, "3"},
      {-2.5, 0, "-3"},       {1.005, 2, "1.00"},  // 1.005 is really 1.00499999999999989...
      {0.125, 2, "0.13"},    {-3, 1, "-3.0"},
      {-0.04, 1, "0.0"},     {1234.0 / 1000, 2, "1.23"},
      {0, 2, "0.00"},        {12345678.9, 1, "12345678.9"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value;
  // A float's exact value decides, not its shortest text: 0.15f is 0.1500000059604645.
  EXPECT_EQ(formatFixed(0.15F, 1), "0.2");
  EXPECT_EQ(formatFixed(2.675F, 2), "2.67");  // 2.67499995231628...
}

TEST(NumberFormat, CustomPatterns) {
  // The zeros after the point set the number of decimals. A k or m is copied as plain text and
  // scales nothing: 1.2345 becomes "1.23k", so the caller divides beforehand.
  EXPECT_EQ(formatCustom("{0:0.0}", 12.34), "12.3");
  EXPECT_EQ(formatCustom("{0:0.00k}", 1.2345), "1.23k");
  EXPECT_EQ(formatCustom("{0:0.00m}", 1.5), "1.50m");
  EXPECT_EQ(formatCustom("{0:0.}", 2.5), "3");
  EXPECT_EQ(formatCustom("Day {0:0}!", 7.4), "Day 7!");
  EXPECT_FALSE(formatCustom("{0:#.0}", 1).has_value());
  EXPECT_FALSE(formatCustom("no placeholder", 1).has_value());
  EXPECT_FALSE(formatCustom("{0:0.0", 1).has_value());
}

TEST(NumberFormat, GeneralFloatHasSevenSignificantDigitsInPlainDecimal) {
  // Digits past the seventh are rounded off and filled with zeros, so 12345678 reads 12345680.
  // Small values stay free of an exponent, and negative zero prints without its sign.
  const std::pair<float, const char*> cases[] = {
      {199.9F, "199.9"}, {100.0F, "100"},     {0.05F, "0.05"},           {-3.0F, "-3"},
      {-0.0F, "0"},      {1e-6F, "0.000001"}, {12345678.0F, "12345680"}, {0.1F + 0.2F, "0.3"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(formatGeneral(v), text) << v;
  EXPECT_EQ(formatGeneral(std::int64_t{-42}), "-42");
}

TEST(NumberFormat, ParseReadsBackWhatTheGameWrites) {
  for (float v : {0.0F, 999.96F, -3.5F, 1234.5F, 0.05F}) {
    auto parsed = parseFloat(formatGeneral(v));
    ASSERT_TRUE(parsed.has_value()) << v;
    EXPECT_FLOAT_EQ(*parsed, v);
  }
  EXPECT_EQ(parseFloat(" 2500 ").value_or(-1), 2500.0F);
  EXPECT_EQ(parseFloat("+1.5").value_or(-1), 1.5F);
  EXPECT_EQ(parseFloat("1e3").value_or(-1), 1000.0F);
  // Display text such as "1.23k" is refused, as are a decimal comma, hex and an inner space; a
  // valid start is not enough.
  for (const char* bad : {"", "1,5", "1.23k", "abc", ".", "-", "1e", "12 34", "0x10"}) {
    EXPECT_FALSE(parseFloat(bad).has_value()) << bad;
  }
  // Too large for a float is still a number: it reads as infinity, not as a refusal.
  EXPECT_TRUE(std::isinf(parseFloat("1e60").value_or(0)));
}

TEST(NumberFormat, WholeNumberRoundingGoesToEven) {
  // 2.5 gives 2 here, while formatFixed with no decimals gives "3".
  const std::pair<double, int> cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},
                                          {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
  for (const auto& [v, r] : cases) EXPECT_EQ(roundToInt(v), r) << v;
}

// Float game values beyond an int saturate instead of wrapping; NaN reads 0.
TEST(NumberFormat, FloatToIntConversionsSaturate) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::int32_t imax = std::numeric_limits<std::int32_t>::max();
  const std::int32_t imin = std::numeric_limits<std::int32_t>::min();
  const std::int64_t lmax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    double v;
    std::int32_t asInt;
    std::int64_t asInt64;
  };
  // Each width saturates on its own: 3e9 is cut to the int maximum but fits 64 bits, and 1e19
  // exceeds both.
  const Case cases[] = {
      {2.9, 2, 2},
      {-2.9, -2, -2},
      {2147483647.5, imax, 2147483647},
      {3e9, imax, 3000000000},
      {-3e9, imin, -3000000000},
      {1e19, imax, lmax},
      {inf, imax, lmax},
      {-inf, imin, std::numeric_limits<std::int64_t>::min()},
      {nan, 0, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(truncToInt(k.v), k.asInt) << k.v;
    EXPECT_EQ(truncToInt64(k.v), k.asInt64) << k.v;
  }
  EXPECT_EQ(roundToInt(nan), 0);
  // Rounds up to 2147483648, one more than an int holds.
  EXPECT_EQ(roundToInt(2147483647.6), imax);
  EXPECT_EQ(clampToInt(std::int64_t{1} << 40), imax);
}

}  // namespace
}  // namespace kv
