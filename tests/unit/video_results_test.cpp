// SPDX-License-Identifier: MIT
// The results of a video, on queued draws: what the type asks for, the verdicts,
// the comments, the follower brackets, the adjustments by integer division, the
// featured game, the partner and advertiser revenue, the three stored stages
// that make a reopened result identical, and the booking on leaving.
#include <array>
#include <cstdint>
#include <limits>

#include "platform/NumberFormat.h"
#include "platform/Saturate.h"
#include "support/VideoFixture.h"

namespace kv::test {
namespace {

class Results : public VideoFixture {
 protected:
  void SetUp() override {
    VideoFixture::SetUp();
    Controller& c = controller();
    // A finished video of type 8 (it asks for Humor only), every quality met by
    // a request drawn at offset 0: 12 quality points ask 2 of each, 3 skill points 3 Humor.
    c.index = 8;
    c.pointsToDistribute = 12;
    c.skillPointsToDistribute = 3;
    c.cameraPoints = c.montagePoints = c.voicePoints = c.qualityPoints = c.BackgroundPoints =
        c.MusicPoints = 2;
    c.HumorPoints = 3;
    c.selectedGame = 50;
    c.NameVideo = "Clip";
    store.setInt("VideoRecording", 2);
  }

  void requestedAtZero() { ints({0, 0, 0, 0, 0, 0, 0}); }
  // The adjustment draws of the nine categories: every divisor at its largest,
  // buff unless listed in `low`; a met skill then gains 10 experience. The divisor of
  // new followers and the views divisor of the last category can be chosen.
  void adjustments(std::initializer_list<int> low = {}, int followersDivisor = 16,
                   int lastViewsDivisor = 18) {
    for (int i = 0; i < 9; ++i) {
      const bool isLow = std::find(low.begin(), low.end(), i) != low.end();
      if (isLow) {
        ints({13, 13, 16, 24, 24});
      } else {
        ints({followersDivisor, i == 8 ? lastViewsDivisor : 18, 24, 29, 19});
        if (i >= 6) ints({10});
      }
    }
  }
  std::array<float, 6> shownNumbers() {
    const auto& e = controller().endScreenComments;
    return {e[0].value, e[1].value, e[2].value, e[3].value, e[4].value, e[5].value};
  }
};

TEST_F(Results, RequestedPointsAndVerdicts) {
  Controller& c = controller();
  c.pointsToDistribute = 13;  // Q = 2: each production value is -1 to 4
  c.skillPointsToDistribute = 5;
  c.index = 1;  // asks Humor and Lamp: 5 / 2 = 2, plus -2 to 1
  c.HumorPoints = 0;
  c.LampPoints = 2;
  ints({-3, 2, 0, 0, 0, 0});  // production requests -1, 4, 2, 2, 2, 2: Montage (2 < 4) falls short
  ints({-2, 1});              // Humor asked 0, Lamp asked 3: Lamp falls short
  ints({12, 7, 5, 15});       // F = 0
  adjustments({1, 8});
  ints({10});
  c.ShowVideoResults();
  const int expected[] = {-1, 4, 2, 2, 2, 2};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(store.getInt("Points" + std::to_string(i)), expected[i]) << i;
  EXPECT_EQ(store.getInt("Skills0"), 0);
  EXPECT_EQ(store.getInt("Skills1"), 0) << "a skill not asked for stays 0";
  EXPECT_EQ(store.getInt("Skills2"), 3);
  const auto& v = c.commentsTypes.commentsVariables;
  for (std::size_t i = 0; i < 9; ++i) {
    const bool low = i == 1 || i == 8;
    EXPECT_EQ(v[i].Low, low) << i;
    EXPECT_EQ(v[i].buff, !low) << i;
  }
  // The met skills (Humor, and Creativity which was not asked for) gain; Lamp does not.
  EXPECT_EQ(store.getFloat("SkillEXP0"), 10);
  EXPECT_EQ(store.getFloat("SkillEXP1"), 10);
  EXPECT_EQ(store.getFloat("SkillEXP2"), 0);
}

TEST_F(Results, FollowerBracketsAndWholeStepAdjustments) {
  struct Case {
    const char* what;
    float followers;
    int sponsored;
    std::function<void(Results&)> bracket;
    int followersDivisor;
    std::array<float, 6> numbers;  // V, C, L, D, N+, R
  };
  const Case cases[] = {
      {"new channel",
       0,
       0,
       [](Results& t) {
         t.ints({12, 7, 5, 15});
       },
       16,
       {12, 0, 2, 1, 7, 0}},
      {"new channel, 5 new followers over 9 stay 5",
       0,
       0,
       [](Results& t) {
         t.ints({12, 5, 5, 15});
       },
       9,
       {12, 0, 2, 1, 5, 0}},
      {"promotion buys nothing below 50",
       0,
       100,
       [](Results& t) {
         t.ints({12, 7, 5, 15});
       },
       16,
       {12, 0, 2, 1, 7, 0}},
      {"11 to 49 followers",
       25,
       0,
       [](Results& t) {
         t.reals({2.0F});
         t.ints({14, 14, 19});
       },
       16,
       {76, 0, 4, 3, 14, 0}},
      {"exactly 50: the middle bracket",
       50,
       0,
       [](Results& t) {
         t.reals({1.0F});
         t.ints({3, 10, 5, 14});
       },
       16,
       {76, 5, 10, 4, 3, 0}},
      {"middle with promotion",
       1000,
       100,
       [](Results& t) {
         t.reals({1000.0F, 1.0F});
         t.ints({100, 10, 10, 22});
       },
       16,
       {1784, 140, 144, 34, 167, 0}},
      {"10000 and more",
       10000,
       0,
       [](Results& t) {
         t.reals({1.0F});
         t.ints({200, 12, 5, 20});
       },
       16,
       {16261, 1198, 2708, 310, 338, 0}},
  };
  for (const Case& k : cases) {
    Controller& c = controller();
    store.setFloat("Followers", k.followers);
    store.setInt("ValuesOfVideo", 0);
    store.setInt("CommentResults", 0);
    store.setInt("CommentsForVideo", 1);  // keeps the comment draws out of this table
    c.sponsoredToVideo = k.sponsored;
    requestedAtZero();
    k.bracket(*this);
    adjustments({}, k.followersDivisor);
    ints({10});
    c.ShowVideoResults();
    EXPECT_EQ(shownNumbers(), k.numbers) << k.what;
    EXPECT_TRUE(draws->queued.empty()) << k.what;
  }
}

TEST_F(Results, FeaturedGamePartnerAndAdvertiser) {
  struct Case {
    const char* what;
    float followers;
    bool featured;
    int partner;
    int advertiser;
    bool adBoosted;
    std::function<void(Results&)> afterAdjustments;
    int lastViewsDivisor;
    std::array<float, 6> numbers;
  };
  const Case cases[] = {
      {"featured game",
       0,
       true,
       100,
       100,
       false,
       [](Results& t) {
         t.ints({4, 3, 5, 6, 5});
       },
       18,
       {16, 0, 2, 1, 8, 0}},
      {"partner, 2500 views: 2.5 blocks round to 2",
       1463,
       false,
       0,
       100,
       false,
       [](Results&) {},
       9,
       {2500, 206, 194, 49, 167, 5}},
      {"partner, 3500 views: 3.5 blocks round to 4",
       2047,
       false,
       0,
       100,
       false,
       [](Results&) {},
       9,
       {3500, 0, 0, 0, 0, 10}},
      {"advertiser",
       0,
       false,
       100,
       0,
       false,
       [](Results& t) { t.reals({10.5F}); },
       18,
       {12, 0, 2, 1, 7, 10}},
      {"featured advertiser, divisor 2",
       0,
       false,
       100,
       0,
       true,
       [](Results& t) {
         t.reals({10.5F});
         t.ints({2});
       },
       18,
       {12, 0, 2, 1, 7, 16}},
      {"featured advertiser, divisor 5",
       0,
       false,
       100,
       0,
       true,
       [](Results& t) {
         t.reals({10.5F});
         t.ints({5});
       },
       18,
       {12, 0, 2, 1, 7, 12}},
  };
  for (const Case& k : cases) {
    Controller& c = controller();
    store.setFloat("Followers", k.followers);
    store.setInt("ValuesOfVideo", 0);
    store.setInt("CommentResults", 0);
    store.setInt("CommentsForVideo", 1);
    store.setInt("PartnersInt", k.partner);
    c.partners[0].viewsPerRevenue = 1000;
    c.partners[0].revenuePerView = 2.5F;
    c.gamesShops[50].boosted = k.featured;
    c.selectedAD = k.advertiser;
    c.adTypes[0].adBoosted = k.adBoosted;
    requestedAtZero();
    if (k.followers < 50) {
      ints({12, 7, 5, 15});
    } else {
      reals({1.0F});
      ints({100, 10, 10, 20});
    }
    adjustments({}, 16, k.lastViewsDivisor);
    k.afterAdjustments(*this);
    ints({10});
    c.ShowVideoResults();
    const auto shown = shownNumbers();
    EXPECT_EQ(shown[0], k.numbers[0]) << k.what;
    EXPECT_EQ(shown[5], k.numbers[5]) << k.what;
    if (k.followers < 50 || k.followers == 1463) {
      EXPECT_EQ(shown, k.numbers) << k.what;
    }
  }
}

// The game an edition of the newspaper features (applied from the store, as at
// every start) draws the featured-game boost: the same draws give 16 views, not 12.
TEST_F(Results, AGameTheNewspaperFeaturesDrawsTheBoost) {
  for (const bool featured : {false, true}) {
    Controller& c = controller();
    for (GamesShop& g : c.gamesShops) g.boosted = false;
    const int slots[] = {featured ? 50 : 1, 2, 3, 4};
    for (int k = 0; k < 4; ++k) store.setInt(std::to_string(k) + "iconGame", slots[k]);
    store.setInt("NewsRefreshed", 1);
    c.NewsRefresh();
    store.setInt("ValuesOfVideo", 0);
    store.setInt("CommentResults", 0);
    store.setInt("CommentsForVideo", 1);
    requestedAtZero();
    ints({12, 7, 5, 15});
    adjustments({}, 16, 18);
    if (featured) ints({4, 3, 5, 6, 5});
    ints({10});
    c.ShowVideoResults();
    EXPECT_EQ(shownNumbers()[0], featured ? 16 : 12) << featured;
  }
}

// Three comments from the verdicts, each with its kind and colour; then the same
// video opened again after a restart shows the same numbers, comments and
// nicknames, gains channel experience again, and neither skills nor the top
// videos move.
TEST_F(Results, CommentsAndAReopenedResultAfterARestart) {
  Controller& c = controller();
  store.setFloat("Followers", 100);
  c.cameraPoints = 1;  // Camera falls short of 2
  requestedAtZero();
  ints({60, 41, 1});  // Camera (short): t 60 > 59, u 41 > 40: negative comment 1
  ints({100, 40});    // Montage: u 40 is not above 40: none
  ints({39, 41, 0});  // Voice: t 39 is not above 39: neutral comment 0
  ints({40, 41, 2});  // Quality: positive comment 2; three are made
  for (int i = 4; i < 9; ++i) ints({100, 100});
  ints({5, 6, 7});  // nicknames
  reals({1.0F});
  ints({5, 10, 10, 20});
  adjustments({0});
  ints({10});
  c.ShowVideoResults();
  const auto& vars = c.commentsTypes.commentsVariables;
  const std::string expected[] = {vars[0].commentsNegative[1], c.commentsTypes.basicallyComments[0],
                                  vars[3].commentsPositive[2]};
  const int kinds[] = {2, 4, 3};
  const std::vector<std::string> nicks = c.nicknames->nicks;
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(c.results().refs.comments[static_cast<std::size_t>(s)]->text->text, expected[s]) << s;
    EXPECT_EQ(store.getString("Comment" + std::to_string(s)), expected[s]);
    EXPECT_EQ(store.getInt("comment" + std::to_string(s)), kinds[s]);
    EXPECT_TRUE(
        sameColour(c.results().refs.comments[static_cast<std::size_t>(s)]->parent()->image->color,
                   c.clrs[static_cast<std::size_t>(kinds[s])]));
    EXPECT_EQ(c.results().refs.nicks[static_cast<std::size_t>(s)]->text->text,
              nicks[static_cast<std::size_t>(5 + s)]);
  }
  const auto first = shownNumbers();
  EXPECT_EQ(store.getFloat("Views"), first[0]);
  EXPECT_EQ(store.getFloat("Vid00"), first[0]);
  EXPECT_EQ(store.getFloat("EXP"), 10);
  const float humorExp = store.getFloat("SkillEXP0");
  for (ViewObject* like : c.LikesBTN) EXPECT_TRUE(like->activeSelf());
  c.ClickLike(*c.LikesBTN[1]);
  EXPECT_FALSE(c.LikesBTN[1]->activeSelf());

