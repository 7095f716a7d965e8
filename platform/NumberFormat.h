// SPDX-License-Identifier: MIT
// Number texts of the game, in one fixed culture: "." is the decimal separator for
// both writing and parsing, so every label the game writes parses back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// General format: an integer in plain decimal.
std::string formatGeneral(std::int64_t value);
// General format of a float: up to 7 significant digits, plain decimal (never an
// exponent), no thousands separators, no trailing zeros; -0 is written "0".
std::string formatGeneral(float value);

// `decimals` digits after the point, at least one integer digit, halves rounded
// away from zero on the exact binary value. A result of zero drops its minus sign.
std::string formatFixed(double value, int decimals);

// A composite format with one placeholder and a custom numeric pattern such as
// "{0:0.0}", "{0:0.00k}", "{0:0.}" or "Day {0:0}": zeros before and after an
// optional point, then literal characters up to the closing brace. Text outside
// the braces is copied. Returns nullopt for a pattern it does not understand.
std::optional<std::string> formatCustom(std::string_view pattern, double value);

// Parses a float written in the game's culture: optional blanks, an optional sign,
// digits with an optional "." and fraction, an optional exponent. Nothing else.
std::optional<float> parseFloat(std::string_view text);
std::optional<std::int32_t> parseInt(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);
std::int32_t roundToInt(double value);

}  // namespace kv
