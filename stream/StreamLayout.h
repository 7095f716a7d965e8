// SPDX-License-Identifier: MIT
// Where the stream panel's builder puts the parts the stream reaches inside its
// objects. The builder makes them at these places and hands them over by name
// (StreamRefs); the places stay as the scene's authors know them.
#pragma once

#include <cstddef>

namespace kv::streamlayout {

// Children of the start/stop button.
inline constexpr std::size_t kStartCaption = 0;  // its caption label
inline constexpr std::size_t kStartLock = 2;     // the lock overlay of the cooldown
// Children of the donation panel: the banner, whose child 0 is its label.
inline constexpr std::size_t kDonateBanner = 1;
// Child of each chat line and of the donation banner: its label.
inline constexpr std::size_t kLineLabel = 0;

}  // namespace kv::streamlayout
