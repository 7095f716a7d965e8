// SPDX-License-Identifier: MIT
#include "app/window/DesktopReminders.h"

#include <libnotify/notify.h>

#include <memory>

namespace kv::window {

namespace {

// notify_notification_new gives the caller a reference, which this releases on each way out of
// show().
struct Unref {
  void operator()(NotifyNotification* n) const { g_object_unref(G_OBJECT(n)); }
};
struct FreeError {
  void operator()(GError* e) const { g_error_free(e); }
};

}  // namespace

// ready_ records whether libnotify started. It decides both whether show() tries at all and
// whether the destructor has something to shut down.
DesktopReminders::DesktopReminders(Log& log) : log_(log), ready_(notify_init("Kelvane") != 0) {}

DesktopReminders::~DesktopReminders() {
  if (ready_) notify_uninit();
}

bool DesktopReminders::show(const std::string& title, const std::string& text) {
  if (!ready_) return false;
  const std::unique_ptr<NotifyNotification, Unref> n(
      notify_notification_new(title.c_str(), text.c_str(), nullptr));
  if (!n) return false;
  notify_notification_set_urgency(n.get(), NOTIFY_URGENCY_NORMAL);
  notify_notification_set_app_name(n.get(), "Kelvane");
  GError* raw = nullptr;
  const bool shown = notify_notification_show(n.get(), &raw) != 0;
  // Takes ownership straight after the call, so an error is freed on both outcomes. While raw is
  // still null, the deleter is not run.
  const std::unique_ptr<GError, FreeError> error(raw);
  if (!shown && error)
    log_.info(std::string("notifications: the desktop service said: ") + error->message);
  return shown;
}

}  // namespace kv::window
