// SPDX-License-Identifier: MIT
#include "platform/Random.h"

#include <string>

namespace kv {

// Draws numbers either computed from a seed or taken from a queue. The seeded side adds a constant
// to its state, mixes the sum and reduces that one word to the asked range, so a draw advances the
// sequence by one step, except an int draw on an empty range, which leaves it alone. The scripted
// side removes a value before checking its range, so a refused value is gone, while a type
// mismatch leaves it queued.
std::uint64_t SeededRandom::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31U);
}

int SeededRandom::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const auto span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // For range(-2, 3) the span is 5, so a word of 13 leaves 3 and gives 1.
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(next() % span));
}

float SeededRandom::range(float min, float max) {
  // 24 random bits over [0, 1] inclusive of both ends.
  const auto bits = static_cast<double>(next() >> 40U);
  const double unit = bits / static_cast<double>((1U << 24U) - 1U);
  return static_cast<float>(min + (max - min) * unit);
}

int ScriptedRandom::range(int minInclusive, int maxExclusive) {
  if (queue_.empty()) throw std::logic_error("scripted random: no value queued for an int draw");
  const auto* v = std::get_if<int>(&queue_.front());
  if (v == nullptr) throw std::logic_error("scripted random: a float is queued, an int was drawn");
  const int value = *v;
  queue_.pop_front();
  // An empty range skips the check, so the queued int is returned as it is.
  if (maxExclusive > minInclusive && (value < minInclusive || value >= maxExclusive)) {
    throw std::logic_error("scripted random: " + std::to_string(value) + " is outside [" +
                           std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) +
                           ")");
  }
  return value;
}

float ScriptedRandom::range(float min, float max) {
  if (queue_.empty()) throw std::logic_error("scripted random: no value queued for a float draw");
  float value = 0;
  if (const auto* f = std::get_if<float>(&queue_.front())) {
    value = *f;
  } else {
    // A queued int also serves a float draw, though not the reverse.
    value = static_cast<float>(std::get<int>(queue_.front()));
  }
  queue_.pop_front();
  if (value < min || value > max) {
    throw std::logic_error("scripted random: " + std::to_string(value) + " is outside [" +
                           std::to_string(min) + ", " + std::to_string(max) + "]");
  }
  return value;
}

}  // namespace kv
