// SPDX-License-Identifier: MIT
#include "app/game/Headless.h"

namespace kv {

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
