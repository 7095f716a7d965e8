// SPDX-License-Identifier: MIT
// The tutorial's dialogue panel: a guide speaks the numbered steps, a tap moves
// to the next line, and the last line of a dialogue closes the panel until a
// hook (a purchase, a screen opened, a recording...) shows the next step.
#include "onboarding/Tutorial.h"

#include "core/StoreKeys.h"
#include "localization/TextFamilies.h"
#include "localization/TextKeys.h"

namespace kv {

namespace {

void play(ViewObject* o, const std::string& clip) {
  if (o != nullptr && o->animation) o->animation->play(clip);
}

void setShown(ViewObject* o, bool shown) {
  if (o != nullptr) o->setActive(shown);
}

bool buttonEnabled(const ViewObject* o) {
  return o != nullptr && o->button && o->button->enabled;
}

void setButtonEnabled(ViewObject* o, bool enabled) {
  if (o != nullptr && o->button) o->button->enabled = enabled;
}

// The fade at the end of the last dialogue left the parts transparent; a new
// dialogue starts from their resting look.
void restoreLook(const std::vector<ViewObject*>& parts) {
  for (ViewObject* o : parts) {
    if (o == nullptr) continue;
    if (o->animation) o->animation->stop();
    if (o->image) o->image->color.a = 1;
    if (o->text) o->text->color.a = 1;
    o->scale = {1, 1};
  }
}

}  // namespace

void Tutorial::ShowStep(int numberText) {
  if (TutorialPanel == nullptr || numberText < 0 ||
      numberText >= static_cast<int>(TutorialTexts_.size()))
    return;
  const TutorialTexts& row = TutorialTexts_[static_cast<std::size_t>(numberText)];
  const TutorialParts& parts = TutorialOBJS;
  ViewObject* line = parts.line;
  const bool opening = !TutorialPanel->activeSelf() || !buttonEnabled(TutorialPanel);
  // A hook that asks again for the line already on screen (the end of
  // rendering asks on every tick) changes nothing, so the dialogue holds still.
  if (!opening && line != nullptr && line->text && line->text->text == row.Dialog) return;
  if (opening) restoreLook(parts.all());

  setButtonEnabled(TutorialPanel, true);
  TutorialPanel->setActive(true);
  setShown(Blocker, true);
  play(line, "text_color_fade_up");
  if (line != nullptr && line->text) line->text->text = row.Dialog;
  if (LineChanged) LineChanged();

  ViewObject* guide = parts.guide;
  ViewObject* frame = parts.pictureFrame;
  if (!row.spriteOfStepTutorial.empty()) {
    play(parts.pictureHolder, "ShowSprite");
    setShown(guide, false);
    setShown(frame, true);
    if (parts.picture != nullptr && parts.picture->image) {
      parts.picture->image->sprite = row.spriteOfStepTutorial;
    }
    return;
  }
  if (guide != nullptr && !guide->activeSelf()) {
    setShown(guide, true);
    setShown(frame, false);
  }
}

void Tutorial::NextStep() {
  PrefStore& p = context_.store;
  const int step = p.getInt(keys::educationStep);
  const bool known = step >= 0 && step < static_cast<int>(TutorialTexts_.size());
  if (!known || TutorialTexts_[static_cast<std::size_t>(step)].endDialog) {
    setButtonEnabled(TutorialPanel, false);
    setShown(Blocker, false);  // what the dialogue asked for can be done during its fade
    context_.effects.EnableAnimations(TutorialOBJS.all(), "off");
    if (TutorialPanel != nullptr) {
      // Hidden once the fade is over, unless a hook has opened the next
      // dialogue in the meantime (the task cannot be called off).
      context_.runtime.start(TimedTask{0.5F,
                                       [panel = TutorialPanel] {
                                         if (!buttonEnabled(panel)) panel->setActive(false);
                                       },
                                       "OffObj " + TutorialPanel->name});
    }
    if (known) p.setInt(keys::educationStep, step + 1);
    if (known && step + 1 == tutorial::kFinished &&
        p.getInt(keys::achievement(tutorial::kAchievement)) != 1) {
      p.setInt(keys::education, 2);
      if (hooks_.reportFinished) hooks_.reportFinished();
      p.setInt(keys::achievement(tutorial::kAchievement), 1);
    }
  } else {
    p.setInt(keys::educationStep, step + 1);
    play(TutorialOBJS.line, "text_color_fade_down");
    ShowStep(step + 1);
    play(TutorialOBJS.guide, "man_nextstep");
    if (step + 1 == tutorial::kRewardPanelStep && hooks_.openRewardPanel) hooks_.openRewardPanel();
  }
  context_.effects.PlaySound(0);
}

bool Tutorial::StepContinuesDialogue(int step) const {
  return step > 0 && step < static_cast<int>(TutorialTexts_.size()) &&
         !TutorialTexts_[static_cast<std::size_t>(step - 1)].endDialog;
}

void Tutorial::fillTexts(const LanguagesManager& texts) {
  for (std::size_t i = 0; i < TutorialTexts_.size(); ++i)
    TutorialTexts_[i].Dialog = texts.text(familyKey(textkeys::kTutorial, i));
}

}  // namespace kv
