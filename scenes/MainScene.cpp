// SPDX-License-Identifier: MIT
#include "scenes/MainScene.h"

#include "controller/Controller.h"
#include "core/NicknamesData.h"
#include "economy/JobController.h"
#include "scenes/Screens.h"
#include "scenes/Ui.h"
#include "services/NotificationManager.h"
#include "stream/StreamController.h"

namespace kv {

ViewObject& MainSceneBuild::translate(ViewObject& label, const std::string& key) {
  translated.emplace_back(&label, key);
  return label;
}

namespace {

std::vector<Color> colourTable() {
  using namespace ui::palette;
  // 0/1 library slot normal/selected, 2/3/4 negative/positive/general comment
  // (4 also the picked icon and the `black` frame), 5 setting off (a dim grey that
  // reads as unlit next to 6 on the switches' dark pills), 6 setting on,
  // unpicked icon and the `white` frame.
  return {kSlot,           kSlotSelected, kCommentNegative, kCommentPositive,
          kCommentGeneral, kSwitchOff,    kQuietOn};
}

void buildSoundSources(MainSceneBuild& b) {
  ViewObject& audio = b.canvas.addChild("Audio");
  const char* clips[] = {"click", "alert", "purchase"};
  for (std::size_t i = 0; i < 3; ++i) {
    ViewObject& s = audio.addChild(std::string("Sound") + std::to_string(i));
    s.sound = SoundSource{};
    s.sound->clip = clips[i];
    b.controller.sources[i] = &s;
  }
  ViewObject& music = audio.addChild("Music");
  music.sound = SoundSource{};
  music.sound->clip = "music";
  music.sound->loop = true;
  // The switches reach the music as element 0 and the three effects as 5 to 7.
  b.controller.Audio = {&music,
                        nullptr,
                        nullptr,
                        nullptr,
                        nullptr,
                        b.controller.sources[0],
                        b.controller.sources[1],
                        b.controller.sources[2]};
}

}  // namespace

std::unique_ptr<Scene> buildMainScene(Runtime& runtime, MainSceneServices& services) {
  auto scene = std::make_unique<Scene>("Main", Runtime::kScreenWidth, Runtime::kScreenHeight);
  ViewObject& canvas = scene->root();
  ViewObject& controllerObject = canvas.addChild("Controller");
  Controller& controller = scene->add<Controller>(
      controllerObject,
      ControllerServices{runtime, services.languagesManager, services.gamesService,
                         services.advertising, services.content});
  controller.clrs = colourTable();
  ViewObject& nickObject = canvas.addChild("NicknamesData");
  controller.nicknames = &scene->add<NicknamesData>(nickObject, services.nicknames);
  // Always shown, so that the stream cooldown counts down wherever the player is.
  ViewObject& streamObject = canvas.addChild("StreamController");
  StreamController& stream = scene->add<StreamController>(streamObject, controller.liveStream());
  stream.nicknamesData = controller.nicknames;
  controller.streamController = &stream;
  // Always shown too, so that the job break and the double pay count down while
  // the job screens are closed.
  ViewObject& jobObject = canvas.addChild("JobController");
  controller.jobController =
      &scene->add<JobController>(jobObject, controller.context(), services.languagesManager,
                                 controller.jobScreens(), controller.jobHooks());
  if (services.notifications != nullptr) {
    ViewObject& notificationObject = canvas.addChild("NotificationManager");
    scene->add<NotificationManager>(notificationObject, controller.reminderTexts(),
                                    controller.context().store, *services.notifications);
  }

  MainSceneBuild b{*scene, runtime, services, controller, canvas, {}};
  buildContentLists(b);
  buildSoundSources(b);
  buildRoom(b);
  buildDesktop(b);
  buildScreens(b);
  buildStreamPanel(b);
  buildVideoProduction(b);
  buildHud(b);
  buildCreationScreens(b);
  buildEconomyScreens(b);
  buildJobAndNewsScreens(b);
  // The tutorial opens the reward panel at one of its steps and talks over it.
  buildRewardPanel(b);
  buildTutorialPanel(b);
  buildPopupLayer(b);
  buildSettingsPanel(b);
  buildListedScreens(b, ScreenLayer::Panels);
  buildLanguagePanel(b);
  buildOverlay(b);
  buildServiceLayers(b);
  buildListedScreens(b, ScreenLayer::Top);
  registerTranslations(b);
  markBackButtons(b);
  return scene;
}

}  // namespace kv
