// SPDX-License-Identifier: MIT
// HoldRepeat: a button that repeats its click while the pointer holds it down,
// as steppers do, so that a count of 200 does not take 200 taps. The press and
// its release click as always; from `firstDelay` after the press, the click
// repeats every `interval` (game time) until the pointer lets go, the button
// stops being interactable or its object is hidden. The pointer handlers the
// object had run as before, and a hold repeats only while `enabled` says so
// (none: always).
//
// A stepper's repeat (made with `Choices`) also follows the player's input
// choices, each read at every press:
//   tapPace  "hold to repeat taps": the repeats come 5 a second, no faster than
//            a quick player taps (kStepperTapPace); without it, the stepper's own
//            quick pace, exactly as it always was (kFirstDelay, kInterval).
//   latches  "toggle instead of hold": the press latches the repeat, which runs
//            on after the release until the next press lets it go. A press on
//            the button itself only lets go: its click is no step. A press on
//            anything else lets go and does what it does. The latch also lets go
//            when the choice is turned off, the button is hidden (its panel
//            closed) or the step is refused. While latched, the button is drawn
//            smaller, pressed in, so the player sees that it runs on.
//   canStep  whether the next step would be taken. When it says no, the repeat
//            clicks once more, so the refusal shows once as a tap's would, and
//            ends there: a refusal never repeats at the repeat's pace. A press
//            while it says no starts no repeat (its own click refuses once).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Runtime.h"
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
  // A stepper under "hold to repeat taps": the first repeat comes when it comes
  // without the choice, so a slow press is still one step, then 5 a second.
  static constexpr RepeatPace kStepperTapPace{kFirstDelay, kTapPace.interval};
  static constexpr float kLatchedScale = 0.9F;

  struct Choices {
    std::function<bool()> tapPace;
    std::function<bool()> latches;
    std::function<bool()> canStep;
  };

  explicit HoldRepeat(ViewObject& object, RepeatPace pace = {kFirstDelay, kInterval},
                      std::function<bool()> enabled = {});
  // A stepper's repeat; wraps the button's click, which must be set already.
  HoldRepeat(ViewObject& object, const Runtime& runtime, Choices choices);

  void update(float dt) override;
  void pressBegins(const ViewObject* target) override;
  bool holding() const { return holding_; }
  bool latched() const { return latched_; }

 private:
  void wrapPointer(ViewObject& object);
  void press(ViewObject& o);
  void release(ViewObject& o);
  void latch(ViewObject& o);
  // Ends the repeat; a latched one lets go as its release would.
  void stop();
  bool stepFollows() const { return !choices_.canStep || choices_.canStep(); }
  bool latching() const { return choices_.latches && choices_.latches(); }
  bool unseen() const;
  void repeatsDue();
  bool pressReaches(ViewObject& o);

  RepeatPace pace_;
  std::function<bool()> enabled_;
  Choices choices_;
  const Runtime* runtime_ = nullptr;
  std::function<void(ViewObject&)> down_;
  std::function<void(ViewObject&)> up_;
  bool holding_ = false;
  bool latched_ = false;
  bool downHeard_ = false;       // the wrapped press handler ran, its release has not yet
  bool swallowRelease_ = false;  // the press that let the latch go ends with it
  bool dropClick_ = false;       // ... and its click is no step
  // A tap reached the button when it was pressed: from then on, a cover that
  // comes over it ends the repeat.
  bool coverable_ = false;
  // Whether a press reached the button, and when that was found (the frame and
  // the trees' versions): a stepper tapped point by point within one frame, with
  // nothing shown, hidden or moved in between, is hit-tested once.
  struct ReachFound {
    std::uint64_t frame = 0;
    std::uint64_t visibility = 0;
    std::uint64_t tree = 0;
    bool reaches = false;
  };
  ReachFound reach_;
  float held_ = 0;      // since the press
  int repeats_ = 0;     // clicks repeated during this hold
  double seenAt_ = -1;  // game time of the last frame the button was shown
  Vec2 scaleBeforeLatch_{1, 1};
};

}  // namespace kv
