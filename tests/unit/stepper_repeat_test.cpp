// SPDX-License-Identifier: MIT
// A stepper's repeat under the two input choices, on a fixture screen of one
// stepper (a count up to a limit) and one other button, played through the
// script driver's pointer, keys and controller: its own quick pace without
// "hold to repeat taps", 5 a second with it; under "toggle instead of hold" a
// press latches it and the next lets go without stepping; a refused step ends
// the repeat after showing once; a latched stepper is drawn as held.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/HoldRepeat.h"
#include "scenes/Ui.h"
#include "support/OneSceneFixture.h"

namespace kv::test {
namespace {

class StepperRepeat : public ScriptedOneScene {
 protected:
  void SetUp() override {
    loadScene([this](Scene& scene, Runtime& r) {
      ViewObject& plus = ui::button(scene.root(), "Plus", "+", 100, 100, 60, 60, Color{});
      plus.button->onClick = [this](ViewObject&) {
        if (count < limit) {
          ++count;
        } else {
          ++refusals;
        }
      };
      stepper = &scene.add<HoldRepeat>(
          plus, r,
          HoldRepeat::Choices{[this] { return tapPace; }, [this] { return latches; },
                              [this] { return count < limit; }});
      ViewObject& other = ui::button(scene.root(), "Other", "x", 300, 100, 60, 60, Color{});
      other.button->onClick = [this](ViewObject&) { ++otherClicks; };
    });
    rt->frame(1.0F / 60);
  }

  // Runs the driver's commands; "wait S" runs S seconds of frames.
  void play(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      if (line.rfind("wait ", 0) == 0) {
        const int frames = static_cast<int>(std::stod(line.substr(5)) * 60 + 0.5);
        for (int i = 0; i < frames; ++i) rt->frame(1.0F / 60);
      } else {
        ASSERT_TRUE(driver.runLine(line)) << line << "\n" << out.str();
      }
    }
  }

  bool tapPace = false;
  bool latches = false;
  int limit = 100;
  int count = 0;
  int refusals = 0;
  int otherClicks = 0;
  HoldRepeat* stepper = nullptr;
};

struct Case {
  const char* name;
  bool tapPace, latches;
  int limit;
  std::vector<std::string> lines;
  int count, refusals, otherClicks;
  bool latchedAfter;
};

const Case kCases[] = {
    // Repeats at 0.45, 0.53 ... 0.93 s; the driver's release clicks nothing.
    {"OwnPace", false, false, 100, {"hold Plus", "wait 1", "release Plus"}, 7, 0, 0, false},
    // At 0.45, 0.65, 0.85 s, and over two seconds never more than 5 a second.
    {"TapPace", true, false, 100, {"hold Plus", "wait 1", "release Plus"}, 3, 0, 0, false},
    {"TapPaceLong", true, false, 100, {"hold Plus", "wait 2", "release Plus"}, 8, 0, 0, false},
    // Three repeats and the release's own step.
    {"SpaceHeldAtTapPace",
     true,
     false,
     100,
     {"key Tab", "keydown Space", "wait 1", "keyup Space", "wait 1"},
     4,
     0,
     0,
     false},
    // The press steps once and latches; the repeat runs with nothing held; the
    // next press lets go and steps nothing.
    {"Latched", false, true, 100, {"press Plus", "wait 1", "press Plus", "wait 1"}, 8, 0, 0, false},
    {"LatchedAtTapPace",
     true,
     true,
     100,
     {"press Plus", "wait 1", "press Plus", "wait 1"},
     4,
     0,
     0,
     false},
    {"LatchedByAHold", false, true, 100, {"hold Plus", "release Plus", "wait 1"}, 7, 0, 0, true},
    {"LetGoBySpace",
     true,
     true,
     100,
     {"key Tab", "key Space", "wait 1", "keydown Space", "wait 1", "keyup Space", "wait 1"},
     4,
     0,
     0,
     false},
    {"LetGoByA",
     true,
     true,
     100,
     {"key Tab", "pad A", "wait 1", "pad A", "wait 1"},
     4,
     0,
     0,
     false},
    // Another control lets go and does what it does, by a tap or by a key.
    {"LetGoByAnother",
     true,
     true,
     100,
     {"press Plus", "wait 1", "press Other", "wait 1"},
     4,
     0,
     1,
     false},
    {"LetGoByEnterOnAnother",
     true,
     true,
     100,
     {"press Plus", "wait 1", "key Tab", "key Tab", "key Enter", "wait 1"},
     4,
     0,
     1,
     false},
    // The step refused: shown once, and the repeat ends, held or latched.
    {"HeldPastTheLimit", false, false, 3, {"hold Plus", "wait 2", "release Plus"}, 3, 1, 0, false},
    {"LatchedPastTheLimit", true, true, 3, {"press Plus", "wait 3"}, 3, 1, 0, false},
    // A press at the limit refuses once by its own click and latches nothing.
    {"LatchedAtTheLimit", true, true, 0, {"press Plus", "wait 2"}, 0, 1, 0, false},
};

void PrintTo(const Case& k, std::ostream* os) {
  *os << k.name;
}

class StepperRepeatCase : public StepperRepeat, public ::testing::WithParamInterface<Case> {};

TEST_P(StepperRepeatCase, FollowsTheChoices) {
  const Case& k = GetParam();
  tapPace = k.tapPace;
  latches = k.latches;
  limit = k.limit;
  play(k.lines);
  EXPECT_EQ(count, k.count);
  EXPECT_EQ(refusals, k.refusals);
  EXPECT_EQ(otherClicks, k.otherClicks);
  EXPECT_EQ(stepper->latched(), k.latchedAfter);
}

INSTANTIATE_TEST_SUITE_P(Inputs, StepperRepeatCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(StepperRepeat, ALatchLetsGoWhenHiddenOrWhenTheChoiceGoesOff) {
  latches = true;
  play({"press Plus", "wait 0.5"});
  ASSERT_TRUE(stepper->latched());
  ViewObject& plus = *rt->scene()->root().find("Plus");
  EXPECT_LT(plus.scale.y, 1) << "drawn as held while latched";
  // The panel closes and opens again: the stepper comes back still.
  plus.setActive(false);
  play({"wait 0.5"});
  plus.setActive(true);
  const int shown = count;
  play({"wait 1"});
  EXPECT_EQ(count, shown);
  EXPECT_FALSE(stepper->latched());
  EXPECT_EQ(plus.scale.y, 1);
  // The next press latches afresh, and the choice turned off lets go at once.
  play({"press Plus", "wait 0.1"});
  ASSERT_TRUE(stepper->latched());
  latches = false;
  play({"wait 1"});
  EXPECT_FALSE(stepper->latched());
  EXPECT_EQ(count, shown + 1);
}

}  // namespace
}  // namespace kv::test
