// SPDX-License-Identifier: MIT
// The side jobs: the job list and its level locks, a shift of 170 paid taps and
// the break, the double pay, the upgrade prices, the flying tap pictures.
#include <nlohmann/json.hpp>

#include "economy/JobController.h"
#include "platform/ContentError.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

class Jobs : public MainSceneFixture {
 protected:
  void SetUp() override { launch(); }  // a first start: the job defaults are written

  Controller& c() { return controller(); }
  JobController& jobs() { return *controller().jobController; }
  ViewObject& card(int job) { return *c().JobsPanel.at(static_cast<std::size_t>(job)); }
  ViewObject& breakOverlay() { return c().JobWorkArea->child(7); }
  // Opens the job list, then the work area of `job`, as the player's presses do.
  void openJob(int job) {
    c().ButtonsCall("JobsSelect");
    run(1.1);
    card(job)
        .child(JobController::kCardWork)
        .button->onClick(card(job).child(JobController::kCardWork));
    run(1.1);
  }
  // The popup's text; clears it and lets the popup go by.
  std::string popup() {
    std::string shown = c().NotificationText->text->text;
    c().NotificationText->text->text.clear();
    run(4.5);
    return shown;
  }
};

TEST_F(Jobs, TheListLocksJobsByLevelAndALockedJobCannotBeOpened) {
  c().ButtonsCall("JobsSelect");
  run(1.1);
  const std::string rates[] = {"0.05 <sprite=0> per tap", "0.25 <sprite=0> per tap",
                               "0.85 <sprite=0> per tap"};
  for (int k = 0; k < 3; ++k) {
    const bool locked = k > 0;  // level 1 opens job 0 only
    EXPECT_EQ(card(k).child(JobController::kCardRate).richText->text, rates[k]) << k;
    EXPECT_EQ(card(k).child(JobController::kCardLock).activeSelf(), locked) << k;
    EXPECT_EQ(card(k).button->interactable, !locked) << k;
  }
  // A locked job: neither its card nor its work button opens it.
  card(2).button->onClick(card(2));
  card(2).child(JobController::kCardWork).button->onClick(card(2).child(JobController::kCardWork));
  run(1.1);
  EXPECT_FALSE(c().JobWorkArea->activeSelf());
  EXPECT_EQ(jobs().selectedJob, 0);
  // At the job's level it opens.
  store.setInt("LVL", jobs().jobsVariants[2].LVLJob);
  c().ButtonsCall("JobsSelectExit");
  run(1.1);
  openJob(2);
  EXPECT_TRUE(c().JobWorkArea->activeSelf());
  EXPECT_EQ(jobs().selectedJob, 2);
  EXPECT_EQ(jobs().RevenuePerClick->richText->text, rates[2]);
  EXPECT_EQ(jobs().TextUpgradeJob->text->text, lang->text("BUYUPGRADE") + " 300");
  EXPECT_EQ(jobs().LVLText->text->text, std::to_string(jobs().jobsVariants[2].LVLJob));
}

TEST_F(Jobs, AShiftPays170TapsThenTheBreakRefusesTheNext) {
  openJob(0);
  for (int i = 0; i < 170; ++i) jobs().JobClick();
  EXPECT_NEAR(store.getFloat("Money"), 100 + 8.5, 1e-3);
  EXPECT_EQ(store.getInt("ClickJob"), 170);
  EXPECT_EQ(store.getInt("JobBlocked"), 1);
  EXPECT_FLOAT_EQ(store.getFloat("JobDelay"), 300);
  EXPECT_TRUE(breakOverlay().activeSelf());
  EXPECT_TRUE(log.contains("YEAP"));
  EXPECT_EQ(popup(), "") << "the shift's taps show no popup";
  const float money = store.getFloat("Money");
  jobs().JobClick();
  EXPECT_EQ(popup(), c().Notifications[21]);
  EXPECT_EQ(store.getFloat("Money"), money);
  EXPECT_EQ(store.getInt("ClickJob"), 170);
  // The player taps the break that covers the target: it says why, and pays nothing.
  ViewObject& cover = breakOverlay();
  ASSERT_TRUE(cover.pointer && cover.pointer->onDown) << "the break takes the tap";
  cover.pointer->onDown(cover);
  EXPECT_EQ(popup(), c().Notifications[21]);
  EXPECT_EQ(store.getFloat("Money"), money);
}

TEST_F(Jobs, TheTapTargetSwellsWhilePressed) {
  ViewObject& target = *jobs().ClickArea;
  EXPECT_EQ(target.tag, "Job");
  ASSERT_TRUE(target.pointer);
  target.pointer->onDown(target);
  EXPECT_FLOAT_EQ(target.scale.x, 1.02F);
  EXPECT_FLOAT_EQ(target.scale.y, 1.02F);
  target.pointer->onUp(target);
  EXPECT_FLOAT_EQ(target.scale.x, 1);
}

