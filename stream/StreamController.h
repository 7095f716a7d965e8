// StreamController: the live stream and its slider mini-game.
//
// A stream runs 180 s. Every two seconds of fixed ticks the scoring step looks
// at how far the knob (`Polzunok`) is from the centre of its track and lets the
// audience react: viewers come or go, followers, likes and dislikes add up,
// donations and chat lines arrive. When the time is up the stream-time bar
// settles it (money and followers booked once) and the start button is locked
// for a 300 s cooldown, stored in `StreamDelay` so that it survives a restart.
//
// The component sits on an object that is always shown, so the cooldown also
// counts down while the stream panel is closed.
#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/Types.h"

namespace kv {

class Controller;
class NicknamesData;

class StreamController final : public Behaviour {
 public:
  static constexpr float kStreamLength = 180;   // seconds of a stream
  static constexpr float kCooldown = 300;       // seconds before the next stream may start
  static constexpr float kTrackEnd = 120;       // the knob's track runs from -120 to +120
  static constexpr float kScoringInterval = 2;  // seconds between scoring steps

  explicit StreamController(ViewObject& object) : Behaviour(object) {}

  void update(float dt) override;  // the cooldown, and the knob while a stream runs
  void fixedUpdate() override;     // the stream time and the scoring step timer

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

  // --- scene references ---
  ViewObject* Polzunok = nullptr;     // the slider knob; its local x is the measure of the game
  ViewObject* DonatePanel = nullptr;  // child 1: the banner (default clip), its child 0 the label
  ViewObject* StartOrStopStream = nullptr;  // child 0 the caption, child 2 the lock overlay
  ViewObject* RightSide = nullptr;          // the press areas, shown only while a stream runs
  ViewObject* LeftSide = nullptr;
  ViewObject* ExitStream = nullptr;  // leaves the stream panel; hidden while a stream runs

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
  float StreamTime = 0;     // seconds left; goes negative while a stream runs over
  std::vector<ViewObject*>
      values;  // counters: 0 viewers, 1 followers, 2 money, 3 likes, 4 dislikes
  std::vector<ViewObject*> chatPanel;  // chat lines (default clip; label in child 0), at least 3
  Vec2 direction{0, 0};                // drift of the knob, always (xDirection, 0)
  // A fresh scene has no stream running, so the first press starts one.
  bool StartedStream = false;
  bool RightMove = false;  // a press area is held
  bool LeftMove = false;
  int xDirection = 0;         // drift speed: -2 to 1
  int ChangedDirectionX = 0;  // speed while a press area is held
  NicknamesData* nicknamesData = nullptr;
  std::vector<std::string> DonateTexts;  // donation messages, from "DONATETEXT" + index
  std::vector<std::string> chatTexts;    // chat messages, from "CHATTEXTS" + index
  Controller* controller = nullptr;

 private:
  void startStream();
  void stopStream();
  void moveKnob(float dt);
  void showCounters();
  void postChatLine(std::size_t line);
  const std::string& pickNick();
};

}  // namespace kv
