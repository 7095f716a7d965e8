// SPDX-License-Identifier: MIT
// Where the reward panel's builder puts the parts the rewards write to. The
// panel's animated parts are one list; the amount labels sit at fixed places in
// it, after every part of their own offer.
#pragma once

#include <cstddef>

namespace kv::rewardpanel {

// Parts 3 to 38 belong to the money offer, its amount label last.
inline constexpr std::size_t kMoneyRewardLabel = 38;
// Parts 39 to 76 belong to the followers offer, its amount label last.
inline constexpr std::size_t kFollowersRewardLabel = 76;

}  // namespace kv::rewardpanel
