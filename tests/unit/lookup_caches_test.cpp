// SPDX-License-Identifier: MIT
// The store and the script driver remember their lookups; what they remember
// must never answer for a key or an object it no longer names.
#include <gtest/gtest.h>

#include <string>

#include "platform/PrefStore.h"
#include "scenes/Ui.h"
#include "support/OneSceneFixture.h"

namespace kv::test {
namespace {

TEST(StoreLookups, AKeyReadThroughAReusedBufferIsTheNewKey) {
  PrefStore p;
  p.setFloat("Alpha", 1);
  p.setFloat("Bravo", 2);
  std::string key = "Alpha";  // short: kept inside the string, so its address stays
  const char* at = key.data();
  EXPECT_EQ(p.getFloat(key), 1);
  key = "Bravo";
  ASSERT_EQ(key.data(), at);
  EXPECT_EQ(p.getFloat(key), 2);
  key = "Gamma";
  EXPECT_EQ(p.getFloat(key, -1), -1);
  EXPECT_FALSE(p.hasKey(key));
  p.setFloat(key, 3);
  EXPECT_EQ(p.getFloat("Gamma"), 3);
  key = "Alpha";
  p.setFloat(key, 4);
  EXPECT_EQ(p.getFloat("Alpha"), 4);
  EXPECT_EQ(p.getFloat("Bravo"), 2);
}

TEST(StoreLookups, AMovedStoreKeepsItsKeysAndTheOldOneForgetsThem) {
  PrefStore from;
  from.setInt("Level", 3);
  from.setString("Name", "x");
  EXPECT_EQ(from.getInt("Level"), 3);
  PrefStore to(std::move(from));
  EXPECT_EQ(to.getInt("Level"), 3);
  EXPECT_EQ(to.getString("Name"), "x");
  EXPECT_EQ(from.getInt("Level", -1), -1);  // NOLINT(bugprone-use-after-move): what is left
  EXPECT_FALSE(from.hasKey("Level"));       // NOLINT(bugprone-use-after-move)
  to.setInt("Apple", 1);
  std::vector<std::string> dirty;
  for (PrefStore::Entry e : to.dirtyEntries()) dirty.push_back(e->first);
  EXPECT_EQ(dirty, (std::vector<std::string>{"Apple", "Level", "Name"}));
  PrefStore loaded;
  loaded.setInt("Level", 9);
  loaded.load({{"Level", PrefStore::Value{std::int32_t{5}}}});
  EXPECT_EQ(loaded.getInt("Level"), 5);
  EXPECT_FALSE(loaded.hasDirty());
}

class DriverLookups : public ScriptedOneScene {
 protected:
  void SetUp() override {
    loadScene([this](Scene& scene, Runtime&) { root = &scene.root(); });
  }
  std::string run(const std::string& line) {
    out.str("");
    driver.runLine(line);
    return out.str();
  }
  ViewObject* root = nullptr;
};

TEST_F(DriverLookups, ObjectsAddedOrDestroyedAfterALookupAreSeen) {
  EXPECT_NE(run("shown Panel/Ok").find("no object matches"), std::string::npos);
  ViewObject& panel = root->addChild("Panel");
  ui::label(panel, "Ok", "", 0, 0, 10, 10);
  EXPECT_EQ(run("shown Panel/Ok"), "Panel/Ok = yes\n");
  ViewObject& other = root->addChild("Other");
  ui::label(other, "Ok", "", 0, 0, 10, 10);
  EXPECT_NE(run("shown Ok").find("2"), std::string::npos) << "both are found";
  panel.destroyChildren();
  EXPECT_EQ(run("shown Ok"), "Ok = yes\n");
  EXPECT_NE(run("shown Panel/Ok").find("no object matches"), std::string::npos);
}

// A press found unblocked is not asked again within the frame, unless something
// was shown, hidden or added: a cover shown over the control refuses the next tap.
TEST_F(DriverLookups, ACoverShownAfterAPressBlocksTheNextOne) {
  int taps = 0;
  ViewObject& plus = ui::button(*root, "Plus", "+", 20, 20, 100, 100);
  plus.button->onClick = [&](ViewObject&) { ++taps; };
  ViewObject& cover = ui::screenPanel(*root, "Cover", ui::palette::kInk);
  cover.setActive(false);
  EXPECT_EQ(run("press Plus"), "");
  EXPECT_EQ(run("press Plus"), "");
  cover.setActive(true);
  const std::string refused = run("press Plus");
  EXPECT_NE(refused.find("blocked by"), std::string::npos) << refused;
  cover.setActive(false);
  EXPECT_EQ(run("press Plus"), "");
  EXPECT_EQ(taps, 3);
}

}  // namespace
}  // namespace kv::test
