// SPDX-License-Identifier: MIT
// The room, the desktop, the top bar, the creation screens, the channel info and
// the consent screen at a larger text size: what moves keeps clear of what the
// player needs, and back at the normal size every box is where it was built.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Layout.h"
#include "support/MainSceneFixture.h"

namespace kv::test {

namespace {

constexpr float kW = Runtime::kScreenWidth;
constexpr float kH = Runtime::kScreenHeight;

bool same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool onScreen(const Rect& r) {
  return r.x >= 0 && r.y >= 0 && r.x + r.w <= kW && r.y + r.h <= kH;
}

class LargerText : public MainSceneFixture {
 protected:
  // The screen box of every object under each of `tops`, by path.
  std::map<std::string, Rect> boxes(std::initializer_list<const char*> tops) {
    std::map<std::string, Rect> out;
    for (const char* top : tops) collect(obj(top), out);
    return out;
  }

  // Every box of `tops` as it was at the normal size, after a round trip
  // through each larger size.
  void expectBuiltBoxesAfterEachLargerSize(std::initializer_list<const char*> tops) {
    const auto normal = boxes(tops);
    for (const float scale : {1.25F, 1.5F}) {
      rt->setTextScale(scale);
      rt->setTextScale(1);
      for (const auto& [path, box] : boxes(tops)) {
        ASSERT_EQ(normal.count(path), 1U) << path << " appeared at " << scale;
        EXPECT_TRUE(same(box, normal.at(path))) << path << " after " << scale;
      }
    }
  }

  Rect box(const std::string& path) { return screenRect(obj(path), kW, kH); }

  // The first shown object whose chain of names ends with `path`, as a play
  // script's press finds it.
  ViewObject& firstShown(const std::string& path) {
    for (ViewObject* o : ScriptDriver::match(rt->scene()->root(), path)) {
      if (o->shown()) return *o;
    }
    throw std::logic_error("nothing shown matches '" + path + "'");
  }

