// SPDX-License-Identifier: MIT
// Rewarded videos and the skip-time interstitial, played through the house ad
// network on the test's clock: the rewards and their sizes, the popup when
// nothing is loaded, early closes, and the interstitial ending a recording.
#include "services/RewardPanelLayout.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

class Ads : public MainSceneFixture {
 protected:
  void SetUp() override {
    store.setInt("FirstLoad", 1);
    store.setFloat("Money", 1000);
  }
  Controller& c() { return controller(); }
  // Launches and waits until both kinds of ad have loaded.
  void launchWithAdsLoaded() {
    launch();
    run(ads.timings().loadSeconds + 0.1);
    ASSERT_TRUE(ads.isLoaded(AdKind::RewardedVideo));
    ASSERT_TRUE(ads.isLoaded(AdKind::Interstitial));
  }
  ViewObject& offer(const std::string& name) { return obj("Canvas/DonatePanel/Card/" + name); }
  void watchToTheEndAndClose() {
    run(ads.timings().rewardedSeconds + 0.2);
    obj("AdCloseBtn").button->onClick(obj("AdCloseBtn"));
    run(0.1);
  }
  std::string popup() { return c().NotificationText->text->text; }
};

TEST_F(Ads, RewardSizesAreFixedFromTheFollowersAtStart) {
  struct Case {
    float followers;
    int money;
    int followersReward;
  };
  for (const Case& k :
       {Case{1999, 109, 103}, Case{0, 100, 100}, Case{199.9F, 100, 100}, Case{200, 101, 100}}) {
    store.setFloat("Followers", k.followers);
    launchWithAdsLoaded();
    c().InteractDonate("Donate");
    EXPECT_EQ(c().DonatePanelOBJSToAnim[rewardpanel::kMoneyRewardLabel]->text->text,
              std::to_string(k.money))
        << k.followers;
    EXPECT_EQ(c().DonatePanelOBJSToAnim[rewardpanel::kFollowersRewardLabel]->text->text,
              std::to_string(k.followersReward))
        << k.followers;
  }
}

TEST_F(Ads, AWatchedVideoGrantsItsRewardOnceAndTheSizeStaysForTheRun) {
  store.setFloat("Followers", 1999);
  launchWithAdsLoaded();
  c().InteractDonate("Donate");
  run(0.6);
  c().DonateTypeSet(offer("Money"));
  EXPECT_EQ(c().DonateType, "Money");
  run(1);
  EXPECT_TRUE(obj("AdCard").shown());
  EXPECT_EQ(store.getFloat("Money"), 1000) << "nothing before the end";
  watchToTheEndAndClose();
  EXPECT_EQ(store.getFloat("Money"), 1109);
  EXPECT_TRUE(c().DonateType.empty());
  EXPECT_FALSE(obj("AdCard").shown());
  EXPECT_TRUE(log.contains("Video shown"));
  EXPECT_TRUE(log.contains("Video closed"));

  // The followers reward keeps the size computed at start, though followers grew meanwhile.
  run(ads.timings().loadSeconds + 0.1);
  c().DonateTypeSet(offer("Followers"));
  watchToTheEndAndClose();
  EXPECT_EQ(store.getFloat("Followers"), 2102);
  run(ads.timings().loadSeconds + 0.1);
  c().DonateTypeSet(offer("Money"));
  watchToTheEndAndClose();
  EXPECT_EQ(store.getFloat("Money"), 1218);
}

// Past about 4.3e11 followers the bonus is capped at the int limit; the reward on top of
// it must still be positive and must add to the money.
TEST_F(Ads, ARewardPastTheIntLimitStillAddsMoney) {
  store.setFloat("Followers", 5e11F);
  launchWithAdsLoaded();
  c().InteractDonate("Donate");
  // 5e11 (499999997952 as a float) / 200 + 100: past an int the reward keeps growing.
  EXPECT_EQ(c().DonatePanelOBJSToAnim[rewardpanel::kMoneyRewardLabel]->text->text, "2500000089");
  run(0.6);
  c().DonateTypeSet(offer("Money"));
  watchToTheEndAndClose();
  EXPECT_GT(store.getFloat("Money"), 2.4e9F);
}

TEST_F(Ads, NothingLoadedShowsPopupTenAndKeepsThePendingReward) {
  launch();
  c().DonateType = "Followers";
  c().DonateTypeSet(offer("Money"));
  EXPECT_EQ(popup(), c().Notifications[10]);
  EXPECT_EQ(c().DonateType, "Followers");
  run(1);
  EXPECT_FALSE(obj("AdCard").shown());
}

TEST_F(Ads, ClosingEarlyGrantsNothingAndLeavesTheTypeUntilTheNextRequest) {
  launchWithAdsLoaded();
  c().DonateTypeSet(offer("Money"));
  run(5);
  obj("AdCloseBtn").button->onClick(obj("AdCloseBtn"));
  run(ads.timings().rewardedSeconds);
  EXPECT_EQ(store.getFloat("Money"), 1000);
  EXPECT_EQ(c().DonateType, "Money");
}