TEST_F(Jobs, DoublePayOnTheThirdJobPaysOneSeventyAndRunsOut) {
  store.setInt("LVL", jobs().jobsVariants[2].LVLJob);
  openJob(2);
  store.setFloat("X2MoneyBonusJob", 60);
  jobs().JobClick();
  EXPECT_NEAR(store.getFloat("Money"), 101.7, 1e-4);
  run(1);  // the job controller counts down while the work area is closed too
  c().ButtonsCall("JobExit");
  run(59.5);
  EXPECT_LE(store.getFloat("X2MoneyBonusJob"), 0);
  const float money = store.getFloat("Money");
  jobs().JobClick();
  EXPECT_NEAR(store.getFloat("Money"), money + 0.85F, 1e-4);
}

TEST_F(Jobs, UpgradesChargeThePriceAndRoundTheNextToATenth) {
  // From a first start: job 0 charges 50, then asks 75 and pays 0.0675.
  openJob(0);
  store.setFloat("Money", 60);
  jobs().UpgradeJob();
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 10);
  EXPECT_FLOAT_EQ(store.getFloat("costToUpgradeJob0"), 75);
  EXPECT_FLOAT_EQ(store.getFloat("revenueJob0"), 0.05F * 1.35F);
  EXPECT_EQ(jobs().RevenuePerClick->richText->text, "0.07 <sprite=0> per tap");
  EXPECT_EQ(jobs().TextUpgradeJob->text->text, lang->text("BUYUPGRADE") + " 75");
  EXPECT_EQ(jobs().UpgradeArrow1->image->fillAmount, 0)
      << "the arrows rest while 75 is out of reach";
  // Not enough money: the money counter shakes and nothing changes.
  jobs().UpgradeJob();
  EXPECT_FLOAT_EQ(store.getFloat("Money"), 10);
  EXPECT_FLOAT_EQ(store.getFloat("costToUpgradeJob0"), 75);
  EXPECT_TRUE(c().MoneyText->animation->playing);

  struct Case {
    int job;
    float prices[3];
    const char* label;
  };
  const Case cases[] = {{0, {112.5F, 168.8F, 253.2F}, "253.2"},
                        {1, {225, 337.5F, 506.2F}, "506.2"},
                        {2, {450, 675, 1012.5F}, "1012.5"}};
  store.setInt("LVL", 10);
  for (const Case& k : cases) {
    // Back to the desktop: the list shows the level locks anew when it opens.
    c().ButtonsCall("JobExit");
    run(1.1);
    c().ButtonsCall("JobsSelectExit");
    run(1.1);
    openJob(k.job);
    for (float price : k.prices) {
      store.setFloat("Money", 5000);
      jobs().UpgradeJob();
      EXPECT_FLOAT_EQ(store.getFloat("costToUpgradeJob" + std::to_string(k.job)), price) << k.job;
    }
    EXPECT_EQ(jobs().TextUpgradeJob->text->text, lang->text("BUYUPGRADE") + " " + k.label);
  }
  // The prices and rates are kept: a restart shows them.
  relaunch();
  EXPECT_FLOAT_EQ(c().jobController->jobsVariants[2].costToUpgrade, 1012.5F);
  EXPECT_FLOAT_EQ(c().jobController->jobsVariants[1].revenuePerClick,
                  0.25F * 1.35F * 1.35F * 1.35F);
}

TEST_F(Jobs, TheBreakCountsDownPastZeroSurvivesARestartAndItsBarEndsIt) {
  store.setFloat("JobDelay", 0);
  run(1.0 / 60.0);
  EXPECT_LT(store.getFloat("JobDelay"), 0) << "0 is still counted down";
  const float settled = store.getFloat("JobDelay");
  run(0.5);
  EXPECT_EQ(store.getFloat("JobDelay"), settled) << "below 0 it stops";

  store.setInt("ClickJob", 170);
  store.setInt("JobBlocked", 1);
  store.setFloat("JobDelay", 120);
  relaunch();
  EXPECT_TRUE(breakOverlay().activeSelf());
  run(2);
  EXPECT_NEAR(store.getFloat("JobDelay"), 118, 0.05);
  // With the work area open, the lock's bar ends the break once the delay is no longer above 0.
  openJob(0);
  EXPECT_EQ(store.getInt("JobBlocked"), 1);
  store.setFloat("JobDelay", 0);
  run(1.0 / 60.0);
  EXPECT_EQ(store.getInt("JobBlocked"), 0);
  EXPECT_EQ(store.getInt("ClickJob"), 0);
  EXPECT_FALSE(breakOverlay().activeSelf());
  const float money = store.getFloat("Money");
  jobs().JobClick();
  EXPECT_GT(store.getFloat("Money"), money);
}