  draws->scripting = false;
  relaunch();
  run(0.1);
  draws->scripting = true;
  Controller& again = controller();
  again.index = 8;
  again.pointsToDistribute = 12;
  // Only the bracket draws (their numbers are then replaced) and the experience step draw again.
  reals({2.5F});
  ints({10, 19, 14, 24});
  ints({20});
  again.ShowVideoResults();
  EXPECT_EQ(shownNumbers(), first);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(again.results().refs.comments[static_cast<std::size_t>(s)]->text->text, expected[s]);
    EXPECT_EQ(again.results().refs.nicks[static_cast<std::size_t>(s)]->text->text,
              nicks[static_cast<std::size_t>(5 + s)]);
    EXPECT_TRUE(sameColour(
        again.results().refs.comments[static_cast<std::size_t>(s)]->parent()->image->color,
        again.clrs[static_cast<std::size_t>(kinds[s])]));
  }
  EXPECT_EQ(store.getFloat("EXP"), 30);
  EXPECT_EQ(store.getFloat("SkillEXP0"), humorExp);
  EXPECT_EQ(store.getFloat("Vid10"), 0) << "the video is not entered a second time";
  EXPECT_TRUE(again.LikesBTN[1]->activeSelf());
  EXPECT_EQ(again.results().refs.numbers[0]->text->text, formatFixed(first[0], 1));
}

