// SPDX-License-Identifier: MIT
// The local-notification service: channels, and reminders handed over to be
// shown at a time of the device's clock.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace kv {

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool vibration = false;
  bool lights = false;
  bool badge = false;
  bool bypassDoNotDisturb = false;
};

struct Reminder {
  std::string title;
  std::string text;
  double fireTime = 0;  // seconds on the service's clock (`now()`)
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  virtual NotificationStatus status(int id) const = 0;
  // Hands over a reminder for a channel; returns its identifier (never 0).
  virtual int schedule(const Reminder& reminder, const std::string& channel) = 0;
  virtual void cancel(int id) = 0;
  // The device's clock in seconds (the time reminders are scheduled against).
  virtual double now() const = 0;
};

// What shows a due reminder on the desktop; false when it could not be shown.
using ShowReminder = std::function<bool(const std::string& title, const std::string& text)>;

// The desktop's service: reminders wait on the clock that `update` advances and
// are shown through `show` when due while the game is in the background. One
// that falls due while the player is in the game is dropped (the status turns
// unknown), as a reminder to come back would only be in the way.
class DesktopNotifications final : public LocalNotifications {
 public:
  DesktopNotifications(Log& log, ShowReminder show);

  void registerChannel(const NotificationChannel& channel) override;
  NotificationStatus status(int id) const override;
  int schedule(const Reminder& reminder, const std::string& channel) override;
  void cancel(int id) override;
  double now() const override { return clock_; }

  void update(double seconds);
  void setBackground(bool inBackground) { background_ = inBackground; }

 private:
  struct Entry {
    int id = 0;
    Reminder reminder;
    NotificationStatus status = NotificationStatus::Scheduled;
  };
  Entry* find(int id);
  const Entry* find(int id) const;

  Log& log_;
  ShowReminder show_;
  std::vector<NotificationChannel> channels_;
  std::vector<Entry> entries_;
  double clock_ = 0;
  int lastId_ = 0;
  bool background_ = false;
  bool toldUnshown_ = false;
};

}  // namespace kv
