// SPDX-License-Identifier: MIT
#include "video/AutoCreateVideo.h"

#include "video/SelectTypeVideo.h"
#include "video/VideoProduction.h"

namespace kv {

namespace {

constexpr float kStepInterval = 2;
constexpr int kVideoType = 9;

void press(VideoProduction& c, ViewObject* plus, int times) {
  if (plus == nullptr) return;
  for (int i = 0; i < times; ++i) c.QualityPointsDistribution(*plus);
}

}  // namespace

AutoCreateVideo::AutoCreateVideo(ViewObject& object, VideoProduction& production,
                                 SelectTypeVideo& selectTypeVideo, Actions actions)
    : Behaviour(object),
      production(&production),
      selectTypeVideo(&selectTypeVideo),
      actions_(std::move(actions)) {}

void AutoCreateVideo::update(float dt) {
  time += dt;
  if (time >= kStepInterval) {
    ++step;
    production->context().runtime.start(CreateVideo(0, step));
    time = 0;
  }
}

void AutoCreateVideo::NextStep() {
  ++step;
  production->context().runtime.start(CreateVideo(0, step));
}

TimedTask AutoCreateVideo::CreateVideo(float delay, int arg) {
  return {delay, [this, arg] { perform(arg); }, "AutoCreateVideo step " + std::to_string(arg)};
}

// The presses match a first-start game: 13 production points (2 on five rows,
// 3 on Quality) and every skill point on Humor; presses beyond the points left
// only raise the no-points popup.
void AutoCreateVideo::spendPoints() {
  VideoProduction& c = *production;
  for (int round = 0; round < 2; ++round) {
    for (ViewObject* plus : {PlusCamera, PlusMontage, PlusVoice, PlusBackground, PlusMusic})
      press(c, plus, 1);
  }
  press(c, PlusQuality, 3);
  press(c, PlusHumor, 25);
}

void AutoCreateVideo::perform(int arg) {
  switch (arg) {
    case 0:
      actions_.navigate("SelectTypeVideo");
      break;
    case 1:
      actions_.navigate("Video");
      break;
    case 2:
      selectTypeVideo->Dropdown_indexChanged(kVideoType);
      spendPoints();
      if (NameVideo != nullptr && NameVideo->input) {
        // As typing does: the input shows the name and hands it on when editing ends.
        NameVideo->input->text = "1";
        if (NameVideo->input->onEndEdit) NameVideo->input->onEndEdit(*NameVideo, "1");
      }
      break;
    case 3:
      actions_.navigate("LibraryGames");
      break;
    case 4:
      if (LibraryFirstGame != nullptr) actions_.press(*LibraryFirstGame);
      if (AcceptSelectGame != nullptr) actions_.press(*AcceptSelectGame);
      break;
    case 5:
      actions_.navigate("ExitLibrary");
      break;
    case 6:
      actions_.createVideo();
      break;
    case 7:
      actions_.navigate("ResultsVideo");
      break;
    case 8:
      actions_.navigate("ExitResultsPanel");
      step = -1;
      break;
    default:
      break;
  }
}

}  // namespace kv