// Only the comments there are get a card; with none, one line says so.
TEST_F(Results, CommentCardsShowOnlyTheCommentsThereAre) {
  Controller& c = controller();
  ViewObject& none = obj("CommentsPanel/Body/Content/NoComments");
  const struct {
    std::array<const char*, 3> comments;
    std::array<bool, 3> cards;
  } cases[] = {{{"", "", ""}, {false, false, false}},
               {{"Nice!", "", ""}, {true, false, false}},
               {{"a", "b", "c"}, {true, true, true}}};
  for (const auto& k : cases) {
    for (std::size_t s = 0; s < 3; ++s) c.results().refs.comments[s]->text->text = k.comments[s];
    c.ShowCommentCards();
    for (std::size_t s = 0; s < 3; ++s)
      EXPECT_EQ(c.results().refs.comments[s]->parent()->activeSelf(), k.cards[s]) << s;
    EXPECT_EQ(none.activeSelf(), !k.cards[0]);
  }
}

// An empty rank of the top videos says so instead of showing a row of zeros.
TEST_F(Results, EmptyTopRanksShowThatTheyAreFree) {
  Controller& c = controller();
  store.setFloat("Vid00", 120);
  store.setString("Vid0Name", "Clip");
  ints({0});  // the tip
  c.RefreshTopVideos();
  ViewObject& first = *c.Top3VidsOBJS[0];
  ViewObject& second = *c.Top3VidsOBJS[1];
  EXPECT_TRUE(first.childNamed("Name")->activeSelf());
  EXPECT_FALSE(first.childNamed("Empty")->activeSelf());
  EXPECT_FALSE(second.childNamed("Name")->activeSelf());
  EXPECT_FALSE(second.childNamed("Views")->activeSelf());
  // The free rank's number moves over the note, centred with it.
  EXPECT_FALSE(second.childNamed("Rank")->activeSelf());
  EXPECT_TRUE(second.childNamed("Empty")->activeSelf());
  EXPECT_EQ(second.childNamed("Empty")->childNamed("Rank")->text->text, "#2");
}

