// SPDX-License-Identifier: MIT
#include <limits>
#include <string_view>

#include "core/Denomination.h"
#include "support/MainSceneFixture.h"
#include "video/RecordingChip.h"

namespace kv::test {
namespace {

TEST(CompactNumber, EveryNumberHasAText) {
  const struct {
    float v;
    const char* text;
  } cases[] = {
      {0, "0.0"},
      {-3, "-3.0"},
      {999.96F, "1000.0"},
      {999.94F, "999.9"},
      {1000, "1.00k"},
      {1234, "1.23k"},
      {999999, "1000.00k"},
      {999999.5F, "1.00m"},  // the gap between the two forms reads as the larger
      {999999.94F, "1.00m"},
      {1000000, "1.00m"},
      {1500000, "1.50m"},
      {1000000000, "1000.00m"},
      {1000000064, "1.00b"},
      {1500000000, "1.50b"},
      {2460000000.0F, "2.46b"},
      {1e12F, "1000.00b"},
      {1.5e12F, "1.50t"},
      {999.99e12F, "999.99t"},
      {1e15F, "1000.00t"},
      {1.234e16F, "1.23e16"},
      {9.999e18F, "1.00e19"},  // a mantissa rounded up to 10 moves the exponent
      {3.4e38F, "3.40e38"},
      {-2500, "-2500.0"},
      {12345.0F, "12.35k"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompactNumber(c.v).value_or("(none)"), c.text) << c.v;
  // Nothing that is not a number gets a text: the label keeps what it showed.
  EXPECT_FALSE(CompactNumber(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(CompactNumber(std::numeric_limits<float>::infinity()));
}

class HudCounters : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    launch();
  }
  Denomination& denominationOn(ViewObject& o) {
    for (const auto& c : rt->scene()->components()) {
      if (auto* d = dynamic_cast<Denomination*>(c.get()); d != nullptr && &d->object() == &o)
        return *d;
    }
    throw std::logic_error("no Denomination on " + o.path());
  }
};

TEST_F(HudCounters, LabelsFollowTheStoreAtEverySize) {
  store.setFloat("Money", 100);
  store.setFloat("Followers", 2500);
  store.setInt("LVL", 7);
  run(0.05);
  EXPECT_EQ(obj("HUD/Money").text->text, "100.0");
  EXPECT_EQ(obj("HUD/Followers").text->text, "2.50k");
  EXPECT_EQ(obj("HUD/LVLText").text->text, "7");
  store.setFloat("Money", 999999.5F);
  run(0.05);
  EXPECT_EQ(obj("HUD/Money").text->text, "1.00m");
  store.setFloat("Followers", 2460000000.0F);
  run(0.05);
  EXPECT_EQ(obj("HUD/Followers").text->text, "2.46b");
}

TEST_F(HudCounters, DenominationTextRewritesAPlainNumber) {
  ViewObject& plain = obj("HUD/Money");
  ViewObject& rich = rt->scene()->root().addChild("Price");
  rich.richText = Label{};
  Denomination d(rich, controller().counters());
  rich.richText->text = "2500";
  d.DenominationText();
  EXPECT_EQ(rich.richText->text, "2.50k <sprite=0>");
  rich.richText->text = "1.23k";  // already compact: cannot be parsed, stays
  d.DenominationText();
  EXPECT_EQ(rich.richText->text, "1.23k");
  plain.text->text = "2460000000";
  denominationOn(plain).DenominationText();
  EXPECT_EQ(plain.text->text, "2.46b");
}

class RecordingCountdown : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    launch();
    controller().RecordingPanelOBJ->setActive(true);
  }
  std::string timeLabel() { return obj("InProduction/TimeAmount").text->text; }
};

TEST_F(RecordingCountdown, TimeLeftTexts) {
  const struct {
    float t;
    const char* text;
  } cases[] = {
      {59.9F, "Time left: 59 sec"},
      {60.5F, "Time left: 1 min 0 sec"},
      {125.7F, "Time left: 2 min 5 sec"},
      {45.7F, "Time left: 45 sec"},
  };
  store.setInt("VideoRecording", 1);
  for (const auto& c : cases) {
    store.setFloat("TimeRecording", c.t);
    controller().fixedUpdate();  // one tick, no frame: the countdown does not move
    for (const auto& comp : rt->scene()->components()) {
      if (auto* d = dynamic_cast<Denomination*>(comp.get());
          d != nullptr && d->object().name == "TimeAmount") {
        d->fixedUpdate();
      }
    }
    EXPECT_EQ(timeLabel(), c.text) << c.t;
  }
  // Exactly 60 s matches no case: the label keeps its last text.
  store.setFloat("TimeRecording", 60);
  for (const auto& comp : rt->scene()->components()) {
    if (auto* d = dynamic_cast<Denomination*>(comp.get());
        d != nullptr && d->object().name == "TimeAmount") {
      d->fixedUpdate();
    }
  }
  EXPECT_EQ(timeLabel(), "Time left: 45 sec");
}

// The label is made again only when something it shows changes: a second, the
// words of another language, or a text written over it.
TEST_F(RecordingCountdown, TheLabelFollowsItsSecondsWordsAndOverwrites) {
  auto tick = [this] {
    for (const auto& comp : rt->scene()->components()) {
      if (auto* d = dynamic_cast<Denomination*>(comp.get());
          d != nullptr && d->object().name == "TimeAmount") {
        d->fixedUpdate();
      }
    }
  };
  store.setInt("VideoRecording", 1);
  store.setFloat("TimeRecording", 45.7F);
  tick();
  ASSERT_EQ(timeLabel(), "Time left: 45 sec");
  store.setFloat("TimeRecording", 45.2F);
  tick();
  EXPECT_EQ(timeLabel(), "Time left: 45 sec");
  obj("InProduction/TimeAmount").text->text = "something else";
  tick();
  EXPECT_EQ(timeLabel(), "Time left: 45 sec");
  ASSERT_TRUE(lang->LoadLanguage("ru"));
  tick();
  EXPECT_EQ(timeLabel(), lang->text("TIMELEFT") + ": 45 " + lang->text("SEC"));
  EXPECT_NE(timeLabel(), "Time left: 45 sec");
  store.setFloat("TimeRecording", 61.5F);
  tick();
  EXPECT_EQ(timeLabel(),
            lang->text("TIMELEFT") + ": 1 " + lang->text("MIN") + " 1 " + lang->text("SEC"));
}

TEST_F(RecordingCountdown, RenderingWithEightProcessorsIsDoneOnTheNextTick) {
  useScriptedRandom();
  launch();  // FirstLoad is set: nothing is drawn at start
  controller().RecordingPanelOBJ->setActive(true);
  store.setInt("Shop00", 8);
  store.setInt("VideoRecording", 1);
  store.setFloat("TimeRecording", 0);
  scripted->pushInt(40);
  run(0.03);  // two frames, one fixed tick
  EXPECT_EQ(store.getInt("VideoRecording"), 2);
  EXPECT_EQ(store.getFloat("TimeRecording"), 0.0F);
  EXPECT_EQ(controller().production().recording.phase->text->text, lang->text("RENDERINGVIDEO"));
  run(0.04);
  EXPECT_EQ(obj("HUD/TimeAmount").text->text, lang->text("VIDEOFINISHED"));
  EXPECT_TRUE(controller().production().recording.resultsButton->shown())
      << "the results can be opened";
  EXPECT_TRUE(scripted->empty());
}

// The HUD drives the phases, so a video moves on whatever screen is open.
TEST_F(RecordingCountdown, PhasesMoveOnWithThePanelClosed) {
  controller().RecordingPanelOBJ->setActive(false);
  store.setInt("VideoRecording", 1);
  store.setFloat("TimeRecording", 0);
  run(0.5);
  EXPECT_EQ(store.getInt("VideoRecording"), 2);
  ViewObject& chip = obj("HUD/RecordingChip");
  EXPECT_TRUE(chip.shown());
  EXPECT_EQ(obj("RecordingChip/Phase").text->text, lang->text("UI_CHIP_RENDERING"));
  store.setFloat("TimeRecording", 65.2F);
  run(0.05);
  EXPECT_EQ(obj("RecordingChip/Time").text->text, "1:06");
  store.setFloat("TimeRecording", 0);
  run(0.05);
  EXPECT_EQ(obj("RecordingChip/Phase").text->text, lang->text("UI_CHIP_READY"));
  // A tap opens the recording panel from any screen, the chip giving way to it.
  controller().PanelShop->setActive(true);
  chip.button->onClick(chip);
  run(1.1);
  EXPECT_TRUE(controller().RecordingPanelOBJ->shown());
  EXPECT_FALSE(controller().PanelShop->shown());
  EXPECT_FALSE(chip.shown());
  EXPECT_TRUE(obj("RecordingPanelOBJ/ReadyNote").shown());
  EXPECT_FLOAT_EQ(controller().production().recording.renderBar->image->fillAmount, 1.0F);
}

// At a larger text size the chip tells the phase by a mark of its own beside
// the time (the word does not fit its corner), and the finished chip by its
// tick beside the time run out; back at the normal size the words return.
TEST_F(RecordingCountdown, AtALargerSizeTheChipMarksThePhaseBesideTheTime) {
  controller().RecordingPanelOBJ->setActive(false);
  rt->setTextScale(1.5F);
  ViewObject& mark = obj("RecordingChip/Mark");
  ViewObject& phase = obj("RecordingChip/Phase");
  const struct {
    int phase;
    float left;
    std::string_view mark;
    const char* time;
  } cases[] = {
      {1, 42.2F, RecordingChip::kMarkRecording, "0:43"},
      {2, 65.2F, RecordingChip::kMarkRendering, "1:06"},
      {2, 0, RecordingChip::kMarkReady, "0:00"},
  };
  for (const auto& c : cases) {
    store.setInt("VideoRecording", c.phase);
    store.setFloat("TimeRecording", c.left);
    run(0.05);
    EXPECT_TRUE(mark.shown()) << c.mark;
    EXPECT_FALSE(phase.shown() || obj("RecordingChip/Dot").shown()) << c.mark;
    EXPECT_EQ(mark.image->sprite, c.mark);
    EXPECT_EQ(obj("RecordingChip/Time").text->text, c.time);
  }
  EXPECT_EQ(phase.text->text, lang->text("UI_CHIP_READY")) << "the word kept, not drawn";

  rt->setTextScale(1);
  run(0.05);
  EXPECT_FALSE(mark.shown());
  EXPECT_TRUE(phase.shown());
  EXPECT_EQ(obj("RecordingChip/Time").text->text, lang->text("UI_CHIP_OPEN"));
}

// The panel's bars fill from the countdowns, and its title follows the phase.
TEST_F(RecordingCountdown, ThePanelFillsItsBarsAndTitlesThePhase) {
  store.setString("NameVideo", "First steps");
  store.setInt("VideoRecording", 1);
  store.setFloat("TimeRecording", 40);
  run(0.05);
  store.setFloat("TimeRecording", 10);
  run(0.05);
  const RecordingPanelRefs& r = controller().production().recording;
  EXPECT_NEAR(r.recordBar->image->fillAmount, 0.75F, 0.01F);
  EXPECT_FLOAT_EQ(r.renderBar->image->fillAmount, 0.0F);
  EXPECT_EQ(obj("RecordingPanelOBJ/VideoTitle").text->text, "First steps");
  EXPECT_EQ(obj("RecordingPanelOBJ/TitleBar/Title").text->text, lang->text("UI_RECORDING_TITLE"));
  store.setInt("VideoRecording", 2);
  store.setFloat("TimeRecording", 20);
  run(0.05);
  store.setFloat("TimeRecording", 5);
  run(0.05);
  EXPECT_FLOAT_EQ(r.recordBar->image->fillAmount, 1.0F);
  EXPECT_NEAR(r.renderBar->image->fillAmount, 0.75F, 0.01F);
  EXPECT_EQ(obj("RecordingPanelOBJ/TitleBar/Title").text->text,
            lang->text("UI_RECORDING_TITLE_RENDERING"));
  EXPECT_FALSE(obj("RecordingPanelOBJ/ReadyNote").shown());
}

}  // namespace
}  // namespace kv::test
