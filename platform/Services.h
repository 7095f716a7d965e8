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
  // Shows a folder of the game's own (an absolute path it chose itself) in the desktop's
  // file manager.
  virtual void openFolder(const std::string& folder) = 0;
};

// The file:// address of an absolute path: every byte but the unreserved ones and '/'
// percent-encoded, so a space or a '#' in a folder name stays part of the path.
inline std::string fileUrl(std::string_view absolutePath) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char ch : absolutePath) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += ch;
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return url;
}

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
