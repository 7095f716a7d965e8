// The stream's operations of Controller: what opening the stream panel checks.
#include "core/Controller.h"
#include "stream/StreamController.h"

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
}

}  // namespace kv
