// SPDX-License-Identifier: MIT
// HoldRepeat: a button that repeats its click while the pointer holds it down,
// as steppers do, so that a count of 200 does not take 200 taps. The press and
// its release click as always; from `firstDelay` after the press, the click
// repeats every `interval` (game time) until the pointer lets go, the button
// stops being interactable or its object is hidden. The pointer handlers the
// object had run as before, and a hold repeats only while `enabled` says so
// (none: always).
#pragma once

#include <functional>

#include "platform/Scene.h"

namespace kv {

struct RepeatPace {
  float firstDelay;
  float interval;
};

class HoldRepeat final : public Behaviour {
 public:
  static constexpr float kFirstDelay = 0.45F;
  static constexpr float kInterval = 0.08F;
  // "Hold to repeat taps": never faster than a quick player taps, 5 a second.
  static constexpr RepeatPace kTapPace{0.2F, 0.2F};

  explicit HoldRepeat(ViewObject& object, RepeatPace pace = {kFirstDelay, kInterval},
                      std::function<bool()> enabled = {});
  void update(float dt) override;
  bool holding() const { return holding_; }

 private:
  RepeatPace pace_;
  std::function<bool()> enabled_;
  bool holding_ = false;
  // A tap reached the button when it was pressed: from then on, a cover that
  // comes over it ends the repeat.
  bool coverable_ = false;
  float held_ = 0;   // since the press
  int repeats_ = 0;  // clicks repeated during this hold
};

}  // namespace kv
