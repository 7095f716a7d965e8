// SPDX-License-Identifier: MIT
// Rewards: the rewarded videos the player asks for and the interstitial that
// skips a recording. It asks the ad provider for them and is the listener of the
// provider's events, so the reward lands where it was asked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/FeatureContext.h"
#include "platform/ViewObject.h"
#include "services/Advertising.h"

namespace kv {

// The reward panel, filled by its builder (scenes/ServiceScreens.cpp).
struct RewardPanelRefs {
  ViewObject* DonatePanel = nullptr;
  // Its animated parts; the two amount labels sit where services/RewardPanelLayout.h says.
  std::vector<ViewObject*> DonatePanelOBJSToAnim;
};

// What the rewards make happen on screens of other features.
struct RewardHooks {
  // The recording was skipped: the recording panel hides its skip button.
  std::function<void()> recordingSkipped;
};

class Rewards final : public RewardedVideoListener, public InterstitialListener {
 public:
  // The application key comes from the content's service settings.
  Rewards(FeatureContext& context, Advertising& ads);
  ~Rewards() override;
  Rewards(const Rewards&) = delete;
  Rewards& operator=(const Rewards&) = delete;
  Rewards(Rewards&&) = delete;
  Rewards& operator=(Rewards&&) = delete;

  // Early in the start step: video ads stay muted while calls are muted.
  void muteVideoAds();
  // The money and followers rewards' sizes, from the followers at start; fixed for the run.
  void computeRewardSizes();
  void InitAds();                         // at the end of the start step
  void DonateTypeSet(ViewObject& offer);  // a reward panel offer; its name is the reward
  void AnothesScriptsShowAD(const std::string& type);  // "ResetTimeJob", "X2Money" or "StreamDelay"
  void SkipTime();                                     // the recording panel's skip button
  // "Donate" opens the reward panel, "ExitDonate" closes it.
  void InteractDonate(const std::string& command);

  void onRewardedVideoLoaded(bool precache) override;
  void onRewardedVideoFailedToLoad() override;
  void onRewardedVideoShowFailed() override;
  void onRewardedVideoShown() override;
  void onRewardedVideoClicked() override;
  void onRewardedVideoClosed(bool finished) override;
  void onRewardedVideoFinished(double amount, const std::string& name) override;
  void onRewardedVideoExpired() override;
  void onInterstitialLoaded(bool precache) override;
  void onInterstitialFailedToLoad() override;
  void onInterstitialShowFailed() override;
  void onInterstitialShown() override;
  void onInterstitialClosed() override;
  void onInterstitialClicked() override;
  void onInterstitialExpired() override;

  std::string DonateType;  // the reward the next finished rewarded video grants; empty for none
  bool boostTime = false;  // the next interstitial shown is the skip ad
  std::int64_t bonusMoneyVid = 0;  // the rewards' sizes above their base of 100
  std::int64_t bonusFollowersVid = 0;
  std::string APP_KEY;  // a setting of the build: never logged or shown
  RewardPanelRefs refs;
  RewardHooks hooks;

 private:
  // Asks for a rewarded video that grants `type`; popup 10 when none is loaded.
  void requestRewardedVideo(const std::string& type);

  FeatureContext& ctx_;
  Advertising& ads_;
};

}  // namespace kv
