// SPDX-License-Identifier: MIT
#include "app/game/Headless.h"

#include "core/StoreKeys.h"
#include "platform/KeySceneLink.h"

namespace kv {

bool toggleFullscreen(PrefStore& store) {
  store.setInt(keys::Fullscreen, store.getInt(keys::Fullscreen) != 0 ? 0 : 1);
  return true;
}

HeadlessHost::HeadlessHost(Game& game, bool flushAfterCommand)
    : game_(game), flushAfterCommand_(flushAfterCommand) {
  connectKeysToScene(keys_, [this]() -> Runtime& { return game_.runtime(); });
  keys_.onFullscreen = [this] { return toggleFullscreen(game_.runtime().store()); };
}

std::optional<bool> HeadlessHost::fullscreen() {
  return game_.runtime().store().getInt(keys::Fullscreen) != 0;
}

void HeadlessHost::advance(double seconds) {
  // Whole frames only; a remainder below one frame is carried to the next wait,
  // so "wait 0.5" twice runs exactly 60 frames.
  owed_ += seconds;
  while (owed_ >= kFrame - 1e-9) {
    game_.frame(static_cast<float>(kFrame));
    owed_ -= kFrame;
  }
}

}  // namespace kv
