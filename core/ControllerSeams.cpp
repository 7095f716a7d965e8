// Calls from start-up and the clocks into subsystems that have no behaviour yet.
// Each one moves to its subsystem's folder when that subsystem is built.
#include "core/Controller.h"

namespace kv {

void Controller::LoadingLanguageTextsToGame() {}
void Controller::StartLanguageStep() {}
void Controller::RefreshShopDisplay() {}
void Controller::RenewNewspaper(bool /*firstLaunch*/) {}
void Controller::CheckNewspaper() {}
void Controller::ApplySoundSettings() {}
void Controller::ShowPendingTutorialStep(int /*step*/) {}
void Controller::CheckLevelAchievements() {}

}  // namespace kv