TEST_F(Jobs, RewardedAdsThatAreNotReadySayItAndChangeNothing) {
  HouseAdTimings neverLoads;
  neverLoads.loadSeconds = 1e9;
  ads.setTimings(neverLoads);
  openJob(0);
  store.setFloat("JobDelay", 200);
  store.setInt("ClickJob", 170);
  jobs().ResetTime();
  EXPECT_EQ(popup(), c().Notifications[10]);
  jobs().X2BonusOneMinute();
  EXPECT_EQ(popup(), c().Notifications[10]);
  EXPECT_EQ(store.getInt("ClickJob"), 170);
  EXPECT_GT(store.getFloat("JobDelay"), 190);
  EXPECT_EQ(store.getFloat("X2MoneyBonusJob"), 0);
}

TEST_F(Jobs, TapPicturesAreMadeOnceAndFlyFromTheCentre) {
  ViewObject& pool = *jobs().poolEffects;
  ASSERT_EQ(pool.childCount(), JobController::kEffects);
  openJob(0);
  const auto& pictures = jobs().jobsVariants[0].jobEffects;
  for (const ViewObject* e : jobs().clickEffects) {
    EXPECT_EQ(e->localPosition.x, 0);
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), e->image->sprite), pictures.end())
        << e->image->sprite;
  }
  for (int i = 0; i < 30; ++i) jobs().JobClick();
  EXPECT_EQ(pool.childCount(), JobController::kEffects) << "a tap creates no object";
  EXPECT_TRUE(jobs().effectsMove);
  run(0.5);
  int moved = 0;
  for (const EffectJobMoving& e : jobs().effects()) {
    const bool still = e.randomVector.x == 0 && e.randomVector.y == 0;
    const Vec2 at = e.object().localPosition;
    EXPECT_NEAR(at.x, e.randomVector.x * 0.5 * EffectJobMoving::kPixelsPerUnit, 1.5);
    if (!still) moved += at.x != 0 || at.y != 0 ? 1 : 0;
  }
  EXPECT_GT(moved, 0);
}

// The job table: each broken rule names the entry and the rule.
TEST(JobTable, RefusesWhatWouldBreakTheJobs) {
  using nlohmann::json;
  const json job = {{"nameJob", "a"},
                    {"jobIMG", "p"},
                    {"LVLJob", 1},
                    {"colorJob", {1, 2, 3}},
                    {"jobEffects", {"e1", "e2", "e3", "e4"}}};
  // Three good jobs, with `field` of job `index` set to `value`.
  const auto table = [&job](std::size_t index, const char* field, const json& value) {
    json rows = {job, job, job};
    rows[index][field] = value;
    return json{{"jobsVariants", rows}}.dump();
  };
  EXPECT_EQ(GameContent::parseJobs(table(2, "LVLJob", 6)).size(), 3U);
  struct Case {
    std::string text;
    std::string where;
    std::string rule;
  };
  const Case cases[] = {
      {json{{"jobsVariants", {job, job}}}.dump(), "/jobsVariants",
       "needs at least 3 entries, has 2"},
      {table(0, "LVLJob", 2), "/jobsVariants/0/LVLJob",
       "must be 1: a new player needs an open job"},
      {table(2, "LVLJob", 0), "/jobsVariants/2/LVLJob", "must not fall along the jobs"},
      {table(1, "colorJob", {1, 2, 256}), "/jobsVariants/1/colorJob/2",
       "must be a whole number from 0 to 255"},
      {table(1, "colorJob", {1, 2}), "/jobsVariants/1/colorJob", "needs at least 3 entries"},
      {table(0, "jobEffects", {"e1", "e2", "e3"}), "/jobsVariants/0/jobEffects",
       "needs at least 4 entries, has 3"},
      {table(0, "jobEffects", {"e1", "e2", "e3", ""}), "/jobsVariants/0/jobEffects/3",
       "must be a sprite name"},
      {table(1, "jobIMG", 5), "/jobsVariants/1/jobIMG", "must be a string"},
      {"{\"jobsVariants\": [", "(document)", "not valid JSON"},
  };
  for (const Case& k : cases) {
    try {
      (void)GameContent::parseJobs(k.text);
      ADD_FAILURE() << "accepted: " << k.text;
    } catch (const ContentError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(k.where), std::string::npos) << message;
      EXPECT_NE(message.find(k.rule), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace kv::test
