// The places of the creation menu's entries in `ChannelAndCharacterMenuCreatingOBJ`,
// as the menu's builder makes them: the character's entry (its button and its
// mark), the channel's, then the continue button.
#pragma once

#include <cstddef>

namespace kv::creationlayout {

inline constexpr std::size_t kCharacterButton = 0;
inline constexpr std::size_t kCharacterMark = 1;
inline constexpr std::size_t kChannelButton = 2;
inline constexpr std::size_t kChannelMark = 3;
inline constexpr std::size_t kResume = 4;

}  // namespace kv::creationlayout
