// SPDX-License-Identifier: MIT
#include "services/NotificationManager.h"

#include "core/StoreKeys.h"

namespace kv {

void NotificationManager::start() {
  service_.registerChannel({.id = kChannel,
                            .name = "Default Channel",
                            .description = "Generic notifications",
                            .importance = NotificationImportance::High,
                            .vibration = true,
                            .lights = false,
                            .badge = false,
                            .bypassDoNotDisturb = false});
}

std::string NotificationManager::reminderText() const {
  const auto& texts = texts_.pushNotificationsTexts;
  if (texts.empty()) return {};
  // A stored index can be anything (an old build, a hand-edited file): one
  // outside the table falls back to the first language rather than reading past it.
  const int selected = store_.getInt(keys::SelectedLanguage);
  const bool inTable = selected >= 0 && static_cast<std::size_t>(selected) < texts.size();
  return texts[inTable ? static_cast<std::size_t>(selected) : 0].textToNotification;
}

void NotificationManager::applicationPause(bool paused) {
  if (!paused) return;
  switch (service_.status(id)) {
    case NotificationStatus::Unknown:
      id = service_.schedule(
          {.title = "Kelvane", .text = reminderText(), .fireTime = service_.now() + kDelaySeconds},
          kChannel);
      break;
    case NotificationStatus::Delivered:
      service_.cancel(id);
      break;
    default:
      break;
  }
}

}  // namespace kv
