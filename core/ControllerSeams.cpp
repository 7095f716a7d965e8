// Calls from start-up and the clocks into subsystems that have no behaviour yet.
// Each one moves to its subsystem's folder when that subsystem is built.
#include "core/Controller.h"

namespace kv {

void Controller::RenewNewspaper(bool /*firstLaunch*/) {}
void Controller::CheckNewspaper() {}
void Controller::ApplySoundSettings() {}
void Controller::ShowStep(int /*step*/) {}
void Controller::RefreshJobArrows() {}
void Controller::RefreshJobCards() {}
void Controller::RefreshJobRevenueLabels() {}
void Controller::RefreshNewspaper() {}
void Controller::SkipTime() {}
void Controller::AnothesScriptsShowAD(const std::string& /*type*/) {}
void Controller::CheckLevelAchievements() {}
void Controller::CheckLeaderBoardScore() {}
void Controller::OpenSettingsPanel() {}
void Controller::CloseSettingsPanel() {}

}  // namespace kv
