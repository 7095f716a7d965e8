// SPDX-License-Identifier: MIT
// Rewarded videos and the interstitial that skips a recording: what the game
// asks of the ad provider and what it does with the provider's events.
#include "services/Rewards.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "core/StoreKeys.h"
#include "platform/Saturate.h"
#include "services/RewardPanelLayout.h"

namespace kv {

namespace {

ViewObject* at(const std::vector<ViewObject*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

void setLabel(ViewObject* o, const std::string& text) {
  if (o == nullptr) return;
  if (o->text) o->text->text = text;
  if (o->richText) o->richText->text = text;
}

constexpr std::array<std::string_view, 3> kRequestableByOthers{"ResetTimeJob", "X2Money",
                                                               "StreamDelay"};

// A reward: the bonus fixed at start plus 100, in 64 bits: the bonus outgrows an
// int once followers pass about 4.3e11, and must neither wrap nor stop growing there.
std::int64_t reward(std::int64_t bonus) {
  return bonus + 100;
}

}  // namespace

Rewards::Rewards(FeatureContext& context, Advertising& ads)
    : APP_KEY(context.content.serviceSettings.APP_KEY), ctx_(context), ads_(ads) {}

Rewards::~Rewards() {
  // The ad provider outlives the scene: it must not call into rewards that are gone.
  ads_.setRewardedVideoCallbacks(nullptr);
  ads_.setInterstitialCallbacks(nullptr);
}

void Rewards::muteVideoAds() {
  ads_.muteVideoAdsWhenCallsMuted(true);
}

void Rewards::computeRewardSizes() {
  const std::int64_t followers = truncToInt64(ctx_.store.getFloat(keys::Followers));
  bonusMoneyVid = followers / 200;
  bonusFollowersVid = followers / 500;
}

void Rewards::InitAds() {
  // The consent screen's answer does not reach the ad network: it is always
  // asked for ads without consent.
  ads_.initialize(APP_KEY, AdKinds{.interstitial = true, .rewardedVideo = true}, false);
  ads_.setRewardedVideoCallbacks(this);
  ads_.setInterstitialCallbacks(this);
  ads_.setUserAge(13);
}

void Rewards::requestRewardedVideo(const std::string& type) {
  if (!ads_.isLoadedFor(AdKind::RewardedVideo, type)) {
    ctx_.effects.Notification(10);
    return;
  }
  DonateType = type;
  ads_.showFor(AdKind::RewardedVideo, type);
}

void Rewards::DonateTypeSet(ViewObject& offer) {
  requestRewardedVideo(offer.name);
}

void Rewards::AnothesScriptsShowAD(const std::string& type) {
  bool accepted = false;
  for (const auto t : kRequestableByOthers) accepted = accepted || t == type;
  if (accepted) requestRewardedVideo(type);
}

void Rewards::SkipTime() {
  boostTime = true;
  ads_.showFor(AdKind::Interstitial, "SkipTime");
}

void Rewards::InteractDonate(const std::string& command) {
  Effects& fx = ctx_.effects;
  std::vector<ViewObject*>& parts = refs.DonatePanelOBJSToAnim;
  if (command == "Donate") {
    if (refs.DonatePanel != nullptr) refs.DonatePanel->setActive(true);
    // The parts faded out when the panel last closed; bring them back.
    fx.EnableAnimations(parts, "on");
    setLabel(at(parts, rewardpanel::kMoneyRewardLabel), std::to_string(reward(bonusMoneyVid)));
    setLabel(at(parts, rewardpanel::kFollowersRewardLabel),
             std::to_string(reward(bonusFollowersVid)));
  } else if (command == "ExitDonate") {
    fx.EnableAnimations(parts, "off");
    if (refs.DonatePanel != nullptr) fx.start(Effects::OffObj(*refs.DonatePanel, 0.5F));
  } else {
    return;
  }
  fx.PlaySound(0);
}

void Rewards::onRewardedVideoFinished(double /*amount*/, const std::string& /*name*/) {
  PrefStore& p = ctx_.store;
  if (DonateType == "Money") {
    p.setFloat(keys::Money, p.getFloat(keys::Money) + static_cast<float>(reward(bonusMoneyVid)));
  } else if (DonateType == "Followers") {
    p.setFloat(keys::Followers,
               p.getFloat(keys::Followers) + static_cast<float>(reward(bonusFollowersVid)));
  } else if (DonateType == "ResetTimeJob") {
    p.setFloat(keys::JobDelay, 0);
    p.setInt(keys::ClickJob, 0);
  } else if (DonateType == "X2Money") {
    p.setFloat(keys::X2MoneyBonusJob, 60);
  } else if (DonateType == "StreamDelay") {
    p.setFloat(keys::StreamDelay, 0);
  }
  DonateType.clear();
}

void Rewards::onInterstitialShown() {
  if (boostTime) {
    boostTime = false;
    ctx_.store.setFloat(keys::TimeRecording, 0);
    ctx_.store.setInt(keys::VideoRecording, 2);
    if (hooks.recordingSkipped) hooks.recordingSkipped();
  }
  ctx_.log.info("Interstitial opened");
}

void Rewards::onRewardedVideoLoaded(bool /*precache*/) {
  ctx_.log.info("Video loaded");
}
void Rewards::onRewardedVideoFailedToLoad() {
  ctx_.log.info("Video failed");
}
void Rewards::onRewardedVideoShowFailed() {
  ctx_.log.info("Video show failed");
}
void Rewards::onRewardedVideoShown() {
  ctx_.log.info("Video shown");
}
void Rewards::onRewardedVideoClicked() {
  ctx_.log.info("Video clicked");
}
void Rewards::onRewardedVideoClosed(bool /*finished*/) {
  ctx_.log.info("Video closed");
}
void Rewards::onRewardedVideoExpired() {
  ctx_.log.info("Video expired");
}
void Rewards::onInterstitialLoaded(bool /*precache*/) {
  ctx_.log.info("Interstitial loaded");
}
void Rewards::onInterstitialFailedToLoad() {
  ctx_.log.info("Interstitial failed");
}
void Rewards::onInterstitialShowFailed() {
  ctx_.log.info("Interstitial show failed");
}
void Rewards::onInterstitialClosed() {
  ctx_.log.info("Interstitial closed");
}
void Rewards::onInterstitialClicked() {
  ctx_.log.info("Interstitial clicked");
}
void Rewards::onInterstitialExpired() {
  ctx_.log.info("Interstitial expired");
}

}  // namespace kv
