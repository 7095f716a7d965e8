// SPDX-License-Identifier: MIT
// AutoCreateVideo: plays the whole video loop by itself, for demos and long
// unattended runs. Every 2 s it takes the next of nine steps (choose the type
// and the game, spend the points, name the video, create it, open its results
// and leave them) and then starts over. It presses nothing itself: each step
// calls the operations the controls of the video screens call.
//
// Only `kelvane --autoplay` places it in the main scene; the game does not know it.
#pragma once

#include <functional>
#include <string>

#include "platform/Scene.h"
#include "platform/TimedTask.h"

namespace kv {

class SelectTypeVideo;
class VideoProduction;

class AutoCreateVideo final : public Behaviour {
 public:
  // What the loop presses beyond the video feature, set by whoever places it.
  struct Actions {
    std::function<void(const std::string&)> navigate;  // a screen change by name
    std::function<void(ViewObject&)> press;            // the shops' press handler
    std::function<void()> createVideo;                 // the setup panel's create button
  };

  AutoCreateVideo(ViewObject& object, VideoProduction& production, SelectTypeVideo& selectTypeVideo,
                  Actions actions);

  void awake() override { step = -1; }
  void start() override { step = -1; }
  void update(float dt) override;

  // Takes the next step at once, leaving the 2 s timer alone.
  void NextStep();
  // Performs step `arg` after `time` seconds (callers pass 0: the next frame).
  TimedTask CreateVideo(float time, int arg);

  VideoProduction* production;
  SelectTypeVideo* selectTypeVideo;
  ViewObject* PlusCamera = nullptr;
  ViewObject* PlusMontage = nullptr;
  ViewObject* PlusVoice = nullptr;
  ViewObject* PlusQuality = nullptr;
  ViewObject* PlusBackground = nullptr;
  ViewObject* PlusMusic = nullptr;
  ViewObject* PlusHumor = nullptr;
  ViewObject* NameVideo = nullptr;         // the video name's text input
  ViewObject* LibraryFirstGame = nullptr;  // library slot 0
  ViewObject* AcceptSelectGame = nullptr;  // the game popup's confirm button
  float time = 0;
  int step = -1;

 private:
  void perform(int arg);
  void spendPoints();

  Actions actions_;
};

}  // namespace kv
