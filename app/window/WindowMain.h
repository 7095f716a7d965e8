// SPDX-License-Identifier: MIT
// The desktop window: the game in a resizable portrait window (540×960 logical
// pixels, letterboxed, sharp on high-DPI screens), on the real clock, with the
// mouse and keyboard, sound, and optionally a play script.
#pragma once

#include <string>

#include "app/game/Game.h"

namespace kv {

// Opens the window and plays until it is closed. With `script` (a file, or "-"
// for standard input) the script's commands run in the window and the window
// closes when the script ends; the status is the script's. "wait S" plays S
// seconds on the real clock, in the same whole frames of 1/60 s as the headless
// driver, so a script passes or fails alike in both; "shot FILE" saves the frame
// as a PNG of the logical screen. With SDL_VIDEODRIVER=offscreen it needs no display.
int runWindow(const GameOptions& options, const std::string& script);

}  // namespace kv
