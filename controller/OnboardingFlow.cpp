// SPDX-License-Identifier: MIT
// The onboarding's steps that reach other features: the finished tutorial's
// achievement, the reward panel that a tutorial step opens, and the creation
// menu's continue button after a form closes.
#include "controller/Controller.h"
#include "core/StoreKeys.h"
#include "onboarding/CreationLayout.h"

namespace kv {

TutorialHooks Controller::tutorialHooks() {
  return TutorialHooks{
      .reportFinished =
          [this] {
            if (tutorial::kAchievement < static_cast<int>(Achievements.size())) {
              GetTheAch(Achievements[static_cast<std::size_t>(tutorial::kAchievement)]);
            }
          },
      .openRewardPanel = [this] { InteractDonate("Donate"); },
  };
}

// The navigator's creation branches call this after closing a form.
void Controller::ShowResumeWhenCreated() {
  const auto& menu = ChannelAndCharacterMenuCreatingOBJ;
  const std::size_t resume = creationlayout::kResume;
  if (menu.size() <= resume || menu[resume] == nullptr) return;
  const PrefStore& p = prefs();
  menu[resume]->setActive(p.getInt(keys::CreatedCharacter) == 1 &&
                          p.getInt(keys::CreatedChannel) == 1);
}

}  // namespace kv
