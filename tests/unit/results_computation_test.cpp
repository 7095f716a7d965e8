// SPDX-License-Identifier: MIT
// The results' computation on its own: from inputs and scripted draws to an
// outcome, with no scene and no store. It must take exactly the draws the
// results always took, in their order: a met skill's experience right after
// that skill's push, and nothing but the base numbers for a reopened video.
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "video/ResultsComputation.h"

namespace kv {
namespace {

// A new channel (no followers) whose every quality meets a request of 0.
ResultsInput newChannel() {
  ResultsInput in;
  in.storedRequests = std::array<int, kResultCategories>{};
  in.previousComments = {"kept", "", ""};
  return in;
}

void baseDraws(ScriptedRandom& r) {
  for (int v : {10, 4, 5, 15}) r.pushInt(v);  // views, new followers, likes and dislikes divisors
}

TEST(ResultsComputation, FirstDisplayDrawsEachMetSkillsExperienceAfterItsPush) {
  ScriptedRandom r;
  baseDraws(r);
  for (int i = 0; i < 9; ++i) {
    for (int v : {16, 18, 24, 29, 19}) r.pushInt(v);  // a met quality's five divisors
    if (i >= 6) r.pushInt(11 + (i - 6));              // the skill's experience
  }
  const ResultsOutcome o = computeResults(newChannel(), r);
  EXPECT_TRUE(r.empty()) << r.pending() << " draws left";
  EXPECT_TRUE(o.firstDisplay);
  EXPECT_FALSE(o.requestsDrawn);
  const std::vector<std::pair<int, int>> gains = {{0, 11}, {1, 12}, {2, 13}};
  EXPECT_EQ(o.skillGains, gains);
  // 10 views; the pushes move nothing this small; 10 / 15 dislikes round to 1.
  EXPECT_EQ(o.views, 10);
  EXPECT_EQ(o.followersPlus, 4);
  EXPECT_EQ(o.likes, 2);
  EXPECT_EQ(o.dislikes, 1);
  EXPECT_EQ(o.revenue, 0);
  ASSERT_TRUE(o.breakdown);
  EXPECT_EQ(o.breakdown->total(Measure::Views), 10);
  // Under 50 followers nobody comments: the table keeps what it held.
  EXPECT_FALSE(o.commentsShown);
  EXPECT_EQ(o.comments[0], "kept");
}

TEST(ResultsComputation, AReopenedVideoDrawsOnlyTheBaseNumbersAndKeepsItsOwn) {
  ResultsInput in = newChannel();
  in.storedNumbers = StoredNumbers{3, 12, 0, 2, 1, 0};
  ScriptedRandom r;
  baseDraws(r);
  const ResultsOutcome o = computeResults(in, r);
  EXPECT_TRUE(r.empty()) << r.pending() << " draws left";
  EXPECT_FALSE(o.firstDisplay);
  EXPECT_TRUE(o.skillGains.empty()) << "skills gain only on the first display";
  EXPECT_FALSE(o.breakdown);
  EXPECT_EQ(o.views, 12);
  EXPECT_EQ(o.followersPlus, 3);
  EXPECT_EQ(o.likes, 2);
  EXPECT_EQ(o.dislikes, 1);
}

}  // namespace
}  // namespace kv
