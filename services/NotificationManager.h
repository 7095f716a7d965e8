// SPDX-License-Identifier: MIT
// NotificationManager: schedules one reminder an hour after the player leaves
// the game, in the player's language, and removes one that has been shown.
#pragma once

#include <string>
#include <vector>

#include "core/GameContent.h"
#include "platform/PrefStore.h"
#include "platform/Scene.h"
#include "services/LocalNotifications.h"

namespace kv {

struct PushNotificationsText {
  std::string textToNotification;
};

// The reminder texts by language index (the order of the language table),
// copied from the content; they do not come from the text table.
struct ReminderTexts {
  explicit ReminderTexts(const GameContent& content) {
    for (const auto& text : content.pushNotificationsTexts)
      pushNotificationsTexts.push_back({text});
  }
  std::vector<PushNotificationsText> pushNotificationsTexts;
};

class NotificationManager final : public Behaviour {
 public:
  static constexpr const char* kChannel = "channel_id";
  static constexpr double kDelaySeconds = 3600;

  NotificationManager(ViewObject& object, const ReminderTexts& texts, const PrefStore& store,
                      LocalNotifications& service)
      : Behaviour(object), texts_(texts), store_(store), service_(service) {}

  void start() override;
  void applicationPause(bool paused) override;

  int id = 0;  // the last reminder handed to the service in this run

 private:
  std::string reminderText() const;

  const ReminderTexts& texts_;
  const PrefStore& store_;
  LocalNotifications& service_;
};

}  // namespace kv
