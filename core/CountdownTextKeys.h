// SPDX-License-Identifier: MIT
// The words of a countdown label, which the counter in core/ reads itself. They
// belong to the text-key catalogue (localization/TextKeys.h includes them and
// lists them with the rest, so the content check proves every language has
// them); they are declared here because core/ sits below localization/.
#pragma once

#include <string_view>

namespace kv::textkeys {

inline constexpr std::string_view kTimeLeft = "TIMELEFT";
inline constexpr std::string_view kMin = "MIN";
inline constexpr std::string_view kSec = "SEC";

}  // namespace kv::textkeys
