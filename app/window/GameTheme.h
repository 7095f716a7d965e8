// SPDX-License-Identifier: MIT
// The game's palette as the window renderer's theme.
#pragma once

#include "app/window/Renderer.h"
#include "scenes/Ui.h"

namespace kv::window {

inline Theme gameTheme() {
  namespace p = ui::palette;
  return Theme{p::kBackground, p::kPanel, p::kInk, p::kInkSoft, p::kAccentAlt, p::kSlot};
}

}  // namespace kv::window
