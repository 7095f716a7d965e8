// SPDX-License-Identifier: MIT
// The player's text size: a share of every text's own size, chosen among a few
// steps and kept in the store, so the same choice reaches every screen of every
// launch.
#pragma once

#include <algorithm>
#include <array>

#include "core/StoreKeys.h"
#include "platform/PrefStore.h"

namespace kv::textsize {

// The choices in percent, smallest first; the first is the size the screens are drawn for.
inline constexpr std::array<int, 3> kChoices{100, 125, 150};
inline constexpr int kNormal = kChoices.front();

// The stored choice; the normal size when none is stored or the stored one is not a choice.
inline int percent(const PrefStore& store) {
  const int stored = store.getInt(keys::TextSize, kNormal);
  return std::find(kChoices.begin(), kChoices.end(), stored) != kChoices.end() ? stored : kNormal;
}

// The share of their own size texts are drawn at for a choice in percent.
inline float scaleOf(int percent) {
  return static_cast<float>(percent) / static_cast<float>(kNormal);
}

inline float scale(const PrefStore& store) {
  return scaleOf(percent(store));
}

}  // namespace kv::textsize
