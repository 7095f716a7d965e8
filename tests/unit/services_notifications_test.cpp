// SPDX-License-Identifier: MIT
// The reminder scheduled when the player leaves: one at a time, removed once
// shown, in the applied language, on the desktop service's clock.
#include "services/NotificationManager.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

// Plays departures and returns against the desktop notification service and follows the reminder
// by the id the manager keeps and the status the service gives for it. Time moves only through
// later(), so an hour passes without running frames. What a departure does depends on the last
// reminder: one still scheduled is kept, one delivered is cancelled, and one unknown to the
// service is replaced by a new one.
class Reminder : public MainSceneFixture {
 protected:
  void SetUp() override { store.setInt("FirstLoad", 1); }
  // Searched for at each call, because launch() builds a new scene and a kept reference would
  // point into the old one.
  NotificationManager& manager() {
    for (const auto& c : rt->scene()->components()) {
      if (auto* m = dynamic_cast<NotificationManager*>(c.get())) return *m;
    }
    throw std::logic_error("the main scene has no NotificationManager");
  }
  void leave() {
    // The service learns of the background state before the scene hears of the pause; comeBack()
    // keeps the same order.
    notifications.setBackground(true);
    rt->applicationPause(true);
  }
  void comeBack() {
    notifications.setBackground(false);
    rt->applicationPause(false);
  }
  // Time passing on the desktop's clock (the game need not run frames for it).
  void later(double seconds) { notifications.update(seconds); }
  const std::string& text(std::size_t language) {
    return testContent().pushNotificationsTexts[language];
  }
};

TEST_F(Reminder, LeavingTwiceWithinTheHourSchedulesOne) {
  launch();
  EXPECT_EQ(manager().id, 0);
  leave();
  const int first = manager().id;
  EXPECT_NE(first, 0);
  EXPECT_EQ(notifications.status(first), NotificationStatus::Scheduled);
  later(10);
  comeBack();
  later(1800);
  leave();
  EXPECT_EQ(manager().id, first);
  // 10 + 1800 + 1800 = 3610 s since the first departure but only 1800 s since the second, so a
  // delivery now proves that the second did not restart the hour.
  later(1800);
  EXPECT_EQ(shownReminders.size(), 1U) << "due an hour after the first departure";
  EXPECT_EQ(notifications.status(first), NotificationStatus::Delivered);
}

TEST_F(Reminder, LeavingAfterItWasShownRemovesItAndTheNextDepartureSchedulesAgain) {
  launch();
  leave();
  const int first = manager().id;
  later(3601);
  ASSERT_EQ(notifications.status(first), NotificationStatus::Delivered);
  comeBack();
  leave();
  EXPECT_EQ(notifications.status(first), NotificationStatus::Unknown) << "cancelled";
  EXPECT_EQ(manager().id, first) << "nothing new this time";
  comeBack();
  // The cancelled reminder is now unknown to the service, so this third departure schedules a new
  // one.
  leave();
  EXPECT_NE(manager().id, first);
  EXPECT_EQ(notifications.status(manager().id), NotificationStatus::Scheduled);
}

TEST_F(Reminder, TheTextFollowsTheAppliedLanguageWithinTheTable) {
  struct Case {
    std::optional<int> stored;
    std::size_t shown;
  };
  // The unset case comes first because the store keeps its value from round to round. 7 and -3 lie
  // outside the table and fall back to text 0.
  for (const Case& k : {Case{std::nullopt, 0}, Case{1, 1}, Case{7, 0}, Case{-3, 0}}) {
    if (k.stored) store.setInt("SelectedLanguage", *k.stored);
    shownReminders.clear();
    launch();
    leave();
    later(NotificationManager::kDelaySeconds + 1);
    ASSERT_EQ(shownReminders.size(), 1U);
    EXPECT_EQ(shownReminders[0], text(k.shown)) << (k.stored ? *k.stored : -1);
    comeBack();
  }
}

TEST_F(Reminder, OneDueWhileThePlayerIsBackIsDropped) {
  launch();
  leave();
  const int first = manager().id;
  comeBack();
  later(3601);
  EXPECT_TRUE(shownReminders.empty());
  EXPECT_EQ(notifications.status(first), NotificationStatus::Unknown);
  leave();
  EXPECT_NE(manager().id, first) << "so the next departure schedules a new one";
}

TEST(DesktopReminders, WithoutANotificationDaemonTheStatusRuleHoldsAndItIsLoggedOnce) {
  Log log;
  DesktopNotifications service(log, [](const std::string&, const std::string&) { return false; });
  service.registerChannel({"channel_id", "Default Channel", "Generic notifications",
                           NotificationImportance::High, true, false, false, false});
  service.setBackground(true);
  const int a = service.schedule({"Kelvane", "one", 5}, "channel_id");
  const int b = service.schedule({"Kelvane", "two", 6}, "channel_id");
  // Passes both due times, 5 and 6, in one step. Showing fails twice, yet both count as delivered
  // and the log tells of it once.
  service.update(10);
  EXPECT_EQ(service.status(a), NotificationStatus::Delivered);
  EXPECT_EQ(service.status(b), NotificationStatus::Delivered);
  int told = 0;
  for (const auto& line : log.all())
    told += line.text.find("no desktop notification service") != std::string::npos;
  EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace kv::test
