// SPDX-License-Identifier: MIT
#include "platform/PadStick.h"

#include <cstdlib>

namespace kv {

std::vector<std::pair<PadButton, bool>> PadStick::move(Axis axis, int value) {
  std::optional<PadButton>& held = axis == Axis::X ? x_ : y_;
  const PadButton negative = axis == Axis::X ? PadButton::Left : PadButton::Up;
  const PadButton positive = axis == Axis::X ? PadButton::Right : PadButton::Down;

  // Between the thresholds the stick keeps what it holds, unless it swung across
  // the centre in one report: the old direction is not held any more then.
  const bool pastPress = std::abs(value) >= kPress;
  const bool swungAcross = held && (value < 0) != (*held == negative);
  std::optional<PadButton> wanted = held;
  if (pastPress) {
    wanted = value < 0 ? negative : positive;
  } else if (std::abs(value) < kRelease || swungAcross) {
    wanted.reset();
  }

  std::vector<std::pair<PadButton, bool>> events;
  if (wanted == held) return events;
  if (held) events.emplace_back(*held, false);
  if (wanted) events.emplace_back(*wanted, true);
  held = wanted;
  return events;
}

}  // namespace kv
