// SPDX-License-Identifier: MIT
// The game's shared feedback: the popup message by id, the named fade clips, the
// screen-change overlay, the three sounds and the delayed actions. Every feature
// that refuses or confirms something reaches the player through this one object,
// which the controller owns and hands to each feature at set-up.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Runtime.h"
#include "platform/TimedTask.h"
#include "platform/ViewObject.h"

namespace kv {

class Effects {
 public:
  explicit Effects(Runtime& runtime) : rt_(runtime) {}

  // Screen references, set by the scene builders.
  std::array<ViewObject*, 3> sources{};  // 0 click, 1 alert, 2 purchase
  ViewObject* NotificationPanel = nullptr;
  ViewObject* NotificationText = nullptr;
  ViewObject* Zastavka = nullptr;          // the screen-change overlay
  std::vector<std::string> Notifications;  // popup texts by id, filled by the language pass
  // Gives the popup the room its new message takes, set by the popup's builder;
  // runs as soon as a message is put in, before the popup is drawn with it.
  std::function<void()> PopupTextChanged;

  void Notification(int id);
  // How long a popup's text stays up: long enough to read it at a slow pace
  // (a second to look, then 12 letters a second), never less than 3.4 s.
  static float readingSeconds(std::string_view message);
  static constexpr float kShortestPopup = 3.4F;
  static constexpr float kPopupLead = 1.0F;
  static constexpr float kLettersPerSecond = 12.0F;
  // A popup is on screen (or on its way up or down).
  bool PopupUp() const;
  // The same, or one asked for that has not started to move yet.
  bool PopupComing() const;
  void PlaySound(int source);
  void EnableAnimations(const std::vector<ViewObject*>& objects, const std::string& type);
  void ZastavkaFade(const std::string& type);
  void OffBackground();

  // Delayed actions: they act on the target in whatever state it has when they
  // run, so a hidden or reopened object gets the action all the same.
  static TimedTask OffObj(ViewObject& target, float delay);
  static TimedTask Animation(ViewObject& target, float delay, const std::string& anim);
  static TimedTask EnableComponentAnimation(ViewObject& target, float delay);
  static TimedTask InteratciableBTN(ViewObject& target, float delay);

  // Starts a delayed action on the game clock.
  void start(TimedTask task) { rt_.start(std::move(task)); }

 private:
  Runtime& rt_;
  int popupsShown_ = 0;  // counts popups, so that a replaced one's fades lapse
};

}  // namespace kv
