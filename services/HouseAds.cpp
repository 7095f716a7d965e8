// SPDX-License-Identifier: MIT
#include "services/HouseAds.h"

#include <algorithm>
#include <cctype>

namespace kv {

// Two ad providers answer through queued or counted events: one fails each show, the other moves a
// slot per ad kind from loading to loaded to showing and back. Requests only mark a slot or queue
// an event; update delivers the queue, opens the ad asked for, then advances both slots. The slots
// share one screen through showing_ and one show history, which pacing reads. A slot leaves Idle
// only after initialize has accepted a key of 48 hexadecimal digits and found at least one
// advertiser.
bool isValidAppKey(const std::string& key) {
  return key.size() == 48 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

void NoAdvertising::initialize(const std::string& /*appKey*/, AdKinds /*kinds*/, bool /*consent*/) {
}

// Only counts the failure, so the listener hears of it from update and not from inside its own
// call to show.
void NoAdvertising::show(AdKind kind) {
  ++(kind == AdKind::Interstitial ? failedInterstitial_ : failedRewarded_);
}

void NoAdvertising::update(double /*seconds*/) {
  // The counts drain even with no listener set, so old failures are not saved up for one that is
  // set later.
  for (; failedRewarded_ > 0; --failedRewarded_) {
    if (rewarded_ != nullptr) rewarded_->onRewardedVideoShowFailed();
  }
  for (; failedInterstitial_ > 0; --failedInterstitial_) {
    if (interstitial_ != nullptr) interstitial_->onInterstitialShowFailed();
  }
}

HouseAds::HouseAds(Log& log, std::vector<HouseAd> ads, HouseAdTimings timings)
    : log_(log), ads_(std::move(ads)), timings_(timings) {}

void HouseAds::initialize(const std::string& appKey, AdKinds kinds, bool /*consent*/) {
  // Consent changes nothing here: house ads are never personalised.
  if (!isValidAppKey(appKey)) {
    log_.error("ads: the application key is not 48 hexadecimal digits; no ads will load");
    return;
  }
  if (ads_.empty()) {
    log_.error("ads: there are no advertisers to promote; no ads will load");
    return;
  }
  // Only an idle slot starts here, so a second initialize does not throw away an ad that is
  // loading, loaded or on screen.
  if (kinds.interstitial && interstitialSlot_.state == State::Idle) startLoading(interstitialSlot_);
  if (kinds.rewardedVideo && rewardedSlot_.state == State::Idle) startLoading(rewardedSlot_);
}

void HouseAds::startLoading(Slot& s) const {
  s.state = State::Loading;
  s.clock = 0;
  s.finished = false;
}

bool HouseAds::isLoaded(AdKind kind) const {
  return slot(kind).state == State::Loaded && !heldBack("");
}

bool HouseAds::isLoadedFor(AdKind kind, const std::string& placement) const {
  return slot(kind).state == State::Loaded && !heldBack(placement);
}

// Walks the history from the newest show back. With perHour at 3 and shows at 100, 1000 and 2000,
// a request at 3700 finds the first exactly 3600 seconds old; it no longer counts, so two remain
// and the request passes. Without a placement only the hourly limit applies.
bool HouseAds::heldBack(const std::string& placement) const {
  int inHour = 0;
  const double interval = pacing_.intervalOf(placement);
  for (auto it = shows_.rbegin(); it != shows_.rend(); ++it) {
    const double ago = clock_ - it->time;
    if (ago < 3600) ++inHour;
    if (!placement.empty() && it->placement == placement && ago < interval) return true;
    // Shows are appended in time order, so the walk can stop at the first one too old for both
    // rules. An interval may be longer than an hour, so the hour alone must not end it.
    if (ago >= 3600 && ago >= interval) break;
  }
  return inHour >= pacing_.perHour;
}

void HouseAds::showFor(AdKind kind, const std::string& placement) {
  if (heldBack(placement)) {
    if (kind == AdKind::RewardedVideo) {
      rewardedEvent([](RewardedVideoListener& l) { l.onRewardedVideoShowFailed(); });
    } else {
      interstitialEvent([](InterstitialListener& l) { l.onInterstitialShowFailed(); });
    }
    return;
  }
  show(kind);
  // Stored after show, which clears askedFor_; open later moves it into the history, where the
  // placement's interval is measured from.
  if (showing_ == kind && slot(kind).opening) askedFor_ = placement;
}

// The event goes to whichever listener is set at delivery, and is dropped if there is none then.
void HouseAds::rewardedEvent(std::function<void(RewardedVideoListener&)> call) {
  queue([this, call = std::move(call)] {
    if (rewarded_ != nullptr) call(*rewarded_);
  });
}

void HouseAds::interstitialEvent(std::function<void(InterstitialListener&)> call) {
  queue([this, call = std::move(call)] {
    if (interstitial_ != nullptr) call(*interstitial_);
  });
}

void HouseAds::show(AdKind kind) {
  Slot& s = slot(kind);
  const bool rewarded = kind == AdKind::RewardedVideo;
  askedFor_.clear();
  // showing_ is held from the accepted request until close, so a request of either kind also fails
  // while the first ad is still waiting to open.
  if (s.state != State::Loaded || showing_ || heldBack("")) {
    if (rewarded) {
      rewardedEvent([](RewardedVideoListener& l) { l.onRewardedVideoShowFailed(); });
    } else {
      interstitialEvent([](InterstitialListener& l) { l.onInterstitialShowFailed(); });
    }
    return;
  }
  s.opening = true;
  showing_ = kind;  // the screen is taken from now on
}

void HouseAds::open(AdKind kind) {
  Slot& s = slot(kind);
  if (!s.opening) return;
  s.opening = false;
  s.state = State::Showing;
  // From here the clock counts down; while loading and loaded it counted up.
  s.clock = kind == AdKind::RewardedVideo ? timings_.rewardedSeconds : timings_.interstitialSeconds;
  s.finished = false;
  shownAd_ = nextAd_;
  // Both kinds take turns from one list: with three advertisers, index 2 is followed by 0. The
  // list cannot be empty here, because initialize refuses to start loading without advertisers.
  nextAd_ = (nextAd_ + 1) % ads_.size();
  // Recorded on opening, not on request, so failed requests do not use up the hourly limit.
  shows_.push_back({clock_, askedFor_});
  askedFor_.clear();
  if (kind == AdKind::RewardedVideo) {
    rewardedEvent([](RewardedVideoListener& l) { l.onRewardedVideoShown(); });
  } else {
    interstitialEvent([](InterstitialListener& l) { l.onInterstitialShown(); });
  }
}

std::optional<HouseAds::OnScreen> HouseAds::onScreen() const {
  if (!showing_) return std::nullopt;
  const Slot& s = slot(*showing_);
  if (s.state != State::Showing) return std::nullopt;
  // The clock can end below zero after a long frame, hence the test for zero or less here and the
  // clamp in the result.
  const bool canClose = *showing_ == AdKind::RewardedVideo || s.clock <= 0;
  return OnScreen{*showing_, shownAd_, std::max(0.0, s.clock), canClose};
}

void HouseAds::close() {
  const auto now = onScreen();
  if (!now || !now->canClose) return;
  Slot& s = slot(now->kind);
  if (now->kind == AdKind::RewardedVideo) {
    // Copied now because the event runs on a later update, after startLoading has reset the flag.
    const bool finished = s.finished;
    rewardedEvent([finished](RewardedVideoListener& l) { l.onRewardedVideoClosed(finished); });
  } else {
    interstitialEvent([](InterstitialListener& l) { l.onInterstitialClosed(); });
  }
  showing_.reset();
  startLoading(s);
}

void HouseAds::click() {
  if (!onScreen()) return;
  if (*showing_ == AdKind::RewardedVideo) {
    rewardedEvent([](RewardedVideoListener& l) { l.onRewardedVideoClicked(); });
  } else {
    interstitialEvent([](InterstitialListener& l) { l.onInterstitialClicked(); });
  }
}

// Makes at most one state change per call, and time left over is dropped: with a load time of 3
// seconds, a step of 5 gives a loaded ad whose expiry clock starts at 0.
void HouseAds::advance(AdKind kind, double seconds) {
  Slot& s = slot(kind);
  const bool rewarded = kind == AdKind::RewardedVideo;
  switch (s.state) {
    case State::Idle:
      return;
    case State::Loading:
      s.clock += seconds;
      if (s.clock < timings_.loadSeconds) return;
      s.state = State::Loaded;
      s.clock = 0;
      if (rewarded) {
        rewardedEvent([](RewardedVideoListener& l) { l.onRewardedVideoLoaded(false); });
      } else {
        interstitialEvent([](InterstitialListener& l) { l.onInterstitialLoaded(false); });
      }
      return;
    case State::Loaded:
      if (s.opening) return;
      s.clock += seconds;
      if (s.clock < timings_.expireSeconds) return;
      if (rewarded) {
        rewardedEvent([](RewardedVideoListener& l) { l.onRewardedVideoExpired(); });
      } else {
        interstitialEvent([](InterstitialListener& l) { l.onInterstitialExpired(); });
      }
      startLoading(s);
      return;
    case State::Showing:
      // Once the countdown has run out nothing more happens until close, so the finished event is
      // sent once per show.
      if (s.clock <= 0) return;
      s.clock -= seconds;
      // An interstitial that runs out sends no event; onScreen simply begins to report that it can
      // be closed.
      if (s.clock > 0 || !rewarded) return;
      s.finished = true;
      rewardedEvent([](RewardedVideoListener& l) { l.onRewardedVideoFinished(1, "reward"); });
      return;
  }
}

void HouseAds::update(double seconds) {
  // Deliver what earlier calls and frames queued, then move the clock on; what
  // the clock produces now is delivered on the next update.
  // (Moving a deque allocates for the one left behind: only when there is something.)
  if (!pending_.empty()) {
    // Taking the queue out first lets listeners queue new events during delivery; those wait for
    // the next update.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& event : due) event();
  }
  // Opening follows delivery, so an ad requested by a listener just now opens in this update. It
  // also precedes advance, so the countdown loses this step at once: 15 seconds less a step of 0.1
  // leaves 14.9.
  open(AdKind::Interstitial);
  open(AdKind::RewardedVideo);
  clock_ += seconds;
  advance(AdKind::Interstitial, seconds);
  advance(AdKind::RewardedVideo, seconds);
}

}  // namespace kv
