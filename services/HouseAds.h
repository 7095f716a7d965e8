// SPDX-License-Identifier: MIT
// HouseAds: the desktop's ad network of our own. Its ads are full-screen cards
// that promote the game's fictional advertisers; no third party is contacted.
//
// It behaves as an ad network does, on the clock that `update` advances (the
// game clock, so scripts and tests can wait an ad out):
// - after `initialize`, and again after each show, an ad of each kind takes
//   `loadSeconds` to load; a loaded ad that is not shown expires after
//   `expireSeconds` and the next one starts loading;
// - a rewarded video counts down `rewardedSeconds`; it is finished when the
//   countdown ends, and the player may close it at any time (early: no reward);
// - an interstitial can be closed once its `interstitialSeconds` have passed;
// - an ad asked for opens on the next update (it counts as loaded until then);
//   only one ad is on screen at a time, so any other request meanwhile fails.
// - it paces its ads (AdPacing): no more than `perHour` shown in any game hour,
//   and a placement not again within its interval; a held-back placement is not
//   loaded, and its show fails as one with nothing loaded does.
// Every event is queued and handed to the listener on the next `update`.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameContent.h"
#include "platform/Log.h"
#include "services/Advertising.h"

namespace kv {

struct HouseAdTimings {
  double loadSeconds = 3;
  double expireSeconds = 600;
  double rewardedSeconds = 15;
  double interstitialSeconds = 5;
};

// One advertiser the network promotes: its name and its logo's picture.
struct HouseAd {
  std::string advertiser;
  std::string picture;
};

class HouseAds final : public Advertising {
 public:
  HouseAds(Log& log, std::vector<HouseAd> ads, HouseAdTimings timings = {});

  void initialize(const std::string& appKey, AdKinds kinds, bool consent) override;
  void setRewardedVideoCallbacks(RewardedVideoListener* listener) override { rewarded_ = listener; }
  void setInterstitialCallbacks(InterstitialListener* listener) override {
    interstitial_ = listener;
  }
  void setUserAge(int age) override { userAge_ = age; }
  void muteVideoAdsWhenCallsMuted(bool on) override { muteWithCalls_ = on; }
  bool isLoaded(AdKind kind) const override;
  void show(AdKind kind) override;
  bool isLoadedFor(AdKind kind, const std::string& placement) const override;
  void showFor(AdKind kind, const std::string& placement) override;

  void setPacing(AdPacing pacing) { pacing_ = std::move(pacing); }
  const AdPacing& pacing() const { return pacing_; }
  // Every ad shown: when (on the network's clock) and for which placement.
  struct Shown {
    double time;
    std::string placement;
  };
  const std::vector<Shown>& shows() const { return shows_; }
  void update(double seconds) override;

  // What is on screen, for the card that draws it.
  struct OnScreen {
    AdKind kind;
    std::size_t ad;      // index into the advertisers
    double secondsLeft;  // of the countdown; 0 once it has run out
    bool canClose;
  };
  std::optional<OnScreen> onScreen() const;
  const std::vector<HouseAd>& ads() const { return ads_; }
  const HouseAdTimings& timings() const { return timings_; }
  // New timings hold from now on, for ads loading or on screen too.
  void setTimings(const HouseAdTimings& timings) { timings_ = timings; }
  int userAge() const { return userAge_; }

  // The player closes the ad on screen (ignored while it cannot be closed).
  void close();
  // The player taps the ad on screen.
  void click();

 private:
  enum class State { Idle, Loading, Loaded, Showing };
  struct Slot {
    State state = State::Idle;
    double clock = 0;  // loading and loaded: seconds in that state; showing: countdown left
    bool opening =
        false;  // asked to show: it opens on the next update (and is still loaded until then)
    bool finished = false;
  };
  Slot& slot(AdKind kind) {
    return kind == AdKind::Interstitial ? interstitialSlot_ : rewardedSlot_;
  }
  const Slot& slot(AdKind kind) const {
    return kind == AdKind::Interstitial ? interstitialSlot_ : rewardedSlot_;
  }
  void startLoading(Slot& s) const;
  void advance(AdKind kind, double seconds);
  void open(AdKind kind);
  void queue(std::function<void()> event) { pending_.push_back(std::move(event)); }
  // Event senders that look the listener up when the event is delivered.
  void rewardedEvent(std::function<void(RewardedVideoListener&)> call);
  void interstitialEvent(std::function<void(InterstitialListener&)> call);

  Log& log_;
  std::vector<HouseAd> ads_;
  HouseAdTimings timings_;
  RewardedVideoListener* rewarded_ = nullptr;
  InterstitialListener* interstitial_ = nullptr;
  Slot interstitialSlot_;
  Slot rewardedSlot_;
  std::optional<AdKind> showing_;
  std::size_t nextAd_ = 0;
  std::size_t shownAd_ = 0;
  int userAge_ = 0;
  bool muteWithCalls_ = false;
  std::deque<std::function<void()>> pending_;
  // Pacing.
  bool heldBack(const std::string& placement) const;
  AdPacing pacing_;
  double clock_ = 0;
  std::string askedFor_;  // the placement of the ad asked for and not yet open
  std::vector<Shown> shows_;
};

}  // namespace kv
