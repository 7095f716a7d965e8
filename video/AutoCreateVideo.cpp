#include "video/AutoCreateVideo.h"

#include <stdexcept>

#include "controller/Controller.h"
#include "video/SelectTypeVideo.h"
#include "video/VideoCommon.h"

namespace kv {

namespace {

constexpr float kStepInterval = 2;
constexpr int kVideoType = 9;

// The "Plus" button of the quality row whose count label is `count`.
ViewObject* plusOfRow(ViewObject* count) {
  ViewObject* box = count != nullptr ? count->parent() : nullptr;
  ViewObject* row = box != nullptr ? box->parent() : nullptr;
  return row != nullptr ? row->childNamed("Plus") : nullptr;
}

void press(Controller& c, ViewObject* plus, int times) {
  if (plus == nullptr) return;
  for (int i = 0; i < times; ++i) c.QualityPointsDistribution(*plus);
}

}  // namespace

AutoCreateVideo::AutoCreateVideo(ViewObject& object, Controller& controller,
                                 SelectTypeVideo& selectTypeVideo)
    : Behaviour(object), controller(&controller), selectTypeVideo(&selectTypeVideo) {}

void AutoCreateVideo::update(float dt) {
  time += dt;
  if (time >= kStepInterval) {
    ++step;
    controller->runtime().start(CreateVideo(0, step));
    time = 0;
  }
}

void AutoCreateVideo::NextStep() {
  ++step;
  controller->runtime().start(CreateVideo(0, step));
}

TimedTask AutoCreateVideo::CreateVideo(float delay, int arg) {
  return {delay, [this, arg] { perform(arg); }, "AutoCreateVideo step " + std::to_string(arg)};
}

// The presses match a first-start game: 13 production points (2 on five rows,
// 3 on Quality) and every skill point on Humor; presses beyond the points left
// only raise the no-points popup.
void AutoCreateVideo::spendPoints() {
  Controller& c = *controller;
  for (int round = 0; round < 2; ++round) {
    for (ViewObject* plus : {PlusCamera, PlusMontage, PlusVoice, PlusBackground, PlusMusic})
      press(c, plus, 1);
  }
  press(c, PlusQuality, 3);
  press(c, PlusHumor, 25);
}

void AutoCreateVideo::perform(int arg) {
  Controller& c = *controller;
  switch (arg) {
    case 0:
      c.ButtonsCall("SelectTypeVideo");
      break;
    case 1:
      c.ButtonsCall("Video");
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
      c.ButtonsCall("LibraryGames");
      break;
    case 4:
      if (LibraryFirstGame != nullptr) c.BuyBTN(*LibraryFirstGame);
      if (AcceptSelectGame != nullptr) c.BuyBTN(*AcceptSelectGame);
      break;
    case 5:
      c.ButtonsCall("ExitLibrary");
      break;
    case 6:
      c.CreateVideoBTN();
      break;
    case 7:
      c.ButtonsCall("ResultsVideo");
      break;
    case 8:
      c.ButtonsCall("ExitResultsPanel");
      step = -1;
      break;
    default:
      break;
  }
}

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
  auto& a = scene.add<AutoCreateVideo>(holder, *c, *c->selectTypeVideo);
  const auto& quality = c->createVideo.divs_.size() > 3 ? c->createVideo.divs_[3].gameObjects
                                                        : std::vector<ViewObject*>{};
  auto plus = [&quality](std::size_t i) { return plusOfRow(video::element(quality, i)); };
  a.PlusCamera = plus(0);
  a.PlusMontage = plus(1);
  a.PlusVoice = plus(2);
  a.PlusQuality = plus(3);
  a.PlusBackground = plus(4);
  a.PlusMusic = plus(5);
  a.PlusHumor = plusOfRow(video::group(*c, 2, 0));
  ViewObject* nameLabel = video::group(*c, 4, 0);
  a.NameVideo = nameLabel != nullptr ? nameLabel->parent() : nullptr;
  if (!c->libraryGames.empty() && c->libraryGames[0].iconGame != nullptr) {
    ViewObject* frame = c->libraryGames[0].iconGame->parent();
    a.LibraryFirstGame = frame != nullptr ? frame->parent() : nullptr;
  }
  a.AcceptSelectGame = video::element(c->PanelSelectGame, 20);
  return a;
}

}  // namespace kv
