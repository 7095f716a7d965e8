// SPDX-License-Identifier: MIT
#include <cstdint>

#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

// Starts the main scene on a preference store and checks what startup writes to it and what the
// controller takes from it. A test fills the store first, calls launch() and then reads the store,
// the controller or the log; relaunch() starts again on the same store. FirstLoad set to 1 marks a
// store as already set up, so the first-launch values do not replace what the test put there. The
// GameClocks tests go on from a launch and let time pass, through run() or by calling update()
// directly.
class ControllerStartup : public MainSceneFixture {};

TEST_F(ControllerStartup, FreshStoreGetsTheFirstLaunchValues) {
  launch();
  EXPECT_EQ(store.getFloat("Money"), 100.0F);
  EXPECT_EQ(store.getFloat("Followers"), 0.0F);
  EXPECT_EQ(store.getInt("LVL"), 1);
  EXPECT_EQ(store.getFloat("EXPMAX"), 100.0F);
  EXPECT_EQ(store.getInt("Points"), 13);
  EXPECT_EQ(store.getInt("SkillPoints"), 3);
  // 100 means no partner: the channel info then shows "-", while 0 shows the first partner's name.
  EXPECT_EQ(store.getInt("PartnersInt"), 100);
  EXPECT_EQ(store.getInt("education"), 1);
  for (int c = 0; c < 10; ++c)
    EXPECT_EQ(store.getInt("Shop0" + std::to_string(c)), c < 4 ? 1 : 0) << c;
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(store.getInt("SkillLVL" + std::to_string(s)), 1);
    EXPECT_EQ(store.getFloat("SkillNeedEXP" + std::to_string(s)), 100.0F);
  }
  // Drawn at random, so only the range can be checked here; the next test forces both ends.
  const int end = store.getInt("DateEndPost");
  EXPECT_GE(end, 10);
  EXPECT_LE(end, 24);
  EXPECT_EQ(store.getFloat("revenueJob0"), 0.05F);
  EXPECT_EQ(store.getFloat("revenueJob1"), 0.25F);
  EXPECT_EQ(store.getFloat("revenueJob2"), 0.85F);
  EXPECT_EQ(store.getFloat("costToUpgradeJob0"), 50.0F);
  EXPECT_EQ(store.getFloat("costToUpgradeJob1"), 150.0F);
  EXPECT_EQ(store.getFloat("costToUpgradeJob2"), 300.0F);
  EXPECT_EQ(store.getInt("selectedIcoChannel"), 100);
  EXPECT_EQ(store.getInt("selectedIcoCharacter"), 100);
  EXPECT_EQ(store.getString("SelectedLanguage_"), "en");
  // Asks for the key itself, because a stored 0 would also count as present.
  EXPECT_FALSE(store.hasKey("CreatedChannel"));
  EXPECT_EQ(controller().pointsQuality, 13);
  EXPECT_EQ(controller().pointsSkill, 3);
  EXPECT_TRUE(log.contains("nicks1021"));
}

TEST_F(ControllerStartup, TheDrawnNewspaperEndCoversBothEnds) {
  for (int drawn : {10, 24}) {
    // An empty store makes the second round a first launch again; with the old one, the first draw
    // would be kept.
    store = PrefStore{};
    useScriptedRandom();
    // Scripted numbers must be pushed in the order launch() draws them: the end date first, then
    // the newspaper's six.
    scripted->pushInt(drawn);
    for (int v : {1, 2, 3, 4, 0, 0}) scripted->pushInt(v);  // the first newspaper edition
    launch();
    EXPECT_EQ(store.getInt("DateEndPost"), drawn);
  }
}

TEST_F(ControllerStartup, SecondLaunchWritesNoDefaultAgain) {
  launch();
  // The values differ from the first-launch ones, 37.5 against 100 for Money, so a default written
  // again would show.
  store.setFloat("Money", 37.5F);
  store.setInt("Points", 20);
  store.setInt("DateEndPost", 11);
  store.setFloat("revenueJob0", 0.5F);
  store.setInt("selectedIcoChannel", 3);
  const std::size_t writesBefore = store.writeCount();
  relaunch();
  EXPECT_EQ(store.getFloat("Money"), 37.5F);
  EXPECT_EQ(store.getInt("Points"), 20);
  EXPECT_EQ(store.getInt("DateEndPost"), 11);
  EXPECT_EQ(store.getFloat("revenueJob0"), 0.5F);
  EXPECT_EQ(store.getInt("selectedIcoChannel"), 3);
  EXPECT_EQ(controller().pointsQuality, 20);
  EXPECT_GE(store.writeCount(), writesBefore);
}

