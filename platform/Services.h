// Device services the game calls: sound, vibration, web links. The desktop window
// and the headless driver each provide their own.
#pragma once

#include <string>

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
