// SPDX-License-Identifier: MIT
// What a finished video earns, computed from its inputs and the random source
// alone: no label is written and nothing is stored here. The draws are taken in
// the order the results have always taken them (requests, comments, base
// numbers, the quality pushes with each met skill's experience, the featured
// game, the advertiser), so a seed gives the same video as ever.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameContent.h"
#include "core/RequestedQualities.h"
#include "platform/Random.h"
#include "video/ResultBreakdown.h"

namespace kv {

inline constexpr std::size_t kResultCategories = 9;  // 0-5 production, 6-8 skill qualities

// One quality's comment lists, and this video's verdict on it.
struct CommentsVariables {
  std::string name;
  std::vector<std::string> commentsNegative;
  std::vector<std::string> commentsPositive;
  bool Low = false;   // this video's verdict: the quality fell short of what the type asks
  bool buff = false;  // ... or met it (exactly one of the two is set by the results)
};
struct CommentsTypes {
  std::vector<CommentsVariables> commentsVariables;  // the nine qualities, in category order
  std::vector<std::string> basicallyComments;
};

// One row of the results table: 0-5 the numbers, 6 the name, 7-9 the comments.
struct EndScreenComments {
  std::string name;
  std::string valueToString;
  std::string username;
  std::string comment;
  float value = 0;
  bool CommentFilled = false;
};

// The numbers of a video whose results were shown before.
struct StoredNumbers {
  std::int64_t followersPlus = 0;
  float views = 0, comments = 0, likes = 0, dislikes = 0, revenue = 0;
};

struct ResultsInput {
  float followers = 0;  // F, as stored when the results open
  int sponsored = 0;    // S
  int pointsToDistribute = 0;
  int skillPointsToDistribute = 0;
  int videoType = 0;
  const std::vector<RequestedQualites>* requestedQualites = nullptr;
  std::array<int, kResultCategories> counters{};  // what the player gave each quality
  // The stages stored by an earlier display of the same video.
  std::optional<std::array<int, kResultCategories>> storedRequests;
  std::optional<std::pair<std::array<std::string, 3>, std::array<std::string, 3>>>
      storedComments;  // texts and nicknames
  std::optional<StoredNumbers> storedNumbers;
  std::array<std::string, 3> previousComments;  // what the table holds: a slot not written keeps it
  std::array<int, 3> storedKinds{};             // likewise the comment kinds in the store
  const CommentsTypes* comments = nullptr;
  const std::vector<std::string>* nicks = nullptr;
  bool gameFeatured = false;
  const PartnersInfo* partner = nullptr;  // none when no program is joined
  const ADType* advertiser = nullptr;     // none when no advertiser is chosen
  bool recordBreakdown = true;
};

struct ResultsOutcome {
  std::array<int, kResultCategories> requested{};
  bool requestsDrawn = false;  // new ones: they are to be stored
  std::array<bool, kResultCategories> low{};
  bool commentsShown = false;  // past 50 followers
  bool commentsMade = false;   // new ones: they are to be stored
  std::array<std::string, 3> comments, nicks;
  std::array<int, 3> kinds{};
  std::size_t placed = 0;  // new comments given to the first slots (their kinds to store)
  float views = 0, commentCount = 0, likes = 0, dislikes = 0, revenue = 0;
  std::int64_t followersPlus = 0;  // past the range of an int on a big channel
  bool firstDisplay = true;
  // The experience each met skill drew, in the order drawn.
  std::vector<std::pair<int, int>> skillGains;
  std::optional<ResultBreakdown> breakdown;  // made on the first display, when recorded
};

ResultsOutcome computeResults(const ResultsInput& in, Random& random);

}  // namespace kv
