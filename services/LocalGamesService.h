// SPDX-License-Identifier: MIT
// LocalGamesService: the desktop's games service. The player at the computer is
// the local player; the service keeps its own records in its own store (on the
// desktop `games.sqlite3` in the data folder, kept as safely as the game's store):
// - every achievement earned, with the date it was first reported;
// - for each leaderboard, the best score and the history of bests, each dated.
// It also opens its two screens (the scene draws them from `screen()`) and
// announces each newly earned achievement (`unlocks()`) for the toast.
//
// Offline, sign-in and every report fail, and nothing is recorded.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "services/GamesService.h"

namespace kv {

class LocalGamesService final : public GamesService {
 public:
  // Today's date as the records show it ("2026-12-23").
  using Today = std::function<std::string()>;
  static std::string systemToday();

  struct Setup {
    std::vector<std::string> achievements;  // the identifiers it knows, by achievement number
    std::vector<std::string> leaderboards;  // the identifiers it knows
    bool offline = false;
    Today today = systemToday;
  };
  LocalGamesService(Log& log, PrefStore& records, Setup setup);

  void signIn(Done done) override;
  void reportProgress(const std::string& achievement, double percent, Done done) override;
  void reportScore(const std::string& leaderboard, std::int64_t score, Done done) override;
  void showAchievementsUI() override { screen_ = Screen::Achievements; }
  void showLeaderboardUI() override { screen_ = Screen::Leaderboards; }
  void poll() override;

  bool signedIn() const { return signedIn_; }
  const std::vector<std::string>& achievements() const { return setup_.achievements; }
  const std::vector<std::string>& leaderboards() const { return setup_.leaderboards; }

  // The date an achievement was earned, if it was.
  std::optional<std::string> earnedOn(const std::string& achievement) const;
  struct Score {
    std::int64_t score = 0;
    std::string date;
  };
  std::optional<Score> best(const std::string& leaderboard) const;
  // Every new best in the order it was reached (the last is the best).
  std::vector<Score> history(const std::string& leaderboard) const;

  enum class Screen { None, Achievements, Leaderboards };
  Screen screen() const { return screen_; }
  void closeScreen() { screen_ = Screen::None; }

  // Every achievement newly earned since the service started, in the order earned
  // (each at most once), so a toast can announce all of them, one after another.
  const std::vector<std::string>& unlocks() const { return unlocks_; }
  // Grows whenever a record changes, so a screen that is open can show it.
  int recordsVersion() const { return version_; }

 private:
  bool knows(const std::vector<std::string>& list, const std::string& id) const;
  bool record(const std::string& achievement);
  void record(const std::string& leaderboard, std::int64_t score);

  Log& log_;
  PrefStore& records_;
  Setup setup_;
  bool signedIn_ = false;
  Screen screen_ = Screen::None;
  std::vector<std::string> unlocks_;
  int version_ = 0;
  std::deque<std::function<void()>> pending_;
};

}  // namespace kv