TEST_F(Results, LeavingBooksTheVideoAndGrantsFollowerAchievementsOnce) {
  Controller& c = controller();
  store.setFloat("Followers", 99990);
  store.setFloat("Money", 50);
  store.setInt("AllVideos", 4);
  store.setFloat("VideosViews", 1000);
  for (const char* key : {"ValuesOfVideo", "CommentResults", "CommentsForVideo"})
    store.setInt(key, 1);
  // The stored numbers of an opened result, as after a restart.
  store.setInt("FollowersPlus", 12);
  store.setFloat("Views", 300);
  store.setFloat("Revenue", 7);
  for (int s = 0; s < 3; ++s) store.setString("Nick" + std::to_string(s), "n");
  reals({1.0F});
  ints({2000, 12, 5, 20});
  ints({10});
  c.ShowVideoResults();
  c.sponsoredToVideo = 40;
  c.pointsQuality = 0;
  c.pointsSkill = 0;
  log.takeNew();
  c.BookVideoResults();
  EXPECT_EQ(store.getFloat("Followers"), 100002);
  EXPECT_EQ(store.getFloat("Money"), 57);
  EXPECT_EQ(store.getInt("AllVideos"), 5);
  EXPECT_EQ(store.getFloat("VideosViews"), 1300);
  for (const char* key :
       {"ValuesOfVideo", "CommentResults", "CommentsForVideo", "VideoRecording"}) {
    EXPECT_EQ(store.getInt(key), 0) << key;
  }
  EXPECT_EQ(c.cameraPoints + c.HumorPoints + c.sponsoredToVideo, 0);
  EXPECT_EQ(c.revenue, 0);
  EXPECT_EQ(c.pointsQuality, c.pointsToDistribute);
  EXPECT_EQ(c.pointsSkill, c.skillPointsToDistribute);
  EXPECT_EQ(store.getInt("ach6"), 1);
  EXPECT_EQ(store.getInt("ach7"), 0);
  const std::string report = "Ach granted: " + c.Achievements[6];
  auto reported = [&] {
    games.poll();  // the service answers on a later frame
    int n = 0;
    for (const auto& line : log.takeNew()) n += line.text == report ? 1 : 0;
    return n;
  };
  EXPECT_EQ(reported(), 1);
  c.BookVideoResults();
  EXPECT_EQ(reported(), 0) << "granted once";
}

