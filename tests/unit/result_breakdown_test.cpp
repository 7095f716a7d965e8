// SPDX-License-Identifier: MIT
// The breakdown of a video's results: its terms add up to every number shown, it
// changes no result, and a reopened video, also after a restart, shows the same one.
#include <array>
#include <cmath>

#include "support/VideoFixture.h"
#include "video/ResultBreakdown.h"

namespace kv::test {
namespace {

// Plays one finished video at a time with chosen followers, deals and points, then compares the
// breakdown recorded beside the results with the numbers on the end screen. Each test calls
// prepare() to set up the store and the controller, then ShowVideoResults() to produce the
// results; Breakdown() opens the panel whose texts are read. The controller, the store and the
// seeded draws are shared fixture state, so whatever a run leaves behind must be reset before the
// next. The last tests cover stored breakdowns: reopened after a relaunch, absent, damaged, and as
// plain text through serialize() and parse().
struct VideoCase {
  const char* what;
  float followers;
  int sponsored = 0;
  bool featuredGame = false;
  // 100 means no partner, and likewise no advertiser below; any other value is taken as a real
  // one.
  int partner = 100;
  int advertiser = 100;
  bool featuredAdvertiser = false;
  bool everyQualityMissed = false;
};

class Breakdown : public VideoFixture {
 protected:
  void SetUp() override {
    VideoFixture::SetUp();
    draws->scripting = false;  // many seeds: the terms must add up whatever is drawn
  }

  // Clearing ValuesOfVideo makes the next ShowVideoResults() compute new results instead of
  // showing stored ones, so one controller can play many cases in a row.
  void prepare(const VideoCase& k, std::uint64_t seed) {
    Controller& c = controller();
    // The same seed gives the same draws, which is what lets two runs of one case be compared.
    draws->seeded = SeededRandom(seed);
    for (const char* key : {"ValuesOfVideo", "CommentResults", "CommentsForVideo"})
      store.setInt(key, 0);
    store.setInt("VideoRecording", 2);
    store.setFloat("Followers", k.followers);
    store.setInt("PartnersInt", k.partner);
    c.endScreenComments.assign(10, {});
    c.sponsoredToVideo = k.sponsored;
    c.selectedAD = k.advertiser;
    c.selectedGame = 5;
    // The flags of an earlier case would otherwise carry over, as the controller lives through the
    // whole loop of cases.
    for (auto& g : c.gamesShops) g.boosted = false;
    for (auto& a : c.adTypes) a.adBoosted = false;
    c.gamesShops[5].boosted = k.featuredGame;
    // 100 is no index into adTypes, so a case without an advertiser must skip this line.
    if (k.advertiser != 100)
      c.adTypes[static_cast<std::size_t>(k.advertiser)].adBoosted = k.featuredAdvertiser;
    c.index = 9;  // asks for all three skills
    if (k.everyQualityMissed) {
      c.pointsToDistribute = 60;      // each quality asks 7 to 12
      c.skillPointsToDistribute = 9;  // each skill asks 1 to 4
      c.cameraPoints = c.montagePoints = c.voicePoints = c.qualityPoints = c.BackgroundPoints =
          c.MusicPoints = 0;
      c.HumorPoints = c.CreativityPoints = c.LampPoints = 0;
    } else {
      // The points given below use up exactly what is asked: 5 x 2 + 3 = 13 for the qualities and
      // 3 x 1 = 3 for the skills.
      c.pointsToDistribute = 13;
      c.skillPointsToDistribute = 3;
      c.cameraPoints = c.montagePoints = c.voicePoints = c.qualityPoints = c.BackgroundPoints = 2;
      c.MusicPoints = 3;
      c.HumorPoints = c.CreativityPoints = c.LampPoints = 1;
    }
  }

  // Reads the first six end-screen rows, so the table must hold at least that many; prepare()
  // gives it ten.
  std::array<double, kMeasures> shown() {
    const auto& e = controller().endScreenComments;
    // The table's order: views, comments, likes, dislikes, new followers, revenue.
    return {e[0].value, e[1].value, e[2].value, e[3].value, e[4].value, e[5].value};
  }

