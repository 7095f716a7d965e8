// SPDX-License-Identifier: MIT
// Lists of texts stored under a family of keys: a prefix followed by the entry's
// index in decimal, from 0. The list's length, set with the scene, says how many
// entries are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localization/LanguagesManager.h"

namespace kv {

inline std::string familyKey(std::string_view prefix, std::size_t index) {
  return std::string(prefix) + std::to_string(index);
}

// Every element of `list` from the family `prefix`, element i from prefix + i.
inline void fillFamily(const LanguagesManager& texts, std::vector<std::string>& list,
                       std::string_view prefix) {
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = texts.text(familyKey(prefix, i));
}

}  // namespace kv