 private:
  static void collect(const ViewObject& o, std::map<std::string, Rect>& out) {
    out[o.path()] = screenRect(o, kW, kH);
    for (const auto& c : o.children()) collect(*c, out);
  }
};

TEST_F(LargerText, MainScreensComeBackWholeAtTheNormalSize) {
  launch();
  expectBuiltBoxesAfterEachLargerSize({"MainRoom", "MonitorPanel", "HUD",
                                       "ChannelAndCharacterMenuCreating", "CharacterCreating",
                                       "InfoChannelPanel"});
}

TEST_F(LargerText, ConsentScreenComesBackWholeAtTheNormalSize) {
  boot();
  ASSERT_EQ(sceneName(), scenes::kConsent);
  expectBuiltBoxesAfterEachLargerSize({"ConsentScreen"});
  EXPECT_EQ(scrollRange(obj("mainPanel"), kW, kH), 0) << "the question fits its card";
}

// At 150 % the desktop's apps, the chip of a video in production and the back
// buttons share the screen without covering one another, and the top bar keeps
// its band, which the toast and the popup are placed by.
TEST_F(LargerText, DesktopAppsChipAndTopBarKeepClearAtTheLargestSize) {
  launch();
  const Rect band = box("HUD");
  rt->setTextScale(1.5F);
  EXPECT_TRUE(same(box("HUD"), band));
  const char* counters[] = {"MoneyIcon", "Money",     "FollowersIcon",
                            "Followers", "LevelIcon", "LVLText"};
  for (const char* a : counters) {
    const Rect r = box(std::string("HUD/") + a);
    EXPECT_TRUE(r.y >= band.y && r.y + r.h <= band.y + band.h && r.x + r.w <= kW) << a;
    for (const char* b : counters) {
      if (a == b) continue;
      EXPECT_FALSE(overlap(r, box(std::string("HUD/") + b))) << a << " and " << b;
    }
  }

  const Rect chip = box("RecordingChip");
  EXPECT_TRUE(onScreen(chip));
  const Rect exit = box("ExitMonitorPanelBtn");
  EXPECT_FALSE(overlap(chip, exit));
  EXPECT_FALSE(overlap(chip, box("ExitChannelInfoBtn"))) << "a screen's back button";
  std::vector<Rect> apps;
  for (const auto& child : obj("MonitorPanel/Apps").children()) {
    const Rect r = screenRect(*child, kW, kH);
    EXPECT_TRUE(onScreen(r)) << child->name;
    EXPECT_FALSE(overlap(r, chip)) << child->name << " under the chip";
    EXPECT_FALSE(overlap(r, exit)) << child->name;
    for (const Rect& other : apps) EXPECT_FALSE(overlap(r, other)) << child->name;
    apps.push_back(r);
  }
  EXPECT_EQ(apps.size(), 24U) << "twelve apps, each a button and its label";
}

// What a screen shows the player: its texts, controls, pictures and cards (a
// scroll area whole, as its content moves through it), clipped to the scroll
// areas around them. Bands and backgrounds as wide as the screen are not.
void collectContent(const ViewObject& o, Rect clip,
                    std::vector<std::pair<std::string, Rect>>& out) {
  if (!o.activeSelf()) return;
  const Rect r = screenRect(o, kW, kH);
  const bool shows = (o.text && !o.text->text.empty()) || o.button || o.input || o.dropdown ||
                     (o.image && r.w < kW) || o.scrolls;
  const float x0 = std::max(r.x, clip.x);
  const float y0 = std::max(r.y, clip.y);
  const float x1 = std::min(r.x + r.w, clip.x + clip.w);
  const float y1 = std::min(r.y + r.h, clip.y + clip.h);
  if (shows && x1 > x0 && y1 > y0) out.emplace_back(o.path(), Rect{x0, y0, x1 - x0, y1 - y0});
  if (o.scrolls || o.clips) clip = Rect{x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
  for (const auto& c : o.children()) collectContent(*c, clip, out);
}

// At every text size the chip of a video in production keeps its corner beside
// the back buttons and covers nothing of the screens a player opens meanwhile:
// each desktop app and the screens opened from them, and the room. (The dialogs
// opened from the settings are drawn over the chip.)
TEST_F(LargerText, RecordingChipCoversNoScreensContentAtAnyTextSize) {
  store.setInt("SelectedLanguage", 0);
  store.setInt("educationStep", 43);
  store.setInt("CreatedChannel", 1);
  store.setInt("CreatedCharacter", 1);
  store.setFloat("Followers", 150000);
  store.setFloat("Money", 2000000);
  store.setInt("VideoRecording", 1);
  store.setFloat("TimeRecording", 500);
  launch();
  const std::vector<std::vector<const char*>> opened = {
      {"ExitMonitorPanelBtn"},
      {},
      {"SelectTypeVideoBtn"},
      {"SelectTypeVideoBtn", "StreamPanelJoinBtn"},
      {"PanelSelectShopBtn"},
      {"PanelSelectShopBtn", "ShopBtn"},
      {"PanelSelectShopBtn", "ClothesShopBtn"},
      {"GamesShopBtn"},
      {"SkillsBtn"},
      {"JobsSelectBtn"},
      {"JobsSelectBtn", "JobSelectBtn"},
      {"NewsPaperBtn"},
      {"Top3VideosBtn"},
      {"PartnersBtn"},
      {"ChannelInfoBtn"},
      {"KVButtonsBtn"},
      {"CarShopBtn"},
      {"Apps/Settings"},
      {"Apps/Settings", "AccessibilityBtn"},
      {"Apps/Settings", "KeysAndControlsBtn"},
  };
  for (const float scale : {1.0F, 1.25F, 1.5F}) {
    rt->setTextScale(scale);
    for (const auto& presses : opened) {
      std::string screen = "the desktop";
      for (const auto& child : obj("MonitorPanel").parent()->children()) {
        if (child->name != "HUD") child->setActive(false);
      }
      obj("MonitorPanel").setActive(true);
      for (const char* press : presses) {
        ViewObject& button = firstShown(press);
        button.button->onClick(button);
        run(1.2);
        screen = press;
      }
      run(0.1);
      ViewObject& chip = obj("RecordingChip");
      ASSERT_TRUE(chip.shown()) << screen;
      const Rect c = screenRect(chip, kW, kH);
      EXPECT_TRUE(c.x >= 0 && c.x + c.w <= 150 && c.y + c.h <= kH) << "its corner, " << screen;
      std::vector<std::pair<std::string, Rect>> content;
      // The screens drawn under the top bar; dialogs (the settings and what
      // opens from them) are drawn over it, the chip under their backdrop.
      for (const auto& child : chip.parent()->parent()->children()) {
        if (child.get() == chip.parent()) break;
        if (!child->activeSelf()) continue;
        for (const auto& part : child->children()) collectContent(*part, {0, 0, kW, kH}, content);
      }
      EXPECT_GT(content.size(), 3U) << screen;
      for (const auto& [path, r] : content) {
        EXPECT_FALSE(overlap(c, r)) << path << " under the chip at " << scale << ", " << screen;
      }
    }
  }
}

// At 150 % the question scrolls in its card above the close button, and each
// answer can be scrolled into view whole.
TEST_F(LargerText, ConsentAnswersScrollIntoViewAtTheLargestSize) {
  boot();
  rt->setTextScale(1.5F);
  ViewObject& card = obj("mainPanel");
  EXPECT_GT(scrollRange(card, kW, kH), 0);
  const Rect view = box("mainPanel");
  EXPECT_LE(view.y + view.h, box("onCloseClickBtn").y);
  EXPECT_GE(view.y, box("ConsentScreen/Title").y + box("ConsentScreen/Title").h);
  for (const char* answer : {"onNoClickBtn", "onYesClickBtn", "onPLClickBtn"}) {
    ViewObject& o = obj(answer);
    scrollTowards(o, kW, kH);
    EXPECT_EQ(areaHiding(o, kW, kH), nullptr) << answer;
  }
}

}  // namespace

}  // namespace kv::test
