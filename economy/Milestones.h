// SPDX-License-Identifier: MIT
// The channel's follower milestones: a plaque per milestone, from 100 000 to
// 100 000 000 followers, revealed when the milestones screen opens and the
// channel has reached it. Plaques are only ever revealed; the scene starts them hidden.
//
// Each milestone is also an achievement, granted only when a video's results are
// booked: followers won between results (a stream, a reward) reach a milestone
// before its achievement. Both screens then say the same thing: reached, and
// coming with the next results.
#pragma once

#include <array>
#include <vector>

#include "core/FeatureContext.h"
#include "platform/PrefStore.h"
#include "platform/ViewObject.h"

namespace kv {

struct FollowerMilestone {
  float followers;
  int achievement;  // its number in the achievements list
};
inline constexpr std::array<FollowerMilestone, 6> kFollowerMilestones = {
    {{1e5F, 6}, {5e5F, 7}, {1e6F, 8}, {1e7F, 10}, {5e7F, 11}, {1e8F, 12}}};

// A plaque and the two lines over its "not yet" line, set by the builder.
struct MilestonePlaque {
  ViewObject* plaque = nullptr;
  ViewObject* earned = nullptr;   // its achievement is granted
  ViewObject* pending = nullptr;  // reached, granted with the next results
};

class Milestones {
 public:
  explicit Milestones(const FeatureContext& context) : store_(context.store) {}

  std::vector<ViewObject*> KVBTNSOBJS;   // the plaques in milestone order, set by the builder
  std::vector<MilestonePlaque> plaques;  // the same plaques with their lines

  void ShowKVButtons();
  // The channel has the followers of milestone `i`.
  bool Reached(std::size_t i) const;
  // Achievement `n` is a milestone's, reached but not yet granted.
  bool WaitsForResults(std::size_t n) const;

 private:
  const PrefStore& store_;
};

}  // namespace kv
