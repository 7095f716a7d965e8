// SPDX-License-Identifier: MIT
// The games service: sign-in, achievements and leaderboards.
//
// Every answer (`done`) arrives later, from `poll`, on the game thread, never
// inside the call that asked. A report made while not signed in, or offline,
// answers false.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kv {

class GamesService {
 public:
  using Done = std::function<void(bool success)>;
  virtual ~GamesService() = default;
  // Asks the local user to sign in.
  virtual void signIn(Done done) = 0;
  // Reports the progress of an achievement in percent (100 completes it).
  virtual void reportProgress(const std::string& achievement, double percent, Done done) = 0;
  virtual void reportScore(const std::string& leaderboard, std::int64_t score, Done done) = 0;
  virtual void showAchievementsUI() = 0;
  virtual void showLeaderboardUI() = 0;
  // Delivers the answers that are due.
  virtual void poll() = 0;
};

}  // namespace kv
