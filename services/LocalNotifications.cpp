// SPDX-License-Identifier: MIT
#include "services/LocalNotifications.h"

#include <algorithm>

namespace kv {

// Holds reminders in a list and marks them delivered as a clock, advanced only by update, passes
// their fire times. The identifier from schedule is what status and cancel look up later. A due
// reminder reaches the show callback only in the background; otherwise its entry is erased. A
// delivered entry stays listed until cancel removes it, so its status can still be read.
DesktopNotifications::DesktopNotifications(Log& log, ShowReminder show)
    : log_(log), show_(std::move(show)) {}

// The id is the key: registering it again overwrites the stored channel, so no id is listed twice.
void DesktopNotifications::registerChannel(const NotificationChannel& channel) {
  const auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
  const auto it = std::find_if(channels_.begin(), channels_.end(), same);
  if (it != channels_.end()) {
    *it = channel;
  } else {
    channels_.push_back(channel);
  }
}

DesktopNotifications::Entry* DesktopNotifications::find(int id) {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  // This points into the vector, so use it before entries_ grows or shrinks.
  return it == entries_.end() ? nullptr : &*it;
}

const DesktopNotifications::Entry* DesktopNotifications::find(int id) const {
  const auto it =
      std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  return it == entries_.end() ? nullptr : &*it;
}

NotificationStatus DesktopNotifications::status(int id) const {
  const Entry* e = find(id);
  return e == nullptr ? NotificationStatus::Unknown : e->status;
}

int DesktopNotifications::schedule(const Reminder& reminder, const std::string& channel) {
  const bool known = std::any_of(channels_.begin(), channels_.end(),
                                 [&](const NotificationChannel& c) { return c.id == channel; });
  if (!known)
    log_.error("notifications: no channel \"" + channel +
               "\" is registered; the reminder uses the defaults");
  // The counter rises before use, so the first identifier is 1 and a caller's initial 0 reads as
  // Unknown.
  entries_.push_back({++lastId_, reminder, NotificationStatus::Scheduled});
  return lastId_;
}

void DesktopNotifications::cancel(int id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void DesktopNotifications::update(double seconds) {
  clock_ += seconds;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A fire time equal to the clock is already due: one set for 3610 fires once the clock reaches
    // 3610.
    if (it->status != NotificationStatus::Scheduled || it->reminder.fireTime > clock_) {
      ++it;
      continue;
    }
    if (!background_) {
      // erase returns the following entry, so the iterator must not be advanced again.
      it = entries_.erase(it);
      continue;
    }
    // Shown or not, it counts as delivered: without a notification daemon the
    // reminder simply has nowhere to appear, and the game's rule stays the same.
    it->status = NotificationStatus::Delivered;
    const bool shown = show_ && show_(it->reminder.title, it->reminder.text);
    if (shown) {
      log_.info("notifications: reminder shown");
    } else if (!toldUnshown_) {
      toldUnshown_ = true;
      log_.info("notifications: no desktop notification service answers; reminders are not shown");
    }
    ++it;
  }
}

}  // namespace kv
