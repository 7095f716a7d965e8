// SPDX-License-Identifier: MIT
// StreamController: the component of the live stream on the scene. It runs the
// stream's clocks (the cooldown and the knob every frame, the stream time and
// the scoring step every fixed tick) and is the face the buttons and the press
// areas use; the stream itself, its state and its settlement, is `Stream`.
//
// The component sits on an object that is always shown, so the cooldown also
// counts down while the stream panel is closed.
#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/Types.h"
#include "stream/Stream.h"

namespace kv {

class NicknamesData;

class StreamController final : public Behaviour {
  Stream& stream_;  // the owner of everything named below

 public:
  static constexpr float kStreamLength = Stream::kStreamLength;
  static constexpr float kCooldown = Stream::kCooldown;
  static constexpr float kTrackEnd = Stream::kTrackEnd;
  static constexpr float kScoringInterval = Stream::kScoringInterval;

  StreamController(ViewObject& object, Stream& stream) : Behaviour(object), stream_(stream) {}

  void update(float dt) override { stream_.update(dt); }
  void fixedUpdate() override { stream_.fixedUpdate(); }

  // Button commands: "StartStream" starts a stream or stops the running one;
  // "ToLeft" and "ToRight" set the press flags. Anything else does nothing.
  void Do(const std::string& command) { stream_.Do(command); }
  // Books a finished stream's money and followers and starts the cooldown.
  void UpdateValuesAfterStream() { stream_.UpdateValuesAfterStream(); }
  // Asks for a rewarded video that clears the cooldown.
  void SkipTime() { stream_.SkipTime(); }
  // The scoring step (run by the step timer, never by a button).
  void CheckPositionPolzunok() { stream_.CheckPositionPolzunok(); }
  // Shows a donation of `amount` in the donation popup.
  void NewDonate(float amount) { stream_.NewDonate(amount); }
  // The start/stop button's caption shows the text of `key`, now and after a language change.
  void ShowCaption(const std::string& key) { stream_.ShowCaption(key); }

  Stream& stream() { return stream_; }

  // --- scene references ---
  ViewObject*& Polzunok = stream_.refs.Polzunok;
  ViewObject*& DonatePanel = stream_.refs.DonatePanel;
  ViewObject*& StartOrStopStream = stream_.refs.StartOrStopStream;
  ViewObject*& RightSide = stream_.refs.RightSide;
  ViewObject*& LeftSide = stream_.refs.LeftSide;
  ViewObject*& ExitStream = stream_.refs.ExitStream;

  // --- the stream ---
  float& time = stream_.time;
  float& maxViewers = stream_.maxViewers;
  float& viewersStream = stream_.viewersStream;
  float& viewersStreamToFollow = stream_.viewersStreamToFollow;
  float& FollowersPlus = stream_.FollowersPlus;
  float& Money = stream_.Money;
  float& Likes = stream_.Likes;
  float& Dislikes = stream_.Dislikes;
  float& speed = stream_.speed;
  float& RevenueDonate = stream_.RevenueDonate;
  float& StreamTime = stream_.StreamTime;
  std::vector<ViewObject*>& values = stream_.refs.values;
  std::vector<ViewObject*>& chatPanel = stream_.refs.chatPanel;
  Vec2& direction = stream_.direction;
  bool& StartedStream = stream_.StartedStream;
  bool& RightMove = stream_.RightMove;
  bool& LeftMove = stream_.LeftMove;
  int& xDirection = stream_.xDirection;
  int& ChangedDirectionX = stream_.ChangedDirectionX;
  NicknamesData*& nicknamesData = stream_.nicknamesData;
  std::vector<std::string>& DonateTexts = stream_.DonateTexts;
  std::vector<std::string>& chatTexts = stream_.chatTexts;
};

}  // namespace kv
