// The video steps that reach past the video feature: the navigator's screen
// change when recording starts, and the tutorial steps the production shows.
// Each runs the owners in the order the player sees them.
#include <stdexcept>

#include "controller/AutoPlay.h"
#include "controller/Controller.h"
#include "core/StoreKeys.h"

namespace kv {

void Controller::CreateVideoBTN() {
  if (!production_.readyToRecord()) return;
  production_.takeName();
  ButtonsCall("RecordingPanel");
  production_.startRecording();
  if (prefs().getInt("educationStep") == 29) ShowStep(29);
}

void Controller::RecordingPanel(const std::string& type) {
  production_.RecordingPanel(type);
  if (type == "OnResults" && prefs().getInt("educationStep") == 32) ShowStep(32);
}

void Controller::RecordingTimeUp(ViewObject& label) {
  if (production_.PhaseChange(label)) RecordingPanel("OnResults");
}

void Controller::ReopenRecording() {
  production_.ReopenRecording(settingsPanel.size() > 9 ? settingsPanel[9] : nullptr);
}

void Controller::ShowVideoResults() {
  results_.ShowVideoResults();
  if (prefs().getInt(keys::educationStep) == 33) ShowStep(33);
  results_.finishDisplay();
}

void Controller::BookVideoResults() {
  results_.BookVideoResults();
  PrefStore& p = prefs();
  // Follower achievements, each granted once.
  static constexpr std::pair<float, int> kMilestones[] = {{100000.0F, 6},    {500000.0F, 7},
                                                          {1000000.0F, 8},   {10000000.0F, 10},
                                                          {50000000.0F, 11}, {100000000.0F, 12}};
  for (const auto& [threshold, n] : kMilestones) {
    const std::string key = keys::achievement(n);
    if (p.getFloat(keys::Followers) >= threshold && p.getInt(key) != 1) {
      if (n < static_cast<int>(Achievements.size()))
        GetTheAch(Achievements[static_cast<std::size_t>(n)]);
      p.setInt(key, 1);
      Notification(12);
    }
  }
  AnnounceUnlockedOffers();
}

namespace {

// The "Plus" button of the quality row whose count label is `count`.
ViewObject* plusOfRow(ViewObject* count) {
  ViewObject* box = count != nullptr ? count->parent() : nullptr;
  ViewObject* row = box != nullptr ? box->parent() : nullptr;
  return row != nullptr ? row->childNamed("Plus") : nullptr;
}

}  // namespace

AutoCreateVideo& placeAutoCreateVideo(Scene& scene) {
  Controller* c = nullptr;
  for (const auto& comp : scene.components()) {
    if (auto* found = dynamic_cast<Controller*>(comp.get())) c = found;
  }
  if (c == nullptr || c->selectTypeVideo == nullptr) {
    throw std::logic_error(
        "the automatic video loop needs the main scene's controller and video setup");
  }
  ViewObject& holder = c->object().addChild("AutoCreateVideo");
  AutoCreateVideo::Actions actions{
      [c](const std::string& name) { c->ButtonsCall(name); },
      [c](ViewObject& pressed) { c->BuyBTN(pressed); },
      [c] { c->CreateVideoBTN(); },
  };
  auto& a =
      scene.add<AutoCreateVideo>(holder, c->production(), *c->selectTypeVideo, std::move(actions));
  const SetupPanelRefs& setup = c->production().setup;
  a.PlusCamera = plusOfRow(setup.qualityCounts[0]);
  a.PlusMontage = plusOfRow(setup.qualityCounts[1]);
  a.PlusVoice = plusOfRow(setup.qualityCounts[2]);
  a.PlusQuality = plusOfRow(setup.qualityCounts[3]);
  a.PlusBackground = plusOfRow(setup.qualityCounts[4]);
  a.PlusMusic = plusOfRow(setup.qualityCounts[5]);
  a.PlusHumor = plusOfRow(setup.skillCounts[0]);
  a.NameVideo = setup.nameLabel != nullptr ? setup.nameLabel->parent() : nullptr;
  if (!c->libraryGames.empty() && c->libraryGames[0].iconGame != nullptr) {
    ViewObject* frame = c->libraryGames[0].iconGame->parent();
    a.LibraryFirstGame = frame != nullptr ? frame->parent() : nullptr;
  }
  a.AcceptSelectGame = c->PanelSelectGame.size() > 20 ? c->PanelSelectGame[20] : nullptr;
  return a;
}

}  // namespace kv
