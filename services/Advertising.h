// SPDX-License-Identifier: MIT
// The advertising layer: interstitial and rewarded video ads behind the few
// calls the game makes, and the events a provider hands back.
//
// A provider delivers every event on a later frame (from `update`), never inside
// the call that caused it, and always on the game thread.
#pragma once

#include <string>

namespace kv {

enum class AdKind { Interstitial, RewardedVideo };

// The kinds a provider is asked to prepare (a small bit set).
struct AdKinds {
  bool interstitial = false;
  bool rewardedVideo = false;
};

class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void onRewardedVideoLoaded(bool precache) = 0;
  virtual void onRewardedVideoFailedToLoad() = 0;
  virtual void onRewardedVideoShowFailed() = 0;
  virtual void onRewardedVideoShown() = 0;
  virtual void onRewardedVideoClicked() = 0;
  virtual void onRewardedVideoClosed(bool finished) = 0;
  virtual void onRewardedVideoFinished(double amount, const std::string& name) = 0;
  virtual void onRewardedVideoExpired() = 0;

 protected:
  RewardedVideoListener() = default;
  RewardedVideoListener(const RewardedVideoListener&) = default;
  RewardedVideoListener& operator=(const RewardedVideoListener&) = default;
};

class InterstitialListener {
 public:
  virtual ~InterstitialListener() = default;
  virtual void onInterstitialLoaded(bool precache) = 0;
  virtual void onInterstitialFailedToLoad() = 0;
  virtual void onInterstitialShowFailed() = 0;
  virtual void onInterstitialShown() = 0;
  virtual void onInterstitialClosed() = 0;
  virtual void onInterstitialClicked() = 0;
  virtual void onInterstitialExpired() = 0;

 protected:
  InterstitialListener() = default;
  InterstitialListener(const InterstitialListener&) = default;
  InterstitialListener& operator=(const InterstitialListener&) = default;
};

class Advertising {
 public:
  virtual ~Advertising() = default;
  // Starts preparing `kinds`. The key is a secret of the build: never logged.
  virtual void initialize(const std::string& appKey, AdKinds kinds, bool consent) = 0;
  // Listeners may be cleared with nullptr (the scene that set them is going away).
  virtual void setRewardedVideoCallbacks(RewardedVideoListener* listener) = 0;
  virtual void setInterstitialCallbacks(InterstitialListener* listener) = 0;
  virtual void setUserAge(int age) = 0;
  // Video ads play muted while the device's call volume is muted.
  virtual void muteVideoAdsWhenCallsMuted(bool on) = 0;
  virtual bool isLoaded(AdKind kind) const = 0;
  virtual void show(AdKind kind) = 0;
  // The same for a named placement (the place in the game that asks): a network
  // that paces its ads may hold one back from a placement shown too often lately,
  // and then reports it not loaded and fails its show.
  virtual bool isLoadedFor(AdKind kind, const std::string& /*placement*/) const {
    return isLoaded(kind);
  }
  virtual void showFor(AdKind kind, const std::string& /*placement*/) { show(kind); }
  // Advances the provider's clock by `seconds` and delivers the events due.
  virtual void update(double seconds) = 0;
};

// No ads at all: nothing ever loads, every show fails (reported on the next update).
class NoAdvertising final : public Advertising {
 public:
  void initialize(const std::string& appKey, AdKinds kinds, bool consent) override;
  void setRewardedVideoCallbacks(RewardedVideoListener* listener) override { rewarded_ = listener; }
  void setInterstitialCallbacks(InterstitialListener* listener) override {
    interstitial_ = listener;
  }
  void setUserAge(int /*age*/) override {}
  void muteVideoAdsWhenCallsMuted(bool /*on*/) override {}
  bool isLoaded(AdKind /*kind*/) const override { return false; }
  void show(AdKind kind) override;
  void update(double seconds) override;

 private:
  RewardedVideoListener* rewarded_ = nullptr;
  InterstitialListener* interstitial_ = nullptr;
  int failedRewarded_ = 0;
  int failedInterstitial_ = 0;
};

// True when `key` is 48 hexadecimal digits, the form of an application key.
bool isValidAppKey(const std::string& key);

}  // namespace kv