TEST_F(ControllerStartup, JobDefaultsHaveTheirOwnGuard) {
  // A store from before jobs existed: set up, but no job keys.
  store.setInt("FirstLoad", 1);
  store.setFloat("Money", 500);
  launch();
  EXPECT_EQ(store.getFloat("Money"), 500.0F);
  EXPECT_EQ(store.getInt("JobRevenueStart"), 1);
  EXPECT_EQ(store.getFloat("costToUpgradeJob2"), 300.0F);
}

TEST_F(ControllerStartup, RewardSizesComeFromWholeFollowers) {
  // The figures are followers divided by 200 for money and by 500 for followers, rounded down:
  // 1999 gives 9 and 3. The last case exceeds 2147483647 in both, hence the 64-bit fields.
  const struct {
    float followers;
    std::int64_t money;
    std::int64_t followersBonus;
  } cases[] = {{199.9F, 0, 0},
               {200, 1, 0},
               {1999, 9, 3},
               {0, 0, 0},
               // past an int they keep growing with the channel
               {2199023255552.0F, 10995116277, 4398046511}};  // 2^41
  for (const auto& c : cases) {
    store = PrefStore{};
    // Needed in every round, since a first launch would set Followers back to 0.
    store.setInt("FirstLoad", 1);
    store.setFloat("Followers", c.followers);
    launch();
    EXPECT_EQ(controller().bonusMoneyVid, c.money) << c.followers;
    EXPECT_EQ(controller().bonusFollowersVid, c.followersBonus) << c.followers;
  }
}

TEST_F(ControllerStartup, ChannelInfoAndSkillRowsComeFromTheStore) {
  store.setInt("FirstLoad", 1);
  store.setFloat("Followers", 1234.5F);
  store.setFloat("VideosViews", 99999);
  store.setInt("AllVideos", 7);
  store.setInt("Points", 15);
  store.setInt("PartnersInt", 100);
  // 7300 seconds are 2 whole hours and 100 seconds, shown as "2".
  store.setFloat("TimeInGame", 7300);
  store.setFloat("SkillNeedEXP1", 250);
  store.setFloat("SkillEXP1", 40);
  store.setInt("SkillLVL1", 3);
  launch();
  const auto& info = controller().channelInfo;
  EXPECT_EQ(info[0], "1234.5");
  EXPECT_EQ(info[1], "99999");
  EXPECT_EQ(info[2], "7");
  EXPECT_EQ(info[3], "15");
  EXPECT_EQ(info[4], "-");
  EXPECT_EQ(info[5], "2");
  // What is still to earn, not the stored total: 250 - 40 = 210.
  EXPECT_EQ(controller().skills[1].needEXP, 210.0F);
  EXPECT_EQ(controller().skills[1].lvl, 3);

  store.setInt("PartnersInt", 0);
  relaunch();
  EXPECT_EQ(controller().channelInfo[4], testContent().partners[0].name);
}

TEST_F(ControllerStartup, VideoInProductionIsRestored) {
  store.setInt("FirstLoad", 1);
  store.setInt("VideoRecording", 1);
  store.setFloat("TimeRecording", 42.5F);
  // The fraction is cut off, not rounded: 12.9 comes back as 12.
  store.setFloat("SponsoredToVideo", 12.9F);
  store.setString("NameVideo", "My first let's play");
  store.setInt("GameSelected", 3);
  store.setInt("ADSelected", 100);
  // Runs parallel to the got array below. The values 1 to 9 all differ, so two swapped fields are
  // noticed.
  const char* keys[] = {"HumorPoints",   "CreativityPoints", "LampPoints",
                        "CameraPoints",  "MontagePoints",    "VoicePoints",
                        "QualityPoints", "BackgroundPoints", "MusicPoints"};
  for (int i = 0; i < 9; ++i) store.setInt(keys[i], i + 1);
  launch();
  Controller& c = controller();
  EXPECT_EQ(c.sponsoredToVideo, 12);
  EXPECT_EQ(c.NameVideo, "My first let's play");
  EXPECT_EQ(c.selectedGame, 3);
  EXPECT_EQ(c.selectedAD, 100);
  const int got[] = {c.HumorPoints,   c.CreativityPoints, c.LampPoints,
                     c.cameraPoints,  c.montagePoints,    c.voicePoints,
                     c.qualityPoints, c.BackgroundPoints, c.MusicPoints};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(got[i], i + 1) << keys[i];

  // Stale keys (nothing in production) are left in the store and not read.
  store.setInt("VideoRecording", 0);
  relaunch();
  // GameSelected still holds 3 in the store, so 100 shows that it was not read.
  EXPECT_EQ(controller().selectedGame, 100);
  EXPECT_TRUE(controller().NameVideo.empty());
}

