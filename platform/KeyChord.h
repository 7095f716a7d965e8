// SPDX-License-Identifier: MIT
// The keys the game knows, with their modifiers, as the window and the script
// driver name them.
#pragma once

namespace kv {

enum class Key {
  None,
  Escape,
  Tab,
  Enter,
  Space,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Backspace,
  Delete,
  F11,
  A,
  C,
  V,
};

struct KeyChord {
  Key key = Key::None;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

}  // namespace kv
