// SPDX-License-Identifier: MIT
// GamesReports: what the game reports to the games service and when, the
// achievements for levels and the two leaderboards, and the sign-in that sends
// again what was earned.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/FeatureContext.h"
#include "services/GamesService.h"

namespace kv {

class GamesReports {
 public:
  // The identifiers come from the content's service settings.
  GamesReports(FeatureContext& context, GamesService& service);
  GamesReports(const GamesReports&) = delete;
  GamesReports& operator=(const GamesReports&) = delete;
  GamesReports(GamesReports&&) = delete;
  GamesReports& operator=(GamesReports&&) = delete;

  void signIn();  // in the start step; the answer runs OnSignIn
  void OnSignIn(bool success);
  void GetTheAch(const std::string& id);
  void CheckLVLForAchievement();                // grants the level achievements that are due
  void CheckLeaderBoardScore();                 // reports level and followers when they grew
  void SocialBtns(const std::string& command);  // "Achievements" or "Leaderboard"

  std::vector<std::string> Achievements;  // the service's identifiers, by achievement number
  std::string LeaderBoard;                // settings of the build: the two leaderboards
  std::string followerLeaderboard;

 private:
  // Wraps an answer of the service so that it does nothing once these reports are
  // gone (a restart can drop a scene with answers still on the way).
  template <class F>
  auto whileAlive(F f) {
    return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](auto&&... args) {
      if (alive.lock()) f(std::forward<decltype(args)>(args)...);
    };
  }

  FeatureContext& ctx_;
  GamesService& service_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kv