TEST_F(Ads, TheSecondOfTwoRequestsBeforeTheVideoOpensIsGranted) {
  launchWithAdsLoaded();
  c().DonateTypeSet(offer("Money"));
  c().AnothesScriptsShowAD("StreamDelay");
  store.setFloat("StreamDelay", 250);
  watchToTheEndAndClose();
  EXPECT_EQ(store.getFloat("Money"), 1000);
  EXPECT_LE(store.getFloat("StreamDelay"), 0);
  EXPECT_TRUE(log.contains("Video show failed")) << "one ad on screen at a time";
}

TEST_F(Ads, RewardsRequestedByOtherPanels) {
  struct Case {
    const char* type;
    std::function<void(PrefStore&)> check;
  };
  // The job and stream clocks run on after the grant, so the values are a few frames older.
  const Case cases[] = {
      {"ResetTimeJob",
       [](PrefStore& s) {
         EXPECT_LE(s.getFloat("JobDelay"), 0);
         EXPECT_EQ(s.getInt("ClickJob"), 0);
       }},
      {"X2Money", [](PrefStore& s) { EXPECT_NEAR(s.getFloat("X2MoneyBonusJob"), 60, 0.5); }},
      {"StreamDelay", [](PrefStore& s) { EXPECT_LE(s.getFloat("StreamDelay"), 0); }},
  };
  for (const Case& k : cases) {
    store.setFloat("JobDelay", 200);
    store.setInt("ClickJob", 170);
    store.setFloat("StreamDelay", 120);
    launchWithAdsLoaded();
    c().AnothesScriptsShowAD(k.type);
    watchToTheEndAndClose();
    k.check(store);
  }
}

TEST_F(Ads, UnacceptedTypesAndUnnamedOffersGrantNothing) {
  launchWithAdsLoaded();
  // Other panels may only ask for their three rewards.
  c().AnothesScriptsShowAD("Money");
  run(1);
  EXPECT_FALSE(obj("AdCard").shown());
  EXPECT_TRUE(c().DonateType.empty());
  // An offer named neither way shows a video that grants nothing.
  ViewObject stray("Gems");
  c().DonateTypeSet(stray);
  watchToTheEndAndClose();
  EXPECT_EQ(store.getFloat("Money"), 1000);
  EXPECT_EQ(store.getFloat("Followers"), 0);
  EXPECT_TRUE(c().DonateType.empty());
}

TEST_F(Ads, TheRewardPanelFadesOutOnCloseAndBackInOnOpen) {
  launch();
  const int clicks = audio.played;
  c().InteractDonate("Donate");
  run(0.6);
  EXPECT_TRUE(c().DonatePanel->shown());
  c().InteractDonate("ExitDonate");
  EXPECT_EQ(c().DonatePanelOBJSToAnim[0]->animation->clip, "FadeDown_img_color");
  run(0.3);
  EXPECT_TRUE(c().DonatePanel->shown()) << "hidden only after the fade";
  run(0.3);
  EXPECT_FALSE(c().DonatePanel->shown());
  c().InteractDonate("Donate");
  run(0.6);
  EXPECT_GT(c().DonatePanelOBJSToAnim[0]->image->color.a, 0.9F)
      << "its parts come back when it opens again";
  EXPECT_EQ(audio.played, clicks + 3) << "a click each time";
}

class SkipTime : public Ads {
 protected:
  // A video in its recording phase, the recording panel open.
  void recording() {
    store.setInt("VideoRecording", 1);
    store.setFloat("TimeRecording", 100);
    store.setInt("GameSelected", 3);
  }
  ViewObject& skipButton() { return *c().recordingPanel[6]; }
};

TEST_F(SkipTime, TheShownInterstitialEndsTheRecording) {
  recording();
  launchWithAdsLoaded();
  c().OpenRecordingPanel();
  EXPECT_TRUE(skipButton().activeSelf()) << "offered while an interstitial is loaded";
  c().SkipTime();
  EXPECT_TRUE(c().boostTime);
  run(0.1);
  EXPECT_FALSE(c().boostTime);
  EXPECT_EQ(store.getInt("VideoRecording"), 2);
  EXPECT_EQ(store.getFloat("TimeRecording"), 0);
  EXPECT_FALSE(skipButton().activeSelf());
  EXPECT_TRUE(log.contains("Interstitial opened"));
  EXPECT_FALSE(obj("AdCloseBtn").shown()) << "an interstitial can be closed after its countdown";
  run(ads.timings().interstitialSeconds);
  obj("AdCloseBtn").button->onClick(obj("AdCloseBtn"));
  run(0.1);
  EXPECT_TRUE(log.contains("Interstitial closed"));
}

