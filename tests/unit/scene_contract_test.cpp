// Walks the main scene and checks that every object, child index and part that
// the game logic reaches exists, so that a change to a builder cannot leave a
// lookup dangling at run time.
#include <set>

#include "core/Denomination.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

class SceneContract : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    launch();
  }
};

TEST_F(SceneContract, EveryPanelTheNavigatorSwitchesExists) {
  Controller& c = controller();
  const std::pair<const char*, ViewObject*> panels[] = {
      {"MainRoom", c.MainRoom},
      {"MonitorPanel", c.MonitorPanel},
      {"Zastavka", c.Zastavka},
      {"VideoPanel", c.VideoPanel},
      {"RecordingPanelOBJ", c.RecordingPanelOBJ},
      {"CommentsPanel", c.CommentsPanel},
      {"SkillsPanel", c.SkillsPanel},
      {"PanelNewsPaper", c.PanelNewsPaper},
      {"LibraryPanel", c.LibraryPanel},
      {"PanelSelectShop", c.PanelSelectShop},
      {"PanelShop", c.PanelShop},
      {"PanelShopGames", c.PanelShopGames},
      {"PanelCarShop", c.PanelCarShop},
      {"ClothesPanelShop", c.ClothesPanelShop},
      {"PanelTop3Vids", c.PanelTop3Vids},
      {"PartnersPanel", c.PartnersPanel},
      {"ADPanel", c.ADPanel},
      {"InfoChannelPanel", c.InfoChannelPanel},
      {"KVBtnsPanel", c.KVBtnsPanel},
      {"JobsSelect", c.JobsSelect},
      {"JobWorkArea", c.JobWorkArea},
      {"StreamPan", c.StreamPan},
      {"SelectTypeVideo", c.SelectTypeVideo},
      {"ChannelAndCharacterMenuCreating", c.ChannelAndCharacterMenuCreating},
      {"ChannelCreating", c.ChannelCreating},
      {"CharacterCreating", c.CharacterCreating},
      {"NotificationPanel", c.NotificationPanel},
      {"NotificationText", c.NotificationText},
  };
  for (const auto& [name, panel] : panels) {
    ASSERT_NE(panel, nullptr) << name;
    EXPECT_EQ(panel->name, name);
  }
  EXPECT_TRUE(c.Zastavka->blocksInput && c.Zastavka->animation && c.Zastavka->image);
  EXPECT_TRUE(c.NotificationPanel->animation && c.NotificationText->text && c.NotificationText->animation);
  EXPECT_LE(c.NotificationPanel->rect.offsetMax.y, -199.0F) << "the popup must start hidden";
  ASSERT_EQ(c.KVBTNSOBJS.size(), 6U);
  for (ViewObject* m : c.KVBTNSOBJS) EXPECT_FALSE(m->activeSelf());
  ASSERT_EQ(c.ChannelAndCharacterMenuCreatingOBJ.size(), 5U);
  for (ViewObject* s : c.sources) ASSERT_TRUE(s != nullptr && s->sound);
  EXPECT_GE(c.clrs.size(), 7U);
}

TEST_F(SceneContract, RecordingPanelPartsHaveWhatTheyAreUsedFor) {
  const auto& r = controller().recordingPanel;
  ASSERT_GE(r.size(), 9U);
  for (ViewObject* o : r) ASSERT_NE(o, nullptr);
  EXPECT_TRUE(r[1]->image && r[1]->animation);
  EXPECT_TRUE(r[3]->button);
  EXPECT_TRUE(r[4]->image && r[4]->image->filled && r[4]->animation);
  EXPECT_TRUE(r[5]->image && r[5]->image->filled && r[5]->animation);
  EXPECT_TRUE(r[6]->button);
  EXPECT_TRUE(r[7]->text && r[8]->text);
  ViewObject& time = obj("RecordingPanelOBJ/InProduction/TimeAmount");
  EXPECT_TRUE(time.text);
}

TEST_F(SceneContract, CountersCarryTheirComponent) {
  std::set<std::string> named;
  for (const auto& comp : rt->scene()->components()) {
    if (auto* d = dynamic_cast<Denomination*>(comp.get())) named.insert(d->object().name);
  }
  for (const char* n : {"Money", "Followers", "LVLText", "TimeAmount"}) EXPECT_EQ(named.count(n), 1U) << n;
  EXPECT_TRUE(obj("HUD/Money").shown());
}

// Every control bound to the navigator is reachable by the naming rule: its name
// is the navigator name followed by "Btn", and pressing it calls that name.
TEST_F(SceneContract, NavigatorButtonsFollowTheNamingRule) {
  std::vector<ViewObject*> stack{&rt->scene()->root()};
  int checked = 0;
  while (!stack.empty()) {
    ViewObject* o = stack.back();
    stack.pop_back();
    for (const auto& ch : o->children()) stack.push_back(ch.get());
    if (!o->button || o->name.size() <= 3 || o->name.substr(o->name.size() - 3) != "Btn") continue;
    EXPECT_TRUE(o->button->onClick) << o->path() << " has no binding";
    ++checked;
  }
  EXPECT_GT(checked, 30);
}

}  // namespace
}  // namespace kv::test
