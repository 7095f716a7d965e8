// SPDX-License-Identifier: MIT
// The script driver reaches controls inside scroll areas the way a player does:
// it scrolls them fully into view first, and refuses only what no scrolling shows.
#include <gtest/gtest.h>

#include "platform/Layout.h"
#include "scenes/Ui.h"
#include "support/OneSceneFixture.h"

namespace kv::test {
namespace {

// A 540×960 scene with one list: a 300 px tall area over 20 rows of 100 px,
// a second area whose single row is taller than the area, and a plain button.
class ScrollScene : public ScriptedOneScene {
 protected:
  void SetUp() override {
    loadScene([this](Scene& scene, Runtime&) {
      ViewObject& root = scene.root();
      ViewObject& area = ui::node(root, "List", 20, 100, 500, 300);
      area.scrolls = area.clips = true;
      ViewObject& content = ui::node(area, "Content", 0, 0, 500, 2000);
      for (int i = 0; i < 20; ++i) {
        ViewObject& row =
            ui::button(content, std::to_string(i), "", 0, static_cast<float>(i) * 100, 500, 90);
        row.button->onClick = [this, i](ViewObject&) { pressed.push_back(i); };
      }
      ViewObject& small = ui::node(root, "Small", 20, 500, 500, 100);
      small.scrolls = small.clips = true;
      ViewObject& tall = ui::node(small, "Content", 0, 0, 500, 400);
      ui::button(tall, "Tall", "", 0, 0, 500, 400).button->onClick = [this](ViewObject&) {
        pressed.push_back(-1);
      };
      ui::button(root, "Plain", "", 20, 700, 200, 60);
    });
  }

  float offset() {
    return ScriptDriver::match(rt->scene()->root(), "List/Content")[0]->localPosition.y;
  }
  bool run(const std::string& line) { return driver.runLine(line); }

  std::vector<int> pressed;
};

TEST_F(ScrollScene, PressScrollsTheRowFullyIntoViewBothWays) {
  ASSERT_TRUE(run("press List/Content/19")) << out.str();
  // The last row ends at 1990; the area shows 300 px, so the content moves up 1690.
  EXPECT_FLOAT_EQ(offset(), 1690);
  ASSERT_TRUE(run("press List/Content/1")) << out.str();
  EXPECT_FLOAT_EQ(offset(), 100);  // its top just at the area's top
  ASSERT_TRUE(run("press List/Content/2")) << out.str();
  EXPECT_FLOAT_EQ(offset(), 100);  // already fully in view: nothing moves
  EXPECT_EQ(pressed, (std::vector<int>{19, 1, 2}));
}

TEST_F(ScrollScene, ScrollMovesByHandWithinTheRange) {
  struct Case {
    const char* line;
    float offset;
  };
  for (const Case& c : {Case{"scroll List 250", 250}, Case{"scroll List -100", 150},
                        Case{"scroll List 99999", 1700}, Case{"scroll List -99999", 0}}) {
    ASSERT_TRUE(run(c.line)) << c.line << "\n" << out.str();
    EXPECT_FLOAT_EQ(offset(), c.offset) << c.line;
  }
}

TEST_F(ScrollScene, RefusesWhatNoScrollingShowsAndBadScrolls) {
  EXPECT_FALSE(run("press Small/Content/Tall"));
  EXPECT_NE(out.str().find("no scrolling brings"), std::string::npos) << out.str();
  EXPECT_FALSE(run("scroll Plain 10"));  // not a scroll view
  EXPECT_FALSE(run("scroll List"));
  EXPECT_FALSE(run("scroll List nan"));
  EXPECT_TRUE(pressed.empty());
}

}  // namespace
}  // namespace kv::test
