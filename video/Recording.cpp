// Starting production of a video and the two looks of the recording panel. The
// countdown itself runs in the frame loop and the phase changes on the time-left
// label (core/Denomination.cpp).
#include "controller/Controller.h"
#include "core/VideoInProduction.h"
#include "localization/LanguagesManager.h"
#include "services/Advertising.h"
#include "video/VideoCommon.h"

namespace kv {

using namespace video;

// Starts a video from the setup panel and dresses the recording panel for the work and for its
// end. A press of the create button has to pass four checks first, so a refused press saves none
// of the setup. After them the setup goes to the store, with the phase under VideoRecording and
// the time left under TimeRecording. RecordingPanel switches between the two looks, and
// ReopenRecording rebuilds the panel from selectedGame and those two stored values.
void Controller::CreateVideoBTN() {
  ViewObject* nameLabel = group(*this, 4, 0);
  const std::string* shownName = nameLabel != nullptr ? nameLabel->readableText() : nullptr;
  if (selectedGame == 100) {
    Notification(6);
    return;
  }
  if (shownName == nullptr || shownName->empty()) {
    Notification(7);
    return;
  }
  if (pointsQuality != 0) {
    Notification(8);
    return;
  }
  if (pointsSkill != 0) {
    Notification(9);
    return;
  }
  // shownName can only be non-null when nameLabel is, so the checks above make this dereference
  // valid. The parent's input field supplies the name if there is one; the label's own text is the
  // fallback.
  ViewObject* nameInput = nameLabel->parent();
  NameVideo = nameInput != nullptr && nameInput->input ? nameInput->input->text : *shownName;
  ButtonsCall("RecordingPanel");
  PrefStore& p = prefs();
  // With 500 in Money and 200 for promotion, 300 stays and 200 is stored for the video.
  p.setFloat("Money", p.getFloat("Money") - static_cast<float>(sponsoredToVideo));
  p.setFloat("SponsoredToVideo", static_cast<float>(sponsoredToVideo));
  for (const auto& [key, field] : kProductionPoints) p.setInt(key, this->*field);
  p.setString("NameVideo", NameVideo);
  p.setInt("GameSelected", selectedGame);
  p.setInt("ADSelected", selectedAD);
  p.setInt("VideoRecording", 1);
  // Better hardware records faster; the time may come out at 0 or below.
  int recording = drawInt(*this, 30, 89);
  // Each unit under these shop keys takes 2 off the draw: values of 1, 2 and 0 turn a draw of 60
  // into 54.
  recording -= 2 * (p.getInt("Shop00") + p.getInt("Shop02") + p.getInt("Shop03"));
  p.setFloat("TimeRecording", static_cast<float>(recording));
  setShown(VideoPanel, false);
  if (ViewObject* picture = element(recordingPanel, 1))
    rt_.start(EnableComponentAnimation(*picture, 0.2F));
  RecordingPanel("OffResults");
  PlaySound(0);
  if (p.getInt("educationStep") == 29) ShowStep(29);
}

// Two type strings are known; another one changes nothing.
void Controller::RecordingPanel(const std::string& type) {
  auto animation = [](ViewObject* o) {
    return o != nullptr && o->animation ? &*o->animation : nullptr;
  };
  ViewObject* renderBar = element(recordingPanel, 5);
  ViewObject* recordBar = element(recordingPanel, 4);
  if (type == "OffResults") {
    setText(element(recordingPanel, 8), lang_.text("RECORDINGVIDEO"));
    if (AnimationPlayer* a = animation(renderBar)) a->enabled = true;
    if (AnimationPlayer* a = animation(recordBar)) a->enabled = true;
    setShown(element(recordingPanel, 3), false);
    setShown(element(recordingPanel, 2), true);
  } else if (type == "OnResults") {
    if (AnimationPlayer* a = animation(renderBar)) a->enabled = false;
    // Both bars end full, wherever their animation had got to.
    for (ViewObject* bar : {renderBar, recordBar}) {
      if (bar != nullptr && bar->image) bar->image->fillAmount = 1;
    }
    if (AnimationPlayer* a = animation(recordBar)) a->enabled = false;
    setShown(element(recordingPanel, 3), true);
    setShown(element(recordingPanel, 2), false);
    // Nothing is left to skip, and the skip button sits where the results button appears.
    setShown(element(recordingPanel, 6), false);
    if (prefs().getInt("educationStep") == 32) ShowStep(32);
  }
}

void Controller::OpenRecordingPanel() {
  setText(element(recordingPanel, 7), gameName(*this, selectedGame));
  setSprite(element(recordingPanel, 1), gamePicture(*this, selectedGame));
  // The skip button is shown only if an interstitial is loaded at this moment.
  setShown(element(recordingPanel, 6), ads_.isLoaded(AdKind::Interstitial));
}

void Controller::ReopenRecording() {
  PrefStore& p = prefs();
  if (selectedGame == 100) {
    // The type was changed to the game type while the video was in production.
    selectedGame = GameContent::kStandInGame;
    // Stored too, so that the key and the field name the same game.
    p.setInt("GameSelected", selectedGame);
  }
  RecordingPanel("OffResults");
  setShown(RecordingPanelOBJ, true);
  if (ViewObject* picture = element(recordingPanel, 1))
    rt_.start(EnableComponentAnimation(*picture, 0.2F));
  setText(element(recordingPanel, 7), gameName(*this, selectedGame));
  setSprite(element(recordingPanel, 1), gamePicture(*this, selectedGame));
  const int phase = p.getInt("VideoRecording");
  // RecordingPanel has just put the recording title here, so the title for phase 2 must be set
  // after that call.
  if (phase == 2) setText(element(recordingPanel, 8), lang_.text("RENDERINGVIDEO"));
  if (phase == 2 && p.getFloat("TimeRecording") <= 0) setShown(element(settingsPanel, 9), false);
  setShown(element(recordingPanel, 6), ads_.isLoaded(AdKind::Interstitial));
}

}  // namespace kv
