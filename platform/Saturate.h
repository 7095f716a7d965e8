// SPDX-License-Identifier: MIT
// Game values are floats (money, followers, views) that long play can push past
// the range of an int. A bare cast of such a value is undefined behaviour and in
// practice wraps to the other sign, so every float-to-int conversion of a game
// value goes through here: it truncates toward zero, a value beyond the target
// range gives the nearest end, and NaN gives 0.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace kv {

template <std::integral T>
constexpr T saturatingCast(double value) {
  if (std::isnan(value)) return 0;
  // Both ends are exact in a double for 32-bit types; for 64-bit ones the upper
  // end rounds up to 2^63, which is just past the range, so >= is the right test.
  constexpr auto lo = static_cast<double>(std::numeric_limits<T>::min());
  constexpr auto hi = static_cast<double>(std::numeric_limits<T>::max());
  if (value <= lo) return std::numeric_limits<T>::min();
  if (value >= hi) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

// The whole part of a float game value as an int, saturated.
constexpr std::int32_t truncToInt(double value) {
  return saturatingCast<std::int32_t>(value);
}
// The same in 64 bits, for counts that outgrow an int (views, followers).
constexpr std::int64_t truncToInt64(double value) {
  return saturatingCast<std::int64_t>(value);
}

// A 64-bit count back into an int field or store key, saturated.
constexpr std::int32_t clampToInt(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (value > std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

}  // namespace kv
