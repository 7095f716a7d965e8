// SPDX-License-Identifier: MIT
// Device services the game calls: sound, vibration, web links. The desktop window
// and the headless driver each provide their own.
#pragma once

#include <string>
#include <string_view>

#include "platform/ViewObject.h"

namespace kv {

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays the source's clip once, unless the source is disabled.
  virtual void play(const SoundSource& source) = 0;
  // Starts or stops the music loop of a source (it follows the source's enabled flag).
  virtual void setMusic(const SoundSource& /*source*/, bool /*on*/) {}
};

class Device {
 public:
  virtual ~Device() = default;
  virtual void vibrate() = 0;
  virtual void openUrl(const std::string& url) = 0;
};

// Whether `url` is a web address a browser may be handed: http:// or https://,
// something after it, and no spaces or control characters.
inline bool isWebAddress(std::string_view url) {
  const std::size_t scheme = url.starts_with("https://") ? 8 : url.starts_with("http://") ? 7 : 0;
  if (scheme == 0 || url.size() == scheme) return false;
  for (char c : url) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

// Counts what was played; used headless and in tests.
class SilentAudio final : public Audio {
 public:
  void play(const SoundSource& source) override {
    if (source.enabled) ++played;
    last = source.clip;
  }
  int played = 0;
  std::string last;
};

}  // namespace kv
