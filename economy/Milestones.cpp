// SPDX-License-Identifier: MIT
#include "economy/Milestones.h"

#include "core/StoreKeys.h"

namespace kv {

namespace {

void setShown(ViewObject* o, bool shown) {
  if (o != nullptr) o->setActive(shown);
}

}  // namespace

// The bound is tested first, so an index past the table gives false without reading it. The count
// is inclusive: exactly 100 000 followers reach milestone 0.
bool Milestones::Reached(std::size_t i) const {
  return i < kFollowerMilestones.size() &&
         store_.getFloat(keys::Followers) >= kFollowerMilestones[i].followers;
}

// `n` is an achievement number, not a milestone index: 10 finds milestone 3 (1e7 followers), while
// 9 belongs to no milestone and gives false. A stored 1 means granted.
bool Milestones::WaitsForResults(std::size_t n) const {
  for (std::size_t i = 0; i < kFollowerMilestones.size(); ++i) {
    if (static_cast<std::size_t>(kFollowerMilestones[i].achievement) != n) continue;
    return Reached(i) && store_.getInt(keys::achievement(kFollowerMilestones[i].achievement)) != 1;
  }
  return false;
}

void Milestones::ShowKVButtons() {
  for (std::size_t i = 0; i < KVBTNSOBJS.size() && i < kFollowerMilestones.size(); ++i) {
    if (Reached(i) && KVBTNSOBJS[i] != nullptr) KVBTNSOBJS[i]->setActive(true);
  }
  for (std::size_t i = 0; i < plaques.size() && i < kFollowerMilestones.size(); ++i) {
    const bool waits =
        WaitsForResults(static_cast<std::size_t>(kFollowerMilestones[i].achievement));
    setShown(plaques[i].earned, !waits);
    setShown(plaques[i].pending, waits);
  }
}

}  // namespace kv
