// Achievements and leaderboards: what the game reports to the games service and when.
// The marks in the store ("ach" + n, LVLONSAVE, FollowersOnSave) are set before
// the service answers, so a failed report waits for the next sign-in (achievements)
// or for the value to grow again (scores).
#include <cstdint>

#include "controller/Controller.h"
#include "platform/Saturate.h"
#include "services/GamesService.h"

namespace kv {

void Controller::GetTheAch(const std::string& id) {
  games_.reportProgress(id, 100, whileAlive([this, id](bool success) {
                          if (success) rt_.log().info("Ach granted: " + id);
                        }));
}

void Controller::CheckLVLForAchievement() {
  PrefStore& p = prefs();
  for (int n = 1; n <= 5; ++n) {
    const std::string key = "ach" + std::to_string(n);
    if (p.getInt("LVL") < 10 * n || p.getInt(key) == 1) continue;
    p.setInt(key, 1);
    if (static_cast<std::size_t>(n) < Achievements.size())
      GetTheAch(Achievements[static_cast<std::size_t>(n)]);
  }
}

void Controller::CheckLeaderBoardScore() {
  PrefStore& p = prefs();
  auto logSuccess = whileAlive([this](bool success) {
    if (success) rt_.log().info("success");
  });
  const int level = p.getInt("LVL");
  if (level > p.getInt("LVLONSAVE")) {
    p.setInt("LVLONSAVE", level);
    games_.reportScore(LeaderBoard, level, logSuccess);
  }
  const float followers = p.getFloat("Followers");
  if (followers > p.getFloat("FollowersOnSave")) {
    p.setFloat("FollowersOnSave", followers);
    games_.reportScore(followerLeaderboard, truncToInt64(followers), logSuccess);
  }
}

void Controller::SocialBtns(const std::string& command) {
  if (command == "Achievements") {
    games_.showAchievementsUI();
  } else if (command == "Leaderboard") {
    games_.showLeaderboardUI();
  } else {
    return;
  }
  CheckLeaderBoardScore();
}

}  // namespace kv
