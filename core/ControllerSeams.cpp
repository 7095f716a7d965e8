// Calls from start-up and the clocks into subsystems that have no behaviour yet.
// Each one moves to its subsystem's folder when that subsystem is built.
#include "core/Controller.h"

namespace kv {

void Controller::InteractDonate(const std::string& /*command*/) {}
void Controller::SkipTime() {}
// No rewarded ad can be shown yet: the player is told so and nothing changes.
void Controller::AnothesScriptsShowAD(const std::string& /*type*/) { Notification(10); }
void Controller::CheckLevelAchievements() {}
void Controller::CheckLeaderBoardScore() {}

}  // namespace kv
