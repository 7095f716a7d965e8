// SPDX-License-Identifier: MIT
#include "platform/ColourMap.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {
// Turns a tree colour into the one drawn: an exact swap looked up by 8-bit RGB, then the
// transform, with the original alpha put back after each. Channels are clamped and rounded for the
// key, so 0.5 becomes 128 and nearly equal colours share a swap.
std::uint32_t byteOf(float v) {
  return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}
}  // namespace

std::uint32_t ColourMap::rgbKey(Color c) {
  return (byteOf(c.r) << 16U) | (byteOf(c.g) << 8U) | byteOf(c.b);
}

Color ColourMap::operator()(Color c, Role role) const {
  if (!swaps_.empty()) {
    if (auto it = swaps_.find(rgbKey(c)); it != swaps_.end()) {
      const float a = c.a;
      c = it->second;
      c.a = a;
    }
  }
  if (transform_) {
    const float a = c.a;
    c = transform_(c, role);
    c.a = a;
  }
  return c;
}

void ColourMap::set(const std::vector<std::pair<Color, Color>>& swaps, Transform transform) {
  swaps_.clear();
  // When two swaps have the same key, the later one wins.
  for (const auto& [from, to] : swaps) swaps_[rgbKey(from)] = to;
  transform_ = std::move(transform);
  ++version_;
}

}  // namespace kv
