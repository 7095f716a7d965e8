// SPDX-License-Identifier: MIT
// The game's only source of randomness. Logic draws through this interface so that
// a run is deterministic for a seed, and tests can queue the exact values drawn.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <variant>

namespace kv {

class Random {
 public:
  virtual ~Random() = default;
  // A whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  virtual int range(int minInclusive, int maxExclusive) = 0;
  // A real number in [min, max], both ends included.
  virtual float range(float min, float max) = 0;
};

// A seeded generator (SplitMix64): same seed, same sequence on every machine.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  int range(int minInclusive, int maxExclusive) override;
  float range(float min, float max) override;

 private:
  std::uint64_t next();
  std::uint64_t state_;
};

// Returns queued values in order; a draw with nothing queued, or a queued value
// outside the asked range, is a test fault and throws.
class ScriptedRandom final : public Random {
 public:
  void pushInt(int v) { queue_.emplace_back(v); }
  void pushFloat(float v) { queue_.emplace_back(v); }
  bool empty() const { return queue_.empty(); }
  std::size_t pending() const { return queue_.size(); }
  int range(int minInclusive, int maxExclusive) override;
  float range(float min, float max) override;

 private:
  std::deque<std::variant<int, float>> queue_;
};

}  // namespace kv
