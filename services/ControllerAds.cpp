// Rewarded videos and the interstitial that skips a recording: what the game
// asks of the ad provider and what it does with the provider's events.
#include <array>
#include <cstdint>
#include <string_view>

#include "controller/Controller.h"
#include "services/Advertising.h"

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

// A reward: the bonus fixed at start plus 100, added in 64 bits. The bonus is capped at
// the int limit once followers pass about 4.3e11, and adding 100 in an int there wrapped
// to a negative reward that took the money away.
std::int64_t reward(int bonus) {
  return static_cast<std::int64_t>(bonus) + 100;
}

}  // namespace

void Controller::InitAds() {
  // The consent screen's answer does not reach the ad network: it is always
  // asked for ads without consent.
  ads_.initialize(APP_KEY, AdKinds{.interstitial = true, .rewardedVideo = true}, false);
  ads_.setRewardedVideoCallbacks(this);
  ads_.setInterstitialCallbacks(this);
  ads_.setUserAge(13);
}

void Controller::DonateTypeSet(ViewObject& offer) {
  if (!ads_.isLoaded(AdKind::RewardedVideo)) {
    Notification(10);
    return;
  }
  DonateType = offer.name;
  ads_.show(AdKind::RewardedVideo);
}

void Controller::AnothesScriptsShowAD(const std::string& type) {
  bool accepted = false;
  for (const auto t : kRequestableByOthers) accepted = accepted || t == type;
  if (!accepted) return;
  if (!ads_.isLoaded(AdKind::RewardedVideo)) {
    Notification(10);
    return;
  }
  DonateType = type;
  ads_.show(AdKind::RewardedVideo);
}

void Controller::SkipTime() {
  boostTime = true;
  ads_.show(AdKind::Interstitial);
}

void Controller::InteractDonate(const std::string& command) {
  if (command == "Donate") {
    if (DonatePanel != nullptr) DonatePanel->setActive(true);
    // The parts faded out when the panel last closed; bring them back.
    EnableAnimations(DonatePanelOBJSToAnim, "on");
    setLabel(at(DonatePanelOBJSToAnim, kMoneyRewardLabel), std::to_string(reward(bonusMoneyVid)));
    setLabel(at(DonatePanelOBJSToAnim, kFollowersRewardLabel),
             std::to_string(reward(bonusFollowersVid)));
  } else if (command == "ExitDonate") {
    EnableAnimations(DonatePanelOBJSToAnim, "off");
    if (DonatePanel != nullptr) rt_.start(OffObj(*DonatePanel, 0.5F));
  } else {
    return;
  }
  PlaySound(0);
}

void Controller::onRewardedVideoFinished(double /*amount*/, const std::string& /*name*/) {
  PrefStore& p = prefs();
  if (DonateType == "Money") {
    p.setFloat("Money", p.getFloat("Money") + static_cast<float>(reward(bonusMoneyVid)));
  } else if (DonateType == "Followers") {
    p.setFloat("Followers",
               p.getFloat("Followers") + static_cast<float>(reward(bonusFollowersVid)));
  } else if (DonateType == "ResetTimeJob") {
    p.setFloat("JobDelay", 0);
    p.setInt("ClickJob", 0);
  } else if (DonateType == "X2Money") {
    p.setFloat("X2MoneyBonusJob", 60);
  } else if (DonateType == "StreamDelay") {
    p.setFloat("StreamDelay", 0);
  }
  DonateType.clear();
}

void Controller::onInterstitialShown() {
  if (boostTime) {
    boostTime = false;
    prefs().setFloat("TimeRecording", 0);
    prefs().setInt("VideoRecording", 2);
    if (ViewObject* skip = at(recordingPanel, 6)) skip->setActive(false);
  }
  rt_.log().info("Interstitial opened");
}

void Controller::onRewardedVideoLoaded(bool /*precache*/) {
  rt_.log().info("Video loaded");
}
void Controller::onRewardedVideoFailedToLoad() {
  rt_.log().info("Video failed");
}
void Controller::onRewardedVideoShowFailed() {
  rt_.log().info("Video show failed");
}
void Controller::onRewardedVideoShown() {
  rt_.log().info("Video shown");
}
void Controller::onRewardedVideoClicked() {
  rt_.log().info("Video clicked");
}
void Controller::onRewardedVideoClosed(bool /*finished*/) {
  rt_.log().info("Video closed");
}
void Controller::onRewardedVideoExpired() {
  rt_.log().info("Video expired");
}
void Controller::onInterstitialLoaded(bool /*precache*/) {
  rt_.log().info("Interstitial loaded");
}
void Controller::onInterstitialFailedToLoad() {
  rt_.log().info("Interstitial failed");
}
void Controller::onInterstitialShowFailed() {
  rt_.log().info("Interstitial show failed");
}
void Controller::onInterstitialClosed() {
  rt_.log().info("Interstitial closed");
}
void Controller::onInterstitialClicked() {
  rt_.log().info("Interstitial clicked");
}
void Controller::onInterstitialExpired() {
  rt_.log().info("Interstitial expired");
}

}  // namespace kv