  // Looks at a term's kind and not its amount, so a term of zero still counts as present.
  static bool has(const ResultBreakdown& b, Measure m, TermKind kind) {
    for (const auto& t : b.of(m)) {
      if (t.kind == kind) return true;
    }
    return false;
  }
};

TEST_F(Breakdown, TermsAddUpToEveryShownNumber) {
  const VideoCase cases[] = {
      {"a new channel", 0},
      {"exactly 50 followers", 50},
      {"10 000 followers", 10000},
      {"promotion", 3000, 250},
      {"featured game, partner and featured advertiser", 20000, 0, true, 1, 3, true},
      {"a big channel with every push", 8000000, 5000, true, 3, 11, true},
      {"every quality missed", 5000, 0, false, 100, 100, false, true},
  };
  for (const VideoCase& k : cases) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      prepare(k, seed);
      Controller& c = controller();
      c.ShowVideoResults();
      ASSERT_TRUE(c.breakdown.has_value()) << k.what;
      const ResultBreakdown& b = *c.breakdown;
      const auto numbers = shown();
      for (int m = 0; m < kMeasures; ++m) {
        // Compared without a tolerance: whatever rounding does to a shown number must be in the
        // terms too.
        EXPECT_EQ(b.total(static_cast<Measure>(m)), numbers[static_cast<std::size_t>(m)])
            << k.what << ", seed " << seed << ", measure " << m;
      }
      // Both directions are checked. 250 of promotion at 3000 followers must have its term, while
      // exactly 50 followers with no promotion must have none.
      EXPECT_EQ(has(b, Measure::Views, TermKind::Promotion), k.sponsored > 0 && k.followers >= 50)
          << k.what;
      EXPECT_EQ(has(b, Measure::Views, TermKind::FeaturedGame), k.featuredGame) << k.what;
      EXPECT_EQ(has(b, Measure::Revenue, TermKind::Partner), k.partner != 100) << k.what;
      EXPECT_EQ(has(b, Measure::Revenue, TermKind::Advertiser), k.advertiser != 100) << k.what;
      EXPECT_EQ(has(b, Measure::Revenue, TermKind::FeaturedAdvertiser), k.featuredAdvertiser)
          << k.what;
      for (int q = 0; q < kQualityCategories; ++q) {
        if (k.everyQualityMissed) {
          EXPECT_FALSE(b.qualities[static_cast<std::size_t>(q)].met) << k.what << q;
        }
      }
    }
  }
  // The controller still holds the last case, where every quality was missed, so the verdict names
  // all nine. Another case at the end of the table would change this text.
  controller().Breakdown();
  EXPECT_EQ(shownText("BreakdownPanel/Verdict"),
            "Camera, Editing, Voice, Picture, Background, Music, Humor, Creativity and Cosiness "
            "fell short.");
}

// Everything the results store and show, for comparing two runs.
struct Outcome {
  std::map<std::string, PrefStore::Value> store;
  std::vector<std::string> texts;
  bool operator==(const Outcome&) const = default;
};

TEST_F(Breakdown, ChangesNoResultCommentOrNickname) {
  Controller& c = controller();
  const VideoCase k{"comments and every push", 20000, 300, true, 2, 5, true};
  const std::map<std::string, PrefStore::Value> before = store.entries();
  // Plays the same video from the same store and seed, so that the recording flag is the one
  // difference between two calls.
  auto play = [&](bool record, std::uint64_t seed) {
    store.load(before);
    prepare(k, seed);
    c.recordBreakdown = record;
    c.ShowVideoResults();
    Outcome o{store.entries(), {}};
    // This key is meant to differ between the two runs, so it is left out of the comparison.
    o.store.erase("ResultsBreakdown");
    for (const auto& e : c.endScreenComments)
      o.texts.push_back(e.comment + "|" + std::to_string(e.value));
    for (std::size_t i = 0; i < 14; ++i) {
      if (const auto* t = c.EndScreenComm[i]->readableText()) o.texts.push_back(*t);
    }
    return o;
  };
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const Outcome with = play(true, seed);
    const Outcome without = play(false, seed);
    EXPECT_EQ(with, without) << "seed " << seed;
    // Relies on the run without recording being the latest one, since play() reloads the store
    // each time.
    EXPECT_EQ(store.hasKey("ResultsBreakdown"), before.contains("ResultsBreakdown"))
        << "nothing is stored without the recording";
  }
  c.recordBreakdown = true;
}

