// SPDX-License-Identifier: MIT
// "Toggle instead of hold" on two press areas: a press latches, the next lets
// go, releases change nothing; latching one lets the other go; an area hidden
// while latched starts afresh; with the choice off, holding works as always.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HoldLatch.h"
#include "scenes/Ui.h"
#include "support/OneSceneFixture.h"

namespace kv::test {
namespace {

class HoldLatchTest : public OneSceneFixture {
 protected:
  void SetUp() override {
    loadScene([this](Scene& scene, Runtime& r) {
      auto group = std::make_shared<LatchGroup>();
      for (const char* name : {"Left", "Right"}) {
        ViewObject& area = ui::node(scene.root(), name, 0, 0, 100, 100);
        area.pointer = PointerHandler{};
        area.pointer->onDown = [this](ViewObject& o) { events.push_back(o.name + " down"); };
        area.pointer->onUp = [this](ViewObject& o) { events.push_back(o.name + " up"); };
        scene.add<HoldLatch>(
            area, r, [this] { return toggles; }, group);
      }
    });
    left = rt->scene()->root().find("Left");
    right = rt->scene()->root().find("Right");
    rt->frame(0.02F);
  }

  void tap(ViewObject& o) {
    o.pointer->onDown(o);
    o.pointer->onUp(o);
  }

  bool toggles = true;
  std::vector<std::string> events;
  ViewObject* left = nullptr;
  ViewObject* right = nullptr;
};

TEST_F(HoldLatchTest, ATapLatchesTheNextLetsGoAndOneAreaAtATime) {
  tap(*right);
  rt->frame(1.0F / 60);
  tap(*right);
  tap(*left);
  tap(*right);  // lets the left go first
  EXPECT_EQ(events, (std::vector<std::string>{"Right down", "Right up", "Left down", "Left up",
                                              "Right down"}));
  // The choice turned off while latched: the area is let go at once.
  events.clear();
  toggles = false;
  rt->frame(1.0F / 60);
  EXPECT_EQ(events, std::vector<std::string>{"Right up"});
  events.clear();
  left->pointer->onDown(*left);
  left->pointer->onUp(*left);
  EXPECT_EQ(events, (std::vector<std::string>{"Left down", "Left up"})) << "held as always";
}

TEST_F(HoldLatchTest, AnAreaHiddenWhileLatchedStartsAfresh) {
  tap(*left);
  left->setActive(false);
  rt->frame(0.5F);
  left->setActive(true);
  events.clear();
  tap(*left);
  // It let go when it came back, and this tap latches it again.
  EXPECT_EQ(events, (std::vector<std::string>{"Left up", "Left down"}));
}

}  // namespace
}  // namespace kv::test
