// SPDX-License-Identifier: MIT
#include "platform/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/Saturate.h"

namespace kv {

std::string formatGeneral(std::int64_t value) {
  return std::to_string(value);
}

namespace {

// Exact decimal digits of |value|: 160 fractional digits cover every float and
// every double the game computes with, so the rounding decision sees the true value.
std::string exactDigits(double magnitude) {
  std::array<char, 512> buf{};
  const int n = std::snprintf(buf.data(), buf.size(), "%.160f", magnitude);
  if (n < 0 || static_cast<std::size_t>(n) >= buf.size()) {
    // Too large for the buffer: such magnitudes have no fraction anyway.
    std::string big(static_cast<std::size_t>(std::max(n, 0)) + 1, '\0');
    std::snprintf(big.data(), big.size(), "%.160f", magnitude);
    // The extra character held snprintf's terminator and is not part of the number.
    big.pop_back();
    return big;
  }
  return {buf.data(), static_cast<std::size_t>(n)};
}

// Adds one unit in the last place of a string of decimal digits (and a point).
void incrementDigits(std::string& s) {
  for (std::size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] < '9') {
      ++s[i];
      return;
    }
    s[i] = '0';
  }
  // Reached only when every digit was a 9 and has turned to 0: "9.99" becomes "0.00" and then
  // "10.00".
  s.insert(s.begin(), '1');
}

}  // namespace

std::string formatFixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  decimals = std::max(0, decimals);
  const bool negative = std::signbit(value);
  // Rounding works on the magnitude, so halves move away from zero for both signs.
  const std::string digits = exactDigits(std::fabs(value));
  const std::size_t point = digits.find('.');
  std::string kept =
      digits.substr(0, decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals));
  const std::size_t next = point + 1 + static_cast<std::size_t>(decimals);
  // The first dropped digit settles the rounding because the digits are exact. With two decimals,
  // 0.125 has a 5 next and gives "0.13", while 2.675 is stored slightly below that value, has a 4
  // next and gives "2.67". With no decimals, the index skips the point, so 2.5 gives "3".
  if (next < digits.size() && digits[next] >= '5') incrementDigits(kept);
  // Tested after rounding, so -0.04 with one decimal gives "0.0", while -0.06 keeps its sign as
  // "-0.1".
  const bool zero = kept.find_first_not_of("0.") == std::string::npos;
  return (negative && !zero) ? "-" + kept : kept;
}

std::string formatGeneral(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero compares equal to zero and ends here too, without a sign.
  if (value == 0.0F) return "0";
  // Seven significant digits, then written out in plain decimal.
  std::array<char, 64> buf{};
  // One digit before the point and six after make the seven, and snprintf does the rounding.
  // 1234.5 becomes "1.234500e+03", which the code below splits into mantissa "1234500" and
  // exponent 3.
  std::snprintf(buf.data(), buf.size(), "%.6e", static_cast<double>(value));
  const std::string sci(buf.data());
  const bool negative = sci[0] == '-';
  const std::size_t start = negative ? 1 : 0;
  const std::size_t e = sci.find('e');
  std::string mantissa;
  for (std::size_t i = start; i < e; ++i) {
    if (sci[i] != '.') mantissa += sci[i];
  }
  const int exponent = std::stoi(sci.substr(e + 1));
  std::string out;
  if (exponent >= 0) {
    const auto intDigits = static_cast<std::size_t>(exponent) + 1;
    if (mantissa.size() <= intDigits) {
      // The value has at least as many integer digits as the mantissa, so zeros fill the rest: 1e8
      // needs nine digits and gets two zeros after "1000000".
      out = mantissa + std::string(intDigits - mantissa.size(), '0');
    } else {
      out = mantissa.substr(0, intDigits) + "." + mantissa.substr(intDigits);
    }
  } else {
    // An exponent of -2 puts one zero between the point and the mantissa: 0.05 gives "0.05000000",
    // trimmed below to "0.05".
    out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  }
  // Trailing zeros may go only after a point; without this test 10000000 would shrink to "1".
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  return negative ? "-" + out : out;
}

std::optional<std::string> formatCustom(std::string_view pattern, double value) {
  const std::size_t open = pattern.find("{0:");
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = pattern.find('}', open);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view spec = pattern.substr(open + 3, close - open - 3);
  std::size_t i = 0;
  while (i < spec.size() && spec[i] == '0') ++i;
  if (i == 0) return std::nullopt;  // needs at least one integer digit
  int decimals = 0;
  // A point with no zeros after it is accepted but not printed, so "{0:0.}" writes 2.5 as "3".
  if (i < spec.size() && spec[i] == '.') {
    ++i;
    while (i < spec.size() && spec[i] == '0') {
      ++decimals;
      ++i;
    }
  }
  std::string_view literal = spec.substr(i);
  // A further digit placeholder, point or brace means a richer pattern than this handles, so
  // "{0:0.0#}" is refused rather than printed with a stray "#".
  if (literal.find_first_of("0#.{") != std::string_view::npos) return std::nullopt;
  std::string out(pattern.substr(0, open));
  out += formatFixed(value, decimals);
  out += literal;
  out += pattern.substr(close + 1);
  return out;
}

std::optional<float> parseFloat(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  text = text.substr(b, e - b);
  if (text.empty()) return std::nullopt;
  std::size_t i = 0;
  if (text[i] == '+' || text[i] == '-') ++i;
  // Counts digits on both sides of the point together, so "5." and ".5" pass but "." alone does
  // not.
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t expStart = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])) != 0) ++j;
    if (j == expStart) return std::nullopt;
    i = j;
  }
  // The whole text is checked before from_chars sees it, because from_chars would also accept
  // words such as "inf" and "nan".
  if (i != text.size()) return std::nullopt;
  std::string_view number = text;
  // from_chars reads a leading minus but rejects a plus.
  if (number.front() == '+') number.remove_prefix(1);
  float result = 0;
  const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), result);
  if (ptr != number.data() + number.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Overflow reads as infinity, underflow as zero, as float parsing does.
    const bool neg = number.front() == '-';
    // from_chars reports the same error for too large and too small, so the text decides: "1e-60"
    // becomes 0 and "1e60" infinity.
    const bool tiny = number.find_first_of("123456789") == std::string_view::npos ||
                      number.find("e-") != std::string_view::npos ||
                      number.find("E-") != std::string_view::npos;
    if (tiny) return neg ? -0.0F : 0.0F;
    return neg ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
  }
  if (ec != std::errc()) return std::nullopt;
  return result;
}

std::optional<std::int32_t> parseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Requiring the end of the text refuses "12a", and an out-of-range number such as 2147483648
  // gives nullopt instead of a clamped value.
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

double roundHalfEven(double value) {
  // Relies on the default floating-point rounding mode, under which 2.5 gives 2 and 3.5 gives 4.
  return std::nearbyint(value);
}

std::int32_t roundToInt(double value) {
  return truncToInt(roundHalfEven(value));
}

}  // namespace kv
