// SPDX-License-Identifier: MIT
// NicknamesData: the made-up viewer names shown with comments and in the stream chat.
#pragma once

#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

namespace kv {

class NicknamesData final : public Behaviour {
 public:
  static constexpr std::size_t kCount = 1021;

  NicknamesData(ViewObject& object, std::vector<std::string> nicks)
      : Behaviour(object), nicks(std::move(nicks)) {}

  std::vector<std::string> nicks;

  // A nickname drawn uniformly; repeats are allowed.
  const std::string& pick(Random& random) const;

  // Reads Content/nicknames.txt, one a line; throws ContentError when a rule is broken:
  // 1021 entries of 1 to 20 characters, no brace, all different, exactly 18 with Cyrillic letters.
  static std::vector<std::string> load(const Resources& resources);
};

}  // namespace kv
