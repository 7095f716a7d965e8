// SPDX-License-Identifier: MIT
// Denomination: keeps the HUD counters up to date and shows the recording
// countdown; what happens when the countdown runs out is the video production's,
// handed in as `timeUp`. Its behaviour is chosen by the name of the label it sits
// on: "Money", "Followers", "LVLText" or "TimeAmount"; on other labels only
// DenominationText is used.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/PrefStore.h"
#include "platform/Scene.h"

namespace kv {

// What every counter label reads: the store, and the texts of the language shown
// (the countdown's words).
struct CounterSetUp {
  const PrefStore& store;
  std::function<const std::string&(const std::string& key)> text;
};

// The short form of a number: "12.3", "12.35k", "1.50m", "2.46b", "1.50t", and
// past a thousand trillion "1.23e16". Only a value that is not a number (NaN,
// infinity) has no text: the label keeps what it showed.
std::optional<std::string> CompactNumber(float v);
// Screens that write counts in full (the channel information, the breakdown)
// switch to the short form past a billion, where full digits no longer fit or
// read: the short form there, nothing below.
std::optional<std::string> CompactPastBillion(double v);

// A time left as the player reads a clock: minutes and seconds, rounded up ("4:05"); none
// left reads "0:00".
std::string CountdownClock(float seconds);

// Rewrites the plain number `label` shows in its compact form (rich labels get " <sprite=0>").
void DenominationText(ViewObject& label);

class Denomination final : public Behaviour {
 public:
  Denomination(ViewObject& object, const CounterSetUp& setUp) : Behaviour(object), setUp_(setUp) {
    noFrameStep();  // it works on the fixed tick only
  }

  void awake() override;
  void fixedUpdate() override;
  // Rewrites the plain number the label shows in its compact form (rich labels get " <sprite=0>").
  void DenominationText();

  // On the countdown label: what runs on each tick with no time left, set by the
  // label's builder (the video production moves the video to its next phase).
  std::function<void(ViewObject& label)> timeUp;

 private:
  void showCompact(float value);
  void stepCountdown();

  const CounterSetUp& setUp_;

  // The value last written and its text: a counter whose value has not moved
  // keeps its label without formatting the number again every tick.
  enum class Role { None, Money, Followers, Level, Countdown };
  Role role_ = Role::None;
  float shownValue_ = 0;
  int shownLevel_ = 0;
  std::string shownText_;
  // What the countdown's label was last made from.
  struct Countdown {
    bool underMinute = false;
    float minutes = 0, seconds = 0;
    std::string left, sec, min;
  };
  Countdown countdown_;
};

}  // namespace kv
