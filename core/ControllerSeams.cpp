// Calls from start-up and the clocks into subsystems that have no behaviour yet.
// Each one moves to its subsystem's folder when that subsystem is built.
#include "core/Controller.h"

namespace kv {

void Controller::RenewNewspaper(bool /*firstLaunch*/) {}
void Controller::CheckNewspaper() {}
void Controller::ApplySoundSettings() {}
void Controller::ShowStep(int /*step*/) {}
void Controller::RecordingPanel(const std::string& /*type*/) {}
void Controller::RefreshJobArrows() {}
void Controller::RefreshJobCards() {}
void Controller::RefreshJobRevenueLabels() {}
void Controller::RefreshStreamEntryLock() {}
void Controller::RefreshStreamStartLock() {}
void Controller::RefreshSkillRows() {}
void Controller::RefreshNewspaper() {}
void Controller::OpenRecordingPanel() {}
void Controller::ReopenRecording() {}
void Controller::ShowVideoResults() {}
void Controller::BookVideoResults() {}
void Controller::OpenVideoSetup() {}
void Controller::RefreshTopVideos() {}
void Controller::SkipTime() {}
void Controller::PressLibraryEntry(ViewObject& /*entry*/) {}
void Controller::AcceptSelectGame() {}
void Controller::DeclineSelectGame() {}
void Controller::SelectGame(ViewObject& /*entry*/) {}
void Controller::CheckLevelAchievements() {}
void Controller::OpenSettingsPanel() {}
void Controller::CloseSettingsPanel() {}

}  // namespace kv
