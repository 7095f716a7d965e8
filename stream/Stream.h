// SPDX-License-Identifier: MIT
// Stream: the live stream and its slider mini-game, with its settlement.
//
// A stream runs 180 s. Every two seconds of fixed ticks the scoring step looks
// at how far the knob (`Polzunok`) is from the centre of its track and lets the
// audience react: viewers come or go, followers, likes and dislikes add up,
// donations and chat lines arrive. When the time is up the stream-time bar asks
// for the end-of-stream check, which settles the stream (money and followers
// booked once); the start button is then locked for a 300 s cooldown, stored in
// `StreamDelay` so that it survives a restart, until the lock bar releases it.
//
// The controller owns the one Stream; the `StreamController` component on the
// scene runs its clocks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/FeatureContext.h"
#include "platform/Types.h"
#include "stream/StreamRefs.h"

namespace kv {

class LanguagesManager;
class NicknamesData;

// What the stream asks of the features above it.
struct StreamHooks {
  // A rewarded video that clears the cooldown when watched to the end.
  std::function<void()> offerCooldownSkip;
  // `label` keeps showing the text of `key` after a language change.
  std::function<void(ViewObject& label, const std::string& key)> keepTranslated;
};

class Stream {
 public:
  static constexpr float kStreamLength = 180;   // seconds of a stream
  static constexpr float kCooldown = 300;       // seconds before the next stream may start
  static constexpr float kTrackEnd = 120;       // the knob's track runs from -120 to +120
  static constexpr float kScoringInterval = 2;  // seconds between scoring steps
  // The popup that says a live stream is left only by ending it.
  static constexpr int kLiveNotification = 22;

  Stream(const FeatureContext& context, LanguagesManager& texts, StreamHooks hooks);

  // --- clocks, run by the `StreamController` component ---
  void update(float dt);  // the cooldown, and the knob while a stream runs
  void fixedUpdate();     // the stream time and the scoring step timer

  // Button commands: "StartStream" starts a stream or stops the running one;
  // "ToLeft" and "ToRight" set the press flags. Anything else does nothing.
  void Do(const std::string& command);
  // Books a finished stream's money and followers and starts the cooldown.
  void UpdateValuesAfterStream();
  // Asks for a rewarded video that clears the cooldown.
  void SkipTime();
  // The scoring step (run by the step timer, never by a button).
  void CheckPositionPolzunok();
  // Shows a donation of `amount` in the donation popup.
  void NewDonate(float amount);
  // The start/stop button's caption shows the text of `key`, now and after a language change.
  void ShowCaption(const std::string& key);

  // --- the checks the bars run every frame once a timer is out ---
  // The stream's time is up: a stream that has won more than one follower and
  // is not settled yet ends and is settled; one that has won less runs on.
  void CheckStreamEnd();
  // The cooldown is over and the lock still shows (the lock bar fills once more, then releases).
  bool StartLockShown() const;
  // Hides the lock, makes the button usable and offers a new stream.
  void ReleaseStartLock();

  // --- the stream panel ---
  // On opening: the lock and the button as the cooldown has them now.
  void RefreshStartLock();
  // On opening with no stream running: the counters at zero, the chat and the
  // donation banner empty, no summary of the last stream.
  void ClearPanel();

  StreamRefs refs;

  // --- the stream ---
  float time = 0;                   // seconds since the last scoring step
  float maxViewers = 0;             // audience scale: followers / 10 at the start
  float viewersStream = 0;          // viewers watching now
  float viewersStreamToFollow = 0;  // the last viewer gain; base of donation amounts
  float FollowersPlus = 0;
  float Money = 0;  // donations of this stream
  float Likes = 0;
  float Dislikes = 0;
  float speed = 12;         // scale of all knob motion
  float RevenueDonate = 0;  // the last donation
  int donations = 0;        // donations of this stream, for its summary
  float StreamTime = 0;     // seconds left; goes negative while a stream runs over
  Vec2 direction{0, 0};     // drift of the knob, always (xDirection, 0)
  // A fresh scene has no stream running, so the first press starts one.
  bool StartedStream = false;
  bool RightMove = false;  // a press area is held
  bool LeftMove = false;
  int xDirection = 0;         // drift speed: -2 to 1
  int ChangedDirectionX = 0;  // speed while a press area is held
  NicknamesData* nicknamesData = nullptr;
  std::vector<std::string> DonateTexts;  // donation messages, from "DONATETEXT" + index
  std::vector<std::string> chatTexts;    // chat messages, from "CHATTEXTS" + index

  // --- what the rest of the game reads of the stream ---
  bool panelOpen = false;          // the stream panel is open (the library returns there)
  int selectedGameToStream = 100;  // the stream's game; 100 = none
  int index2 = 0;                  // the stream type (only written)

 private:
  void startStream();
  void stopStream();
  void moveKnob(float dt);
  void showCounters();
  void showSummary();
  void showCooldownLeft();
  void postChatLine(std::size_t line);
  const std::string& pickNick();

  FeatureContext context_;
  LanguagesManager& texts_;
  StreamHooks hooks_;
};

}  // namespace kv
