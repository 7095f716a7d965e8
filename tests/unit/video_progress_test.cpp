// SPDX-License-Identifier: MIT
// Channel and skill experience, the skills panel, and the three best videos.
#include "support/VideoFixture.h"

namespace kv::test {
namespace {

using Progress = VideoFixture;

// The threshold is raised before it is subtracted: 85 + 20 = 105 reaches 100, a divisor of 20
// lifts EXPMAX to 100 + 100/20 = 105, and 105 - 105 leaves 0. With 25 it becomes 104 and leaves 1.
// 80 + 20 meets 100 exactly, which still gives the level, and leaves -5.
TEST_F(Progress, ChannelExperienceGainsAtMostOneLevel) {
  struct Case {
    float exp;
    int gain;
    int divisor;  // 0: no level, so no second draw
    float expMax, expAfter;
    int level;
  };
  for (const Case& k :
       {Case{0, 10, 0, 100, 10, 1}, Case{85, 20, 20, 105, 0, 2}, Case{85, 20, 25, 104, 1, 2},
        Case{80, 20, 20, 105, -5, 2}, Case{70, 29, 0, 100, 99, 1}}) {
    store.setFloat("EXP", k.exp);
    // Put back for each case, because a level gained in the one before changes both.
    store.setFloat("EXPMAX", 100);
    store.setInt("LVL", 1);
    ints({k.gain});
    // Drawn after the gain and only on a level; queued without one, it would be taken as the next
    // case's gain.
    if (k.divisor != 0) ints({k.divisor});
    controller().ChannelExperience();
    EXPECT_EQ(store.getFloat("EXPMAX"), k.expMax) << k.exp << "+" << k.gain;
    EXPECT_EQ(store.getFloat("EXP"), k.expAfter) << k.exp << "+" << k.gain;
    EXPECT_EQ(store.getInt("LVL"), k.level) << k.exp << "+" << k.gain;
  }
}

TEST_F(Progress, SkillLevelAddsASkillPointAndThePanelShowsWhatIsLeft) {
  Controller& c = controller();
  store.setFloat("SkillEXP1", 95);
  ints({10});
  c.NewLVLSkill(1);
  // Here the threshold just passed is subtracted, not the raised one: 95 + 10 - 100 = 5. The need
  // then grows by a third, to 133.33.
  EXPECT_EQ(store.getFloat("SkillEXP1"), 5);
  EXPECT_FLOAT_EQ(store.getFloat("SkillNeedEXP1"), 400.0F / 3);
  EXPECT_EQ(store.getInt("SkillLVL1"), 2);
  EXPECT_EQ(store.getInt("SkillPoints"), 4);
  EXPECT_EQ(c.skillPointsToDistribute, 4);
  EXPECT_EQ(c.pointsSkill, 4);
  ints({29});
  c.NewLVLSkill(1);  // 34 of 133.33: no level
  EXPECT_EQ(store.getInt("SkillLVL1"), 2);
  // Known values for the panel in place of the 34 left above. Nothing is queued, so opening it
  // must not draw.
  store.setFloat("SkillEXP1", 5);
  store.setFloat("SkillEXP2", 50);
  c.ButtonsCall("Skills");
  run(0.6);
  const auto& rows = c.results().skillRows;
  // The label tells what is still missing, without the fraction: 133.33 - 5 gives 128. The bar
  // shows the share already gained.
  EXPECT_EQ(rows[1].need->text->text, "128xp");
  EXPECT_EQ(rows[1].level->text->text, "2");
  EXPECT_FLOAT_EQ(rows[1].bar->image->fillAmount, 5 / (400.0F / 3));
  EXPECT_EQ(rows[2].need->text->text, "50xp");
  EXPECT_FLOAT_EQ(rows[2].bar->image->fillAmount, 0.5F);
  EXPECT_EQ(rows[0].need->text->text, "100xp");
}

TEST_F(Progress, TopVideosKeepTheBestThreeWithStrictComparisons) {
  Controller& c = controller();
  struct Step {
    float views;
    std::array<float, 3> slots;
    std::array<const char*, 3> names;
  };
  // The second 12 does not beat the first, so it lands below it and replaces the 8. When 15 takes
  // the middle slot, the v12 it displaces is no greater than v12b, so v12b stays third and v12 is
  // gone.
  const Step steps[] = {
      {12, {12, 0, 0}, {"v12", "", ""}},          {8, {12, 8, 0}, {"v12", "v8", ""}},
      {20, {20, 12, 8}, {"v20", "v12", "v8"}},    {12, {20, 12, 12}, {"v20", "v12", "v12b"}},
      {15, {20, 15, 12}, {"v20", "v15", "v12b"}}, {5, {20, 15, 12}, {"v20", "v15", "v12b"}},
  };
  int game = 0;
  for (const Step& s : steps) {
    // The two videos with 12 views need different names to show which one a slot holds; game is
    // still 0 only at the first.
    c.NameVideo =
        s.views == 12 && game > 0 ? "v12b" : "v" + std::to_string(static_cast<int>(s.views));
    c.selectedGame = ++game;
    c.UpdateTopVideos(s.views, 1, 2, 3, 4, 5);
    for (int slot = 0; slot < 3; ++slot) {
      const std::string n = std::to_string(slot);
      // Keys are "Vid", the slot, then the number's place in the call, with the views at 0.
      EXPECT_EQ(store.getFloat("Vid" + n + "0"), s.slots[static_cast<std::size_t>(slot)])
          << s.views << " slot " << n;
      EXPECT_EQ(store.getString("Vid" + n + "Name"), s.names[static_cast<std::size_t>(slot)])
          << s.views;
    }
  }
  // The game number travels with its video: the 20 views came in the third step.
  EXPECT_EQ(store.getInt("Vid0SelectedGame"), 3);
  // Slot 1, number 5: the last argument of the call.
  EXPECT_EQ(store.getFloat("Vid15"), 5);
}

TEST_F(Progress, TopVideosPanelShowsCompactNumbersAndARandomTip) {
  Controller& c = controller();
  store.setFloat("Vid00", 1234);
  store.setFloat("Vid05", 7);
  store.setString("Vid0Name", "Best");
  store.setInt("Vid0SelectedGame", 3);
  // Queued before the panel opens, since opening it draws the tip's index.
  ints({4});
  c.ButtonsCall("Top3Videos");
  run(0.6);
  ViewObject& best = *c.Top3VidsOBJS[0];
  // Number n of a video is shown in child 3 + n, so Vid00 is in child 3 and Vid05 in child 8.
  EXPECT_EQ(best.child(3).child(1).text->text, "1.23k");
  EXPECT_EQ(best.child(8).child(1).text->text, "7.0");
  EXPECT_EQ(best.child(1).text->text, "Best");
  EXPECT_EQ(best.child(0).image->sprite, c.gamesShops[3].img);
  // An empty slot: zeros, no name, the picture of game 0.
  ViewObject& empty = *c.Top3VidsOBJS[2];
  EXPECT_EQ(empty.child(4).child(1).text->text, "0.0");
  EXPECT_EQ(empty.child(1).text->text, "");
  EXPECT_EQ(empty.child(0).image->sprite, c.gamesShops[0].img);
  EXPECT_EQ(c.Top3VidsOBJS[3]->text->text, c.Tips[4]);
}

TEST_F(Progress, ATopVideoOfATypeWithoutAGameShowsItsTypeAndAnOlderSaveItsGame) {
  Controller& c = controller();
  c.NameVideo = "A talk";
  c.selectedGame = GameContent::kNoGameVideo;
  // The type is taken from the controller's index, not from the call's arguments.
  c.index = 3;
  c.UpdateTopVideos(50, 1, 2, 3, 4, 5);
  c.NameVideo = "A play";
  c.selectedGame = 2;
  c.index = 0;
  c.UpdateTopVideos(80, 1, 2, 3, 4, 5);  // moves the talk down a rank, its type with it
  EXPECT_EQ(store.getInt("Vid1Type"), 3);
  // The third rank as an older build left it: the no-game entry and no type.
  store.setFloat("Vid20", 10);
  store.setString("Vid2Name", "Old");
  store.setInt("Vid2SelectedGame", GameContent::kNoGameVideo);
  ints({0});  // the tip
  c.ButtonsCall("Top3Videos");
  run(0.6);
  // Three sources for the picture: the game's own, the stored type when there is no game, and the
  // no-game entry when no type was stored either.
  EXPECT_EQ(c.Top3VidsOBJS[0]->child(0).image->sprite, c.gamesShops[2].img);
  EXPECT_EQ(c.Top3VidsOBJS[1]->child(0).image->sprite, "type_3");
  EXPECT_EQ(c.Top3VidsOBJS[2]->child(0).image->sprite, c.gamesShops[GameContent::kNoGameVideo].img);
}

}  // namespace
}  // namespace kv::test
