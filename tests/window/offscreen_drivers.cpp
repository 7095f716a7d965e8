// SPDX-License-Identifier: MIT
// The window tests draw off screen and play into SDL's dummy audio device, so
// they run on a machine without a display and never make a sound. Set before
// main, ahead of any SDL initialization; a driver chosen by the caller is kept.
#include <cstdlib>

namespace {

const bool kOffscreenDrivers = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace
