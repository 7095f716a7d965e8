// SPDX-License-Identifier: MIT
// The results, their breakdown, the top videos, the skills and the recording
// panel at a larger text size: back at the normal size every box and alignment
// is where it was built, and the lists that scroll end at what they show.
#include <initializer_list>
#include <map>
#include <string>

#include "platform/Layout.h"
#include "support/VideoFixture.h"

namespace kv::test {
namespace {

constexpr float kW = Runtime::kScreenWidth;
constexpr float kH = Runtime::kScreenHeight;

struct Placed {
  Rect box;
  int halign = -1;  // of its text, -1 without one
  int valign = -1;
  bool operator==(const Placed& o) const {
    return box.x == o.box.x && box.y == o.box.y && box.w == o.box.w && box.h == o.box.h &&
           halign == o.halign && valign == o.valign;
  }
};

float bottom(const Rect& r) {
  return r.y + r.h;
}

class ResultsTextSize : public VideoFixture {
 protected:
  void SetUp() override {
    VideoFixture::SetUp();
    draws->scripting = false;  // the layout does not depend on what is drawn
  }

  // A finished video of a channel with followers enough for comments, on the
  // results screen with its breakdown open.
  void showResults() {
    Controller& c = controller();
    store.setInt("VideoRecording", 2);
    store.setFloat("Followers", 10000);
    c.endScreenComments.assign(10, {});
    c.selectedGame = 5;
    c.index = 9;
    c.pointsToDistribute = 13;
    c.skillPointsToDistribute = 3;
    c.cameraPoints = c.montagePoints = c.voicePoints = c.qualityPoints = c.BackgroundPoints = 2;
    c.MusicPoints = 3;
    c.HumorPoints = c.CreativityPoints = c.LampPoints = 1;
    c.ShowVideoResults();
    c.CommentsPanel->setActive(true);
    c.Breakdown();
    ASSERT_TRUE(obj("BreakdownPanel").activeSelf());
  }

  std::map<std::string, Placed> placed(std::initializer_list<const char*> tops) {
    std::map<std::string, Placed> out;
    for (const char* top : tops) collect(obj(top), out);
    return out;
  }

  Rect box(const std::string& path) { return screenRect(obj(path), kW, kH); }

 private:
  static void collect(const ViewObject& o, std::map<std::string, Placed>& out) {
    Placed p{screenRect(o, kW, kH)};
    if (o.text) {
      p.halign = static_cast<int>(o.text->halign);
      p.valign = static_cast<int>(o.text->valign);
    }
    out[o.path()] = p;
    for (const auto& c : o.children()) collect(*c, out);
  }
};

TEST_F(ResultsTextSize, ScreensComeBackWholeAtTheNormalSize) {
  showResults();
  const auto tops = {"CommentsPanel", "PanelTop3Vids", "SkillsPanel", "RecordingPanelOBJ"};
  const auto normal = placed(tops);
  for (const float scale : {1.25F, 1.5F}) {
    rt->setTextScale(scale);
    rt->setTextScale(1);
    for (const auto& [path, p] : placed(tops)) {
      ASSERT_EQ(normal.count(path), 1U) << path << " appeared at " << scale;
      EXPECT_TRUE(p == normal.at(path)) << path << " after " << scale;
    }
  }
  EXPECT_EQ(scrollRange(obj("CommentsPanel/Body"), kW, kH), 0) << "nothing scrolls normally";
  EXPECT_EQ(scrollRange(obj("BreakdownPanel/Rows"), kW, kH), 0);
}

// At 150 % the breakdown's list and the results' body scroll, to the end of
// what they show and no further, and a new tab starts at its top.
TEST_F(ResultsTextSize, ListsScrollToTheirLastShownRowAtTheLargestSize) {
  rt->setTextScale(1.5F);
  showResults();
  Controller& c = controller();
  ViewObject& rows = obj("BreakdownPanel/Rows");
  const Rect area = box("BreakdownPanel/Rows");

  c.BreakdownOf("Qualities");
  ASSERT_GT(scrollRange(rows, kW, kH), 0) << "the table is taller than the panel";
  scrollBy(rows, 10000, kW, kH);
  const Rect last = box("QualityTable/" + std::to_string(kQualityCategories - 1));
  EXPECT_NEAR(bottom(last), bottom(area), 2.5F) << "the last quality ends the list";

  c.BreakdownOf("Views");
  EXPECT_EQ(rows.child(0).localPosition.y, 0) << "a new tab starts at its top";
  scrollBy(rows, 10000, kW, kH);
  const Rect total = box("Terms/Total");
  EXPECT_LE(bottom(total), bottom(area) + 0.5F) << "the total can be read";
  EXPECT_GE(bottom(total) + 8, bottom(area)) << "and nothing but room follows it";

  ViewObject& body = obj("CommentsPanel/Body");
  EXPECT_FALSE(body.shown()) << "the open breakdown hides what it lies over, its scroll bar too";
  c.Breakdown();
  EXPECT_TRUE(body.shown());
  ASSERT_GT(scrollRange(body, kW, kH), 0) << "the numbers and comments are taller than the screen";
  scrollBy(body, 10000, kW, kH);
  float lastShown = 0;
  for (const char* card : {"Comment0", "Comment1", "Comment2", "NoComments"}) {
    if (obj(card).activeSelf()) lastShown = std::max(lastShown, bottom(box(card)));
  }
  EXPECT_NEAR(lastShown, bottom(box("CommentsPanel/Body")), 0.5F);
}

}  // namespace
}  // namespace kv::test
