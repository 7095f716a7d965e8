// Denomination: keeps the HUD counters up to date, shows the recording countdown
// and moves a video from recording to rendering to finished. Its behaviour is
// chosen by the name of the label it sits on: "Money", "Followers", "LVLText"
// or "TimeAmount"; on other labels only DenominationText is used.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Scene.h"

namespace kv {

class Controller;

// The short form of a number: "12.3", "12.35k", "1.50m". No text between
// 999999 and 1000000 (exclusive) and above 1000000000: the label keeps what it showed.
std::optional<std::string> CompactNumber(float v);

// Rewrites the plain number `label` shows in its compact form (rich labels get " <sprite=0>").
void DenominationText(ViewObject& label);

class Denomination final : public Behaviour {
 public:
  Denomination(ViewObject& object, Controller& controller)
      : Behaviour(object), controller(&controller) {
    noFrameStep();  // it works on the fixed tick only
  }

  void awake() override;
  void fixedUpdate() override;
  // Rewrites the plain number the label shows in its compact form (rich labels get " <sprite=0>").
  void DenominationText();

  Controller* controller;
  // On the countdown label: what runs on each tick with no time left, set by the
  // label's builder (the video production moves the video to its next phase).
  std::function<void(ViewObject& label)> timeUp;

 private:
  void showCompact(float value);
  void stepCountdown();

  // The value last written and its text: a counter whose value has not moved
  // keeps its label without formatting the number again every tick.
  enum class Role { None, Money, Followers, Level, Countdown };
  Role role_ = Role::None;
  float shownValue_ = 0;
  std::string shownText_;
};

}  // namespace kv
