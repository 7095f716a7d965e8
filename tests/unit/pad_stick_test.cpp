// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/PadStick.h"

namespace kv {
namespace {

using Events = std::vector<std::pair<PadButton, bool>>;
using Axis = PadStick::Axis;

struct Step {
  Axis axis;
  int value;
  Events expected;
};

void play(const std::vector<Step>& steps) {
  PadStick stick;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(stick.move(steps[i].axis, steps[i].value), steps[i].expected) << "step " << i;
  }
}

TEST(PadStick, PressesPastHalfAndLetsGoUnderAThird) {
  play({
      {Axis::Y, 8000, {}},                          // a resting thumb does nothing
      {Axis::Y, 20000, {{PadButton::Down, true}}},  // pushed down
      {Axis::Y, 32767, {}},                         // further: still the one press
      {Axis::Y, 14000, {}},                         // between the thresholds: held
      {Axis::Y, 9000, {{PadButton::Down, false}}},  // back near the centre
      {Axis::Y, 14000, {}},                         // not past half again: nothing
      {Axis::Y, -32768, {{PadButton::Up, true}}},   // the other way
      {Axis::Y, 30000, {{PadButton::Up, false}, {PadButton::Down, true}}},  // flicked across
      {Axis::Y, -12000, {{PadButton::Down, false}}},  // across, short of a press
  });
}

TEST(PadStick, TheAxesPressApart) {
  play({
      {Axis::X, -20000, {{PadButton::Left, true}}},
      {Axis::Y, 20000, {{PadButton::Down, true}}},
      {Axis::X, 0, {{PadButton::Left, false}}},
      {Axis::X, 17000, {{PadButton::Right, true}}},
      {Axis::Y, 0, {{PadButton::Down, false}}},
  });
}

}  // namespace
}  // namespace kv
