// SPDX-License-Identifier: MIT
// Where the creation screens' builders put what the creation steps reach: the
// menu's entries in `ChannelAndCharacterMenuCreatingOBJ` (the character's entry,
// its button and its mark, the channel's, then the continue button), and the
// children of each look button of the character form.
#pragma once

#include <cstddef>

namespace kv::creationlayout {

inline constexpr std::size_t kCharacterButton = 0;
inline constexpr std::size_t kCharacterMark = 1;
inline constexpr std::size_t kChannelButton = 2;
inline constexpr std::size_t kChannelMark = 3;
inline constexpr std::size_t kResume = 4;

// Children of a look button: the ring that marks the picked look, then the look itself.
inline constexpr std::size_t kLookRing = 0;
inline constexpr std::size_t kLookPicture = 1;

}  // namespace kv::creationlayout