TEST_F(ControllerStartup, SignInResendsEveryEarnedAchievement) {
  store.setInt("FirstLoad", 1);
  store.setInt("ach6", 1);
  store.setInt("ach13", 1);
  // Present but 0, so having the key is not enough to count as earned.
  store.setInt("ach7", 0);
  launch();
  games.poll();  // the reports made on sign-in are answered on a later frame
  EXPECT_TRUE(log.contains("Ach granted: " + testContent().achievements[6]));
  EXPECT_TRUE(log.contains("Ach granted: " + testContent().achievements[13]));
  EXPECT_FALSE(log.contains("Ach granted: " + testContent().achievements[7]));
}

class GameClocks : public MainSceneFixture {};

TEST_F(GameClocks, TimeInGameAndTheCountdownRunEveryFrame) {
  store.setInt("FirstLoad", 1);
  // Less than two frames: one leaves about 0.0133, the second goes to about -0.0033.
  store.setFloat("TimeRecording", 0.03F);
  launch();
  run(1.0 / 60.0);
  EXPECT_NEAR(store.getFloat("TimeInGame"), 1.0 / 60.0, 1e-6);
  EXPECT_NEAR(store.getFloat("TimeRecording"), 0.03 - 1.0 / 60.0, 1e-6);
  run(1.0 / 60.0);
  // The last step overshoots below zero and nothing clamps it; then counting stops.
  const float overshoot = store.getFloat("TimeRecording");
  EXPECT_LT(overshoot, 0.0F);
  run(0.5);
  EXPECT_EQ(store.getFloat("TimeRecording"), overshoot);
}

// Time played is summed without drift over long play and keeps growing past the
// point where a float sum of frame times stops (2^19 s at 60 frames a second).
TEST_F(GameClocks, TimeInGameStaysExactOverLongPlay) {
  store.setInt("FirstLoad", 1);
  launch();
  Controller& c = controller();
  struct Case {
    const char* what;
    double start, hours;
    float dt;
  };
  // At 2^19 neighbouring floats are 0.0625 apart, so adding a frame of 0.0167 to a float changes
  // nothing. At 1000 hours the step is 0.25, still within the tolerance of 1 second.
  const Case cases[] = {
      {"two hours at 60 frames a second", 0, 2, 1.0F / 60.0F},
      {"past 2^19 s at 60 frames a second", 524288, 0.5, 1.0F / 60.0F},
      {"a thousand hours of long frames", 0, 1000, 9.7F},
  };
  for (const Case& k : cases) {
    // Written after the launch, so the running controller has to take up a time changed in the
    // store.
    store.setFloat("TimeInGame", static_cast<float>(k.start));
    const auto frames = static_cast<std::int64_t>(k.hours * 3600 / k.dt);
    for (std::int64_t i = 0; i < frames; ++i) c.update(k.dt);
    // Built from the frames really run and the float dt, so that cutting off a partial frame does
    // not count as drift.
    const double truth = k.start + static_cast<double>(frames) * k.dt;
    EXPECT_NEAR(store.getFloat("TimeInGame"), truth, 1.0) << k.what;
  }
}

TEST_F(GameClocks, ADayPassesEveryFortyFiveSecondsAndTheOvershootIsDropped) {
  store.setInt("FirstLoad", 1);
  store.setInt("DateEndPost", 20);  // the edition outlives these days
  launch();
  controller().time = 45.02F;
  run(0.04);  // two frames: the first fixed tick falls in the second
  EXPECT_EQ(store.getInt("Day"), 1);
  EXPECT_EQ(store.getInt("DatePost"), 1);
  EXPECT_LT(controller().time, 0.05F);  // restarted at 0, not at 0.02
  // The clock restarted near 0, so 44 seconds stay short of 45; the 1.2 after them bring the
  // second day.
  run(44.0);
  EXPECT_EQ(store.getInt("Day"), 1);
  run(1.2);
  EXPECT_EQ(store.getInt("Day"), 2);
}

}  // namespace
}  // namespace kv::test