// A big channel with a big promotion draws views past the range of an int; the
// followers it brings are counted from them without wrapping to the other sign.
TEST_F(Results, ABigChannelWithABigPromotionGainsFollowers) {
  Controller& c = controller();
  store.setFloat("Followers", 8e6F);
  for (const char* key : {"ValuesOfVideo", "CommentResults"}) store.setInt(key, 0);
  store.setInt("CommentsForVideo", 1);
  c.sponsoredToVideo = 2000000;
  requestedAtZero();
  reals({1000.0F, 1.0F});  // promotion views 8e6 / 1000 × 2e6 = 1.6e10, plus 8e6
  // New followers are drawn from views / 70 to views / 35 - 1, about 2.3e8 to 4.6e8.
  ints({300000000, 12, 5, 20});
  adjustments();
  ints({10});
  c.ShowVideoResults();
  EXPECT_GT(c.views, 1.6e10F);
  EXPECT_GT(c.followersPlus, 300000000);
  EXPECT_EQ(store.getInt("FollowersPlus"), c.followersPlus);
  c.BookVideoResults();
  EXPECT_GT(store.getFloat("Followers"), 3e8F);
}

// Ten times bigger, the followers a video brings pass the range of an int: they
// are counted in full, kept in full for a reopening, and booked in full.
TEST_F(Results, FollowersPastTheRangeOfAnIntAreCountedInFull) {
  Controller& c = controller();
  store.setFloat("Followers", 8e7F);
  for (const char* key : {"ValuesOfVideo", "CommentResults"}) store.setInt(key, 0);
  store.setInt("CommentsForVideo", 1);
  c.sponsoredToVideo = 2000000;
  requestedAtZero();
  reals({1000.0F, 1.0F});  // promotion views 8e7 / 1000 × 2e6 = 1.6e11, plus 8e7
  // Followers from views / 70 (about 2.29e9) to views / 35 - 1: past an int the
  // draw is the multiple of 2^30 (here 1) and the rest (0).
  ints({1, 0, 12, 5, 20});
  adjustments();
  ints({10});
  c.ShowVideoResults();
  const std::int64_t won = c.followersPlus;
  EXPECT_GT(won, std::int64_t{3300000000});
  EXPECT_EQ(store.getInt("FollowersPlus"), std::numeric_limits<std::int32_t>::max());
  // What a reopening reads back: the whole count beside the int key's limit.
  EXPECT_EQ(truncToInt64(store.getFloat("FollowersPlusLarge")),
            truncToInt64(static_cast<float>(won)));
  c.BookVideoResults();
  EXPECT_GT(store.getFloat("Followers"), 3.3e9F);
}

}  // namespace
}  // namespace kv::test
