// The stream's operations of Controller: what opening the stream panel checks.
#include "controller/Controller.h"
#include "localization/LanguagesManager.h"
#include "stream/StreamController.h"
#include "video/SelectTypeVideo.h"
#include "video/VideoCommon.h"

namespace kv {

void Controller::RefreshStreamStartLock() {
  if (streamController == nullptr || streamController->StartOrStopStream == nullptr) return;
  ViewObject& button = *streamController->StartOrStopStream;
  const bool cooling = prefs().getFloat("StreamDelay") > 0;
  if (button.childCount() > 2) {
    ViewObject& lock = button.child(2);
    // A cooldown that ran out while the panel was closed ends as the lock bar ends
    // it, caption included: the button must not offer to end a stream that is over.
    if (!cooling && lock.activeSelf()) streamController->ShowCaption("STARTSTREAM");
    lock.setActive(cooling);
  }
  if (button.button) button.button->interactable = !cooling;
  ShowStreamChoice();  // in the language of now, which may have changed since it was chosen
}

void Controller::ShowStreamChoice() {
  if (StreamChoiceText == nullptr || !StreamChoiceText->text || selectTypeVideo == nullptr) return;
  // Until a type is confirmed (or when a confirmation is refused) the chooser
  // stays open and there is no choice to show.
  if (selectTypeVideo->SelectType != nullptr && selectTypeVideo->SelectType->activeSelf()) return;
  const int type = selectTypeVideo->indexSelectedTypeStream;
  std::string shown = type > 0 && type <= 9 ? kv::SelectTypeVideo::StreamTypeText(lang_, type)
                                            : lang_.text("UI_STREAM_TALKSTREAM");
  // The chooser closes only on a complete choice, so type 9 comes with its game.
  const std::string game = gameName(*this, selectedGameToStream);
  if (type == 9 && !game.empty()) shown += ": " + game;
  StreamChoiceText->text->text = shown;
}

}  // namespace kv
