// The advertising layer. The desktop build shows no third-party ads; until a
// provider is wired in, nothing is ever ready to show.
#pragma once

#include <string>

#include "platform/Log.h"

namespace kv {

class Advertising {
 public:
  virtual ~Advertising() = default;
  virtual void initialize() = 0;
  // Video ads play muted while the device's call volume is muted.
  virtual void muteWithCallVolume(bool on) = 0;
  virtual bool interstitialReady() const = 0;
  virtual bool rewardedReady() const = 0;
};

class NoAdvertising final : public Advertising {
 public:
  explicit NoAdvertising(Log& log) : log_(log) {}
  void initialize() override { log_.info("ads: no provider on this platform"); }
  void muteWithCallVolume(bool /*on*/) override {}
  bool interstitialReady() const override { return false; }
  bool rewardedReady() const override { return false; }

 private:
  Log& log_;
};

}  // namespace kv
