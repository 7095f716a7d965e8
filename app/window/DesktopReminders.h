// SPDX-License-Identifier: MIT
// Reminders shown through the desktop's notification service (libnotify).
#pragma once

#include <string>

#include "platform/Log.h"

namespace kv::window {

class DesktopReminders {
 public:
  explicit DesktopReminders(Log& log);
  ~DesktopReminders();
  DesktopReminders(const DesktopReminders&) = delete;
  DesktopReminders& operator=(const DesktopReminders&) = delete;
  DesktopReminders(DesktopReminders&&) = delete;
  DesktopReminders& operator=(DesktopReminders&&) = delete;

  // Shows one notification; false when no notification service took it.
  bool show(const std::string& title, const std::string& text);

 private:
  Log& log_;
  bool ready_ = false;
};

}  // namespace kv::window