TEST_F(Breakdown, AReopenedVideoShowsTheSameBreakdownAfterARestart) {
  prepare({"featured everything", 20000, 100, true, 1, 2, true}, 5);
  controller().ShowVideoResults();
  // A copy, so that the comparison does not lean on the controller from before the relaunch.
  const ResultBreakdown first = *controller().breakdown;
  controller().Breakdown();
  const std::string verdict = shownText("BreakdownPanel/Verdict");
  relaunch();
  controller().ShowVideoResults();
  ASSERT_TRUE(controller().breakdown.has_value());
  EXPECT_EQ(*controller().breakdown, first);
  // Breakdown() has not been called since the relaunch, so ShowVideoResults() must fill in the
  // verdict while the panel is still closed.
  EXPECT_EQ(shownText("BreakdownPanel/Verdict"), verdict);
  EXPECT_FALSE(obj("BreakdownPanel").activeSelf()) << "a results screen opens on its numbers";

  // Booking frees the key for the next video.
  controller().BookVideoResults();
  EXPECT_EQ(store.getString("ResultsBreakdown"), "");
}

TEST_F(Breakdown, AVideoFromBeforeBreakdownsSaysItHasNone) {
  prepare({"an older build's video", 300}, 2);
  // An older build stored the numbers and nothing else.
  store.setInt("ValuesOfVideo", 1);
  store.setFloat("Views", 123);
  store.setString("ResultsBreakdown", "");
  controller().ShowVideoResults();
  EXPECT_FALSE(controller().breakdown.has_value());
  // 123 can only come from the store, which shows that the numbers were read back and not drawn
  // again.
  EXPECT_EQ(shown()[0], 123);
  controller().Breakdown();
  EXPECT_EQ(shownText("BreakdownPanel/Verdict"),
            "This video came out before the game kept breakdowns, so there is none to show.");
  EXPECT_FALSE(obj("BreakdownPanel/Tabs/ViewsBtn").activeSelf());
}

TEST_F(Breakdown, AStoredBreakdownThatDoesNotReadBackIsNotAvailable) {
  prepare({"a damaged store", 300}, 2);
  store.setInt("ValuesOfVideo", 1);
  store.setFloat("Views", 123);
  store.setString("ResultsBreakdown",
                  "b1|2,-1,nan||||||0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1");
  controller().ShowVideoResults();
  EXPECT_FALSE(controller().breakdown.has_value());
  controller().Breakdown();
  // Differs from the text for a video that never had a breakdown, although the controller holds
  // none in both cases.
  EXPECT_EQ(shownText("BreakdownPanel/Verdict"),
            "The breakdown of this video is not available: what the game stored for it cannot be "
            "read.");
  EXPECT_FALSE(obj("BreakdownPanel/Tabs/ViewsBtn").activeSelf());
}

TEST(BreakdownText, ReadsBackExactlyAndRefusesWhatItDidNotWrite) {
  ResultBreakdown b;
  // Amounts that a shortened text would change: -0.1 has no exact binary form, and 1e-300 is far
  // below what a float can hold.
  b.of(Measure::Views) = {{TermKind::Base, -1, 3406.900146484375},
                          {TermKind::Quality, 4, -0.1},
                          {TermKind::Rounding, -1, 1e-300}};
  b.of(Measure::Revenue) = {{TermKind::Partner, -1, 7.5}, {TermKind::FeaturedAdvertiser, -1, 2}};
  b.qualities[3] = {7, -2, false};
  EXPECT_EQ(ResultBreakdown::parse(b.serialize()), b);
  // Most entries break one rule in otherwise well-formed text, such as category 9 where the nine
  // categories end at 8, or one quality group where nine belong. Common number parsers accept nan
  // and inf, so those need a refusal of their own.
  for (const char* bad :
       {"", "b2|||||||", "b1|0,-1,x||||||0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1",
        "b1|9,-1,1||||||0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1",
        "b1|0,9,1||||||0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1", "b1|||||||0,0,1",
        // a quality term without its category, amounts that are no number
        "b1|2,-1,1||||||0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1",
        "b1|0,-1,nan||||||0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1",
        "b1|0,-1,inf||||||0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1",
        "b1|0,-1,-inf||||||0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1;0,0,1"}) {
    EXPECT_FALSE(ResultBreakdown::parse(bad).has_value()) << bad;
  }
}

}  // namespace
}  // namespace kv::test
