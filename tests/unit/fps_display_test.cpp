// SPDX-License-Identifier: MIT
// The frame-rate label: an exponential average of the unscaled frame time, drawn
// one fiftieth of the screen high in the upper-left corner, and nothing before
// the first frame.
#include <gtest/gtest.h>

#include "onboarding/FPSDisplay.h"
#include "support/OneSceneFixture.h"

namespace kv::test {
namespace {

// Checks the frame-rate label with an overlay that records the last label drawn and counts the
// calls instead of painting. The fixture puts one FPSDisplay into a scene and keeps a pointer to
// it. Tests either run frames to build up the average, or write deltaTime directly to check the
// text and its placement.
class RecordingOverlay final : public GuiOverlay {
 public:
  RecordingOverlay(int w, int h) : w_(w), h_(h) {}
  int width() const override { return w_; }
  int height() const override { return h_; }
  void label(const Rect& r, int size, Color c, const std::string& t) override {
    ++labels;
    rect = r;
    fontSize = size;
    colour = c;
    text = t;
  }
  int labels = 0;
  Rect rect;
  int fontSize = 0;
  Color colour;
  std::string text;

 private:
  int w_, h_;
};

class FPSDisplayTest : public OneSceneFixture {
 protected:
  void SetUp() override {
    loadScene([this](Scene& scene, Runtime& r) {
      fps = &scene.add<FPSDisplay>(scene.root().addChild("FPSDisplay"), r);
    });
  }

  FPSDisplay* fps = nullptr;
};

TEST_F(FPSDisplayTest, NothingBeforeTheFirstFrame) {
  RecordingOverlay overlay(540, 960);
  rt->scene()->OnGUI(overlay);
  EXPECT_EQ(overlay.labels, 0) << "no infinite rate";
  EXPECT_FALSE(fps->text().has_value());
}

TEST_F(FPSDisplayTest, AveragesTheUnscaledFrameTimeWithWeightOneTenth) {
  rt->timeScale = 0.5F;  // slowed game time does not slow the measure
  rt->frame(0.02F);
  // The average starts at 0 and moves a tenth of the way per frame: 0.02 * 0.1 = 0.002. Scaled
  // time would give 0.001.
  EXPECT_FLOAT_EQ(fps->deltaTime, 0.002F);
  rt->frame(0.02F);
  EXPECT_FLOAT_EQ(fps->deltaTime, 0.002F + (0.02F - 0.002F) * 0.1F);
  for (int i = 0; i < 300; ++i) rt->frame(1.0F / 60);
  EXPECT_NEAR(fps->deltaTime, 1.0F / 60, 1e-5F);
  EXPECT_EQ(fps->text(), "16.7 ms (60 fps)");
}

TEST_F(FPSDisplayTest, LabelSpansTheTopOfTheScreenAtOneFiftiethOfItsHeight) {
  fps->deltaTime = 0.025F;
  // Sizes are cut to whole numbers: 960 / 50 = 19.2 gives 19, and a height of 49 gives 0, where
  // the label must still be drawn.
  const struct { int w, h, size; } screens[] = {{540, 960, 19}, {1080, 1920, 38}, {600, 49, 0}};
  for (const auto& s : screens) {
    RecordingOverlay overlay(s.w, s.h);
    rt->scene()->OnGUI(overlay);
    ASSERT_EQ(overlay.labels, 1);
    EXPECT_EQ(overlay.fontSize, s.size) << s.h;
    EXPECT_EQ(overlay.rect.x, 0);
    EXPECT_EQ(overlay.rect.y, 0);
    EXPECT_EQ(overlay.rect.w, static_cast<float>(s.w));
    EXPECT_EQ(overlay.rect.h, static_cast<float>(s.size));
    EXPECT_EQ(overlay.colour.r + overlay.colour.g + overlay.colour.b, 0);
    EXPECT_EQ(overlay.colour.a, 1);
    EXPECT_EQ(overlay.text, "25.0 ms (40 fps)");
  }
  // 1 / 0.0032 is 312.5, shown rounded up as 313.
  fps->deltaTime = 0.0032F;  // a fast machine
  EXPECT_EQ(fps->text(), "3.2 ms (313 fps)");
}

}  // namespace
}  // namespace kv::test
