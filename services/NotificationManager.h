// NotificationManager: schedules one reminder an hour after the player leaves
// the game, in the player's language, and removes one that has been shown.
#pragma once

#include "platform/Scene.h"
#include "services/LocalNotifications.h"

namespace kv {

class Controller;

class NotificationManager final : public Behaviour {
 public:
  static constexpr const char* kChannel = "channel_id";
  static constexpr double kDelaySeconds = 3600;

  NotificationManager(ViewObject& object, Controller& controller, LocalNotifications& service)
      : Behaviour(object), controller(&controller), service_(service) {}

  void start() override;
  void applicationPause(bool paused) override;

  int id = 0;  // the last reminder handed to the service in this run
  Controller* controller;

 private:
  std::string reminderText() const;

  LocalNotifications& service_;
};

}  // namespace kv
