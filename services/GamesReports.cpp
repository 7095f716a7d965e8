// SPDX-License-Identifier: MIT
// Achievements and leaderboards. The marks in the store ("ach" + n, LVLONSAVE,
// FollowersOnSave) are set before the service answers, so a failed report waits
// for the next sign-in (achievements) or for the value to grow again (scores).
#include "services/GamesReports.h"

#include <cstdint>

#include "core/StoreKeys.h"
#include "platform/Saturate.h"

namespace kv {

GamesReports::GamesReports(FeatureContext& context, GamesService& service)
    : Achievements(context.content.achievements),
      LeaderBoard(context.content.serviceSettings.LeaderBoard),
      followerLeaderboard(context.content.serviceSettings.followerLeaderboard),
      ctx_(context),
      service_(service) {}

void GamesReports::signIn() {
  service_.signIn(whileAlive([this](bool success) { OnSignIn(success); }));
}

void GamesReports::OnSignIn(bool success) {
  if (!success) return;
  CheckLVLForAchievement();
  // Every sign-in sends again what was earned, so a report that failed offline gets through.
  for (std::size_t i = 0; i < Achievements.size(); ++i) {
    if (ctx_.store.getInt(keys::achievement(static_cast<int>(i))) == 1) GetTheAch(Achievements[i]);
  }
}

void GamesReports::GetTheAch(const std::string& id) {
  service_.reportProgress(id, 100, whileAlive([this, id](bool success) {
                            if (success) ctx_.log.info("Ach granted: " + id);
                          }));
}

void GamesReports::CheckLVLForAchievement() {
  PrefStore& p = ctx_.store;
  for (int n = 1; n <= 5; ++n) {
    const std::string key = keys::achievement(n);
    if (p.getInt(keys::LVL) < 10 * n || p.getInt(key) == 1) continue;
    p.setInt(key, 1);
    if (static_cast<std::size_t>(n) < Achievements.size())
      GetTheAch(Achievements[static_cast<std::size_t>(n)]);
  }
}

void GamesReports::CheckLeaderBoardScore() {
  PrefStore& p = ctx_.store;
  auto logSuccess = whileAlive([this](bool success) {
    if (success) ctx_.log.info("success");
  });
  const int level = p.getInt(keys::LVL);
  if (level > p.getInt(keys::LVLONSAVE)) {
    p.setInt(keys::LVLONSAVE, level);
    service_.reportScore(LeaderBoard, level, logSuccess);
  }
  const float followers = p.getFloat(keys::Followers);
  if (followers > p.getFloat(keys::FollowersOnSave)) {
    p.setFloat(keys::FollowersOnSave, followers);
    service_.reportScore(followerLeaderboard, truncToInt64(followers), logSuccess);
  }
}

void GamesReports::SocialBtns(const std::string& command) {
  if (command == "Achievements") {
    service_.showAchievementsUI();
  } else if (command == "Leaderboard") {
    service_.showLeaderboardUI();
  } else {
    return;
  }
  CheckLeaderBoardScore();
}

}  // namespace kv
