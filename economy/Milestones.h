// SPDX-License-Identifier: MIT
// The channel's follower milestones: a plaque per milestone, from 100 000 to
// 100 000 000 followers, revealed when the milestones screen opens and the
// channel has reached it. Plaques are only ever revealed; the scene starts them hidden.
#pragma once

#include <vector>

#include "core/FeatureContext.h"
#include "platform/PrefStore.h"
#include "platform/ViewObject.h"

namespace kv {

class Milestones {
 public:
  explicit Milestones(const FeatureContext& context) : store_(context.store) {}

  std::vector<ViewObject*> KVBTNSOBJS;  // the plaques in milestone order, set by the builder

  void ShowKVButtons();

 private:
  const PrefStore& store_;
};

}  // namespace kv
