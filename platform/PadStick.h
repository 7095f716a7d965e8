// SPDX-License-Identifier: MIT
// A game controller's left stick, read as the d-pad: pushed past half of its
// travel in a direction it presses that direction, and it lets go only once the
// stick comes back under a third, so a thumb resting near the threshold does not
// press and release over and over. Each axis presses at most one direction.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/KeyInput.h"

namespace kv {

class PadStick {
 public:
  enum class Axis { X, Y };

  // Raw axis values run from -32768 to 32767; y grows downwards, as on the screen.
  static constexpr int kPress = 16384;
  static constexpr int kRelease = 10923;

  // The presses (true) and releases (false) this move of one axis makes, in order.
  std::vector<std::pair<PadButton, bool>> move(Axis axis, int value);

 private:
  std::optional<PadButton> x_;
  std::optional<PadButton> y_;
};

}  // namespace kv
