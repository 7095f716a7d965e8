// SPDX-License-Identifier: MIT
// What each video type asks of the skill qualities at the results: how many of
// the three skills it asks for (also the divisor of the skill points among them)
// and which ones. Shipped as Content/requested_qualities.json, one entry per
// video type 0 to 9.
#pragma once

#include <vector>

#include "platform/Resources.h"

namespace kv {

struct RequestedQualites {
  int ValuestoMinDegree = 1;
  std::vector<int> SkillsToSettings;  // skill indexes: 0 Humor, 1 Creativity, 2 Lamp
};

inline constexpr int kVideoTypes = 10;

// Loads and checks the table; throws ContentError naming the file, the entry and
// the broken rule.
std::vector<RequestedQualites> loadRequestedQualities(const Resources& resources);

}  // namespace kv
