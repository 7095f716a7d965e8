// SPDX-License-Identifier: MIT
// The tutorial: its fixed step numbers, its step table and its dialogue panel.
//
// The fixed step numbers: where the dialogues that wait for the
// player begin, and where the tutorial ends. The rows themselves (which line
// ends a dialogue, which shows a picture) are content: Content/tutorial.json.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/FeatureContext.h"
#include "platform/ViewObject.h"

namespace kv::tutorial {

// The steps a hook shows when the player does what the dialogue before asked:
// a game bought (25), the games shop left (26), the video set-up opened (27),
// a recording started (29), rendering finished (32), the results opened (33).
inline constexpr std::array<int, 6> kHookSteps = {25, 26, 27, 29, 32, 33};
// Reaching this step opens the reward panel by itself.
inline constexpr int kRewardPanelStep = 39;
// The step after the last row: the tutorial is finished.
inline constexpr int kFinished = 43;
// The achievement the finished tutorial earns, by its index in the list.
inline constexpr int kAchievement = 13;

}  // namespace kv::tutorial

namespace kv {

class LanguagesManager;

// One row of the step table, by step number.
struct TutorialTexts {
  bool endDialog = false;            // the last line of a dialogue: tapping closes the panel
  std::string Dialog;                // filled by the language pass
  std::string spriteOfStepTutorial;  // picture shown instead of the mentor; empty for none
};

// The dialogue panel's parts, filled by the panel's builder. Listed in the
// order the scene's authors number them (all() gives them so).
struct TutorialParts {
  ViewObject* pictureHolder = nullptr;  // 0: the picture's holder (clip "ShowSprite")
  ViewObject* guide = nullptr;          // 1: the speaking guide (clip "man_nextstep")
  ViewObject* bubble = nullptr;         // 2: the speech bubble
  ViewObject* line = nullptr;           // 3: the line (clips "text_color_fade_up", "..._down")
  ViewObject* tapHint = nullptr;        // 4: the tap hint
  ViewObject* pictureFrame = nullptr;   // 5: the picture frame, shown instead of the guide
  ViewObject* picture = nullptr;        // 6: the step's picture, in the frame
  ViewObject* shade = nullptr;          // 7: the shade behind the panel

  // Every part, in that order: what the end of a dialogue fades out together.
  std::vector<ViewObject*> all() const {
    return {pictureHolder, guide, bubble, line, tapHint, pictureFrame, picture, shade};
  }
};

// What the tutorial asks of the features above it.
struct TutorialHooks {
  std::function<void()> reportFinished;   // the achievement of the finished tutorial
  std::function<void()> openRewardPanel;  // the reward panel, as the "Donate" offer opens it
};

// The tutorial's dialogue panel: a guide speaks the numbered steps, a tap moves
// to the next line, and the last line of a dialogue closes the panel until a
// hook (a purchase, a screen opened, a recording...) shows the next step. The
// current step lives in the store (`educationStep`), so it survives restarts.
class Tutorial {
 public:
  Tutorial(const FeatureContext& context, TutorialHooks hooks)
      : context_(context), hooks_(std::move(hooks)) {}

  void ShowStep(int numberText);  // shows step `numberText`
  void NextStep();  // a tap on the dialogue panel: the next line, or the end of the dialogue
  // True when `step` continues a dialogue rather than beginning one, i.e. the
  // game was closed while that dialogue was on screen.
  bool StepContinuesDialogue(int step) const;

  ViewObject* TutorialPanel = nullptr;  // the dialogue panel; itself the button bound to NextStep
  ViewObject* Blocker = nullptr;        // under the panel: shown while a line is up
  TutorialParts TutorialOBJS;
  // Gives the bubble the room its new line takes, set by the panel's builder;
  // runs as soon as a line is put in, before the panel is drawn with it.
  std::function<void()> LineChanged;
  std::vector<TutorialTexts> TutorialTexts_;  // the step table, rows by step number
  // The language pass: every row's line.
  void fillTexts(const LanguagesManager& texts);

 private:
  FeatureContext context_;
  TutorialHooks hooks_;
};

}  // namespace kv
