// SPDX-License-Identifier: MIT
// The places the settings panel's builder gives the parts that the switches
// recolour, in the list of the panel's parts (`settingsPanel`, everything the
// close fades out), and the places of the sound objects in `Audio`. The
// builders make them there; the switches reach them by name (SettingsRefs).
#pragma once

#include <array>
#include <cstddef>

namespace kv::settingslayout {

inline constexpr std::size_t kSoundIcon = 1;
inline constexpr std::size_t kMusicIcon = 2;
inline constexpr std::size_t kSoundCaption = 10;
inline constexpr std::size_t kMusicCaption = 11;
// Left empty: the recording panel hides it when a finished video is reopened.
inline constexpr std::size_t kHiddenOnReopen = 9;

inline constexpr std::size_t kMusicSource = 0;
inline constexpr std::array<std::size_t, 3> kEffectSources = {5, 6, 7};

}  // namespace kv::settingslayout
