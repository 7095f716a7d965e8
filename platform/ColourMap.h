// SPDX-License-Identifier: MIT
// ColourMap: how the colours of the UI tree become the colours on screen. The
// tree keeps the colours it was built with; a look the player chooses (a
// high-contrast theme, a palette for a colour-vision deficiency) is a map the
// renderer applies as it draws, so it holds at once on every screen, including
// colours the game logic sets later. A map is a table of exact swaps (by 8-bit
// RGB; alpha is kept), then a transform of what comes out of it. Empty, every
// colour is drawn as built.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/Types.h"

namespace kv {

class ColourMap {
 public:
  // What a colour paints: a fill (panels, tints of pictures) or ink (text).
  enum class Role { Fill, Ink };
  using Transform = std::function<Color(Color, Role)>;

  // The colour drawn for `c` in `role`.
  Color operator()(Color c, Role role) const;
  // Replaces the map: `swaps` (from, to) and then `transform`, either may be empty.
  void set(const std::vector<std::pair<Color, Color>>& swaps, Transform transform);
  void clear() { set({}, {}); }
  bool empty() const { return swaps_.empty() && !transform_; }
  // Counts every change, so a drawing kept from before a change is known stale.
  std::uint64_t version() const { return version_; }

  // The 8-bit RGB of a colour, the key of a swap.
  static std::uint32_t rgbKey(Color c);

 private:
  std::unordered_map<std::uint32_t, Color> swaps_;
  Transform transform_;
  std::uint64_t version_ = 0;
};

}  // namespace kv
