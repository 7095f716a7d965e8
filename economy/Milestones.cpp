// SPDX-License-Identifier: MIT
#include "economy/Milestones.h"

#include <iterator>

#include "core/StoreKeys.h"

namespace kv {

void Milestones::ShowKVButtons() {
  static constexpr float kThresholds[] = {1e5F, 5e5F, 1e6F, 1e7F, 5e7F, 1e8F};
  const float followers = store_.getFloat(keys::Followers);
  for (std::size_t i = 0; i < KVBTNSOBJS.size() && i < std::size(kThresholds); ++i) {
    if (followers >= kThresholds[i] && KVBTNSOBJS[i] != nullptr) KVBTNSOBJS[i]->setActive(true);
  }
}

}  // namespace kv
