// SPDX-License-Identifier: MIT
// The stream's steps that reach other features: the type and game chosen with
// the video choosers, the rewarded video that clears the cooldown, and the job
// area that the job lock bar releases.
#include "controller/Controller.h"
#include "localization/LanguagesController.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "localization/TextTranslator.h"
#include "video/SelectTypeVideo.h"
#include "video/VideoViews.h"

namespace kv {

StreamHooks Controller::streamHooks() {
  return StreamHooks{
      .offerCooldownSkip = [this] { AnothesScriptsShowAD("StreamDelay"); },
      .keepTranslated =
          [this](ViewObject& label, const std::string& key) {
            if (languagesController == nullptr) return;
            if (TextTranslator* t = languagesController->translatorOf(label)) t->key = key;
          },
  };
}

void Controller::RefreshStreamStartLock() {
  if (streamController == nullptr || stream_.refs.StartOrStopStream == nullptr) return;
  stream_.RefreshStartLock();
  stream_.ClearPanel();  // the last stream's figures and chat are over
  ShowStreamChoice();    // in the language of now, which may have changed since it was chosen
}

void Controller::ShowStreamChoice() {
  if (StreamChoiceText == nullptr || !StreamChoiceText->text || selectTypeVideo == nullptr) return;
  // Until a type is confirmed (or when a confirmation is refused) the chooser
  // stays open and there is no choice to show.
  if (selectTypeVideo->SelectType != nullptr && selectTypeVideo->SelectType->activeSelf()) return;
  const int type = selectTypeVideo->indexSelectedTypeStream;
  std::string shown = type > 0 && type <= 9 ? kv::SelectTypeVideo::StreamTypeText(lang_, type)
                                            : lang_.text(std::string(textkeys::kTalkStream));
  // The chooser closes only on a complete choice, so type 9 comes with its game.
  const std::string game = video::gameName(gamesShops, selectedGameToStream);
  if (type == 9 && !game.empty()) shown += ": " + game;
  StreamChoiceText->text->text = shown;
}

void Controller::RecordingChipPressed() {
  // A live stream is left only by ending it: the chip says so instead of opening the recording.
  if (stream_.StartedStream) {
    Notification(Stream::kLiveNotification);
    return;
  }
  ButtonsCall("RecordingChip");
}

}  // namespace kv
