// SPDX-License-Identifier: MIT
// The side job's screens, the newspaper, the live stream and the reward panel
// grow with the player's text size and come back whole: at the normal size
// every box is where the builder put it, whatever size was chosen before.
#include <map>
#include <string>

#include "platform/Layout.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

constexpr float kW = Runtime::kScreenWidth;
constexpr float kH = Runtime::kScreenHeight;

class TextSizeLayout : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    launch();
  }

  // Every box under `screen`, by path.
  static std::map<std::string, Rect> boxes(const ViewObject& screen) {
    std::map<std::string, Rect> out;
    collect(screen, out);
    return out;
  }

 private:
  static void collect(const ViewObject& o, std::map<std::string, Rect>& out) {
    out[o.path()] = screenRect(o, kW, kH);
    for (const auto& c : o.children()) collect(*c, out);
  }
};

bool same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST_F(TextSizeLayout, EveryBoxComesBackAtTheNormalSize) {
  const char* screens[] = {"JobsSelect", "JobWorkArea", "PanelNewsPaper", "StreamPan",
                           "Canvas/DonatePanel"};
  std::map<std::string, std::map<std::string, Rect>> normal;
  for (const char* screen : screens) normal[screen] = boxes(obj(screen));
  rt->setTextScale(1.5F);
  for (const char* screen : screens) {
    const auto grown = boxes(obj(screen));
    std::size_t moved = 0;
    for (const auto& [path, box] : normal[screen]) moved += same(grown.at(path), box) ? 0 : 1;
    EXPECT_GT(moved, 0U) << screen << " does not grow";
  }
  rt->setTextScale(1.25F);
  rt->setTextScale(1);
  for (const char* screen : screens) {
    const auto back = boxes(obj(screen));
    ASSERT_EQ(back.size(), normal[screen].size()) << screen;
    for (const auto& [path, box] : normal[screen]) EXPECT_TRUE(same(back.at(path), box)) << path;
  }
}

// The screens that run longer than the screen at the largest size scroll there,
// and only there.
TEST_F(TextSizeLayout, TheNewspaperAndTheStreamScrollOnlyAtALargerSize) {
  for (const char* area : {"PanelNewsPaper/Paper", "StreamPan/Body"}) {
    EXPECT_EQ(scrollRange(obj(area), kW, kH), 0) << area;
    rt->setTextScale(1.5F);
    EXPECT_GT(scrollRange(obj(area), kW, kH), 0) << area;
    rt->setTextScale(1);
    EXPECT_EQ(scrollRange(obj(area), kW, kH), 0) << area;
  }
}

// During a stream at the largest size the slider, its press areas and the
// start/stop button are on screen before any scrolling.
TEST_F(TextSizeLayout, TheStreamsControlsAreAtHandAtTheLargestSize) {
  rt->setTextScale(1.5F);
  const Rect view = screenRect(obj("StreamPan/Body"), kW, kH);
  for (const char* part : {"Slider/Polzunok", "LeftSide", "RightSide", "StartOrStopStream"}) {
    const Rect r = screenRect(obj(part), kW, kH);
    EXPECT_GE(r.y, view.y) << part;
    EXPECT_LE(r.y + r.h, view.y + view.h) << part;
  }
}

}  // namespace
}  // namespace kv::test