TEST_F(SkipTime, AnInterstitialThatFailsToShowLeavesTheSkipPending) {
  recording();
  launch();
  c().SkipTime();  // nothing loaded yet
  run(0.1);
  EXPECT_TRUE(log.contains("Interstitial show failed"));
  EXPECT_TRUE(c().boostTime);
  EXPECT_EQ(store.getInt("VideoRecording"), 1);
  // The next interstitial that opens finishes the recording.
  run(ads.timings().loadSeconds);
  c().SkipTime();
  run(0.1);
  EXPECT_EQ(store.getInt("VideoRecording"), 2);
  EXPECT_EQ(store.getFloat("TimeRecording"), 0);
}

// The provider on its own: events arrive on a later update, loaded ads expire.
TEST(HouseAdNetwork, EventsArriveLaterAndLoadedAdsExpire) {
  struct Events final : RewardedVideoListener {
    std::vector<std::string> seen;
    void onRewardedVideoLoaded(bool) override { seen.push_back("loaded"); }
    void onRewardedVideoFailedToLoad() override { seen.push_back("failed"); }
    void onRewardedVideoShowFailed() override { seen.push_back("show failed"); }
    void onRewardedVideoShown() override { seen.push_back("shown"); }
    void onRewardedVideoClicked() override { seen.push_back("clicked"); }
    void onRewardedVideoClosed(bool finished) override {
      seen.push_back(finished ? "closed finished" : "closed");
    }
    void onRewardedVideoFinished(double, const std::string&) override {
      seen.push_back("finished");
    }
    void onRewardedVideoExpired() override { seen.push_back("expired"); }
  } events;
  Log log;
  HouseAds ads(log, {{"Crumbly Biscuit Co.", "ad_biscuit"}}, HouseAdTimings{2, 10, 4, 1});
  ads.setRewardedVideoCallbacks(&events);
  ads.initialize("not a key", {.interstitial = false, .rewardedVideo = true}, false);
  ads.update(5);
  EXPECT_FALSE(ads.isLoaded(AdKind::RewardedVideo)) << "a malformed key loads nothing";
  EXPECT_TRUE(
      log.contains("ads: the application key is not 48 hexadecimal digits; no ads will load"));

  ads.initialize(std::string(48, 'a'), {.interstitial = false, .rewardedVideo = true}, false);
  ads.update(2);
  EXPECT_TRUE(ads.isLoaded(AdKind::RewardedVideo));
  EXPECT_TRUE(events.seen.empty()) << "not inside the update that loaded it";
  ads.update(0);
  EXPECT_EQ(events.seen, std::vector<std::string>{"loaded"});
  ads.update(10);
  ads.update(0);
  EXPECT_EQ(events.seen.back(), "expired");
  EXPECT_FALSE(ads.isLoaded(AdKind::RewardedVideo));

  ads.update(2);
  ads.show(AdKind::RewardedVideo);
  ads.click();  // nothing on screen yet
  ads.update(0);
  ads.update(4);
  ads.update(0);
  ads.close();
  ads.update(0);
  const std::vector<std::string> tail(events.seen.end() - 3, events.seen.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"shown", "finished", "closed finished"}));
}

// The network's pacing: a placement waits out its interval, others do not; the
// hourly cap holds every placement back until the oldest show is an hour old.
TEST(HouseAdPacing, HoldsBackAPlacementForItsIntervalAndAllForTheHourlyCap) {
  Log log;
  HouseAds ads(log, {{"Crumbly Biscuit Co.", "ad_biscuit"}}, HouseAdTimings{1, 100000, 2, 1});
  AdPacing pacing;
  pacing.perHour = 3;
  pacing.everySeconds = {{"Money", 600}, {"Followers", 0}};
  ads.setPacing(pacing);
  ads.initialize(std::string(48, 'a'), {.interstitial = false, .rewardedVideo = true}, false);
  ads.update(1);
  auto watch = [&ads](const std::string& placement) {
    ads.showFor(AdKind::RewardedVideo, placement);
    ads.update(0);
    ads.update(2);
    ads.close();
    ads.update(1);  // the next one loads
  };
  ASSERT_TRUE(ads.isLoadedFor(AdKind::RewardedVideo, "Money"));
  watch("Money");
  EXPECT_FALSE(ads.isLoadedFor(AdKind::RewardedVideo, "Money")) << "within its interval";
  EXPECT_TRUE(ads.isLoadedFor(AdKind::RewardedVideo, "Followers"));
  watch("Money");  // asked for anyway: the show fails and nothing opens
  EXPECT_EQ(ads.shows().size(), 1U);
  watch("Followers");
  ads.update(600);
  EXPECT_TRUE(ads.isLoadedFor(AdKind::RewardedVideo, "Money")) << "its interval is over";
  watch("Money");
  EXPECT_EQ(ads.shows().size(), 3U);
  EXPECT_FALSE(ads.isLoadedFor(AdKind::RewardedVideo, "Followers")) << "three in this hour";
  EXPECT_FALSE(ads.isLoaded(AdKind::RewardedVideo));
  ads.update(3000);
  EXPECT_TRUE(ads.isLoadedFor(AdKind::RewardedVideo, "Followers")) << "the first is an hour old";
}

}  // namespace
}  // namespace kv::test
