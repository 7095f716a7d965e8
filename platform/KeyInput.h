// SPDX-License-Identifier: MIT
// Keyboard and game-controller input that does not depend on the window: the
// window turns its SDL key and controller events into these calls, and the
// script driver's `key`, `keydown`, `keyup` and `pad` make the same calls, so a
// play script proves what a player's keys do.
//
//   focus:  Tab / Down / Right move the focus to the next control that takes
//           input, Shift+Tab / Up / Left to the one before, in reading order
//           (top to bottom, then left to right). Only controls a tap at their
//           centre would reach count: hidden ones, switched-off buttons and
//           whatever a modal or the fade covers are skipped, so a modal keeps
//           the focus inside it. An entry of a scroll view counts while its
//           scroll view is reachable, and is scrolled into view when focused.
//           Nothing is focused until a key is first used on the screen.
//   press:  Enter presses the focused control at once; Space presses it on
//           keydown and lets go on keyup, so holding Space holds it (the
//           stream's areas, the steppers' repeat).
//   list:   Enter or Space on a dropdown opens its choice: Up/Down move over the
//           options, Enter chooses, Escape keeps the value.
//   hold:   Left and Right first hold the control that names the key (the
//           stream's press areas) where one is shown; only then do they move focus.
//   text:   a text input starts its edit when the focus lands on it or Enter,
//           Space or A presses it; while it is edited the keys edit it (see
//           TextEditor), Enter and Escape end the edit, and Tab, Up and Down
//           end it and move on.
//   screen: F11 and Alt+Enter call `onFullscreen`, wherever the focus is.
//   back:   Escape presses the reachable control flagged as the screen's way
//           back (Button::back), exactly as a tap on it would; where such a
//           control is shown but switched off or covered, Escape is refused;
//           where the screen has none, it calls `onPause`, as Start does.
// A game controller's d-pad moves as the arrows, A is Space (held while down),
// B is Escape, the shoulders hold Left and Right; the left stick moves as the
// d-pad (platform/PadStick).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/KeyChord.h"
#include "platform/Scene.h"
#include "platform/TextField.h"
#include "platform/ViewObject.h"

namespace kv {

// "Escape", "Shift+Tab", "Ctrl+V", "Alt+Enter", ... (names as in docs/scripting.md).
std::optional<KeyChord> parseKeyChord(const std::string& name);

enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  Up,
  Down,
  Left,
  Right
};

// "A", "B", "Start", "Back", "LeftShoulder", "DpadUp", ...
std::optional<PadButton> parsePadButton(const std::string& name);

// The controls the focus can reach on `root`, in reading order.
std::vector<ViewObject*> focusOrder(ViewObject& root, float width, float height);

// Scrolls every scroll view around `target` so that it lies fully inside it
// where scrolling can bring it there; returns false when it cannot.
bool scrollIntoView(ViewObject& target, float width, float height);

class KeyInput {
 public:
  KeyInput(float width, float height) : w_(width), h_(height) {}

  // Both return false when the key did nothing on this screen.
  bool keyDown(ViewObject& root, const KeyChord& key);
  bool keyUp(ViewObject& root, const KeyChord& key);
  bool padDown(ViewObject& root, PadButton button);
  bool padUp(ViewObject& root, PadButton button);

  // The focused control, if it is still on the screen and reachable.
  ViewObject* focused(ViewObject& root);
  ViewObject* focusedUnchecked() const { return focused_; }
  // The option a dropdown's open choice points at, -1 while none is open.
  int listRow() const { return listOwner_ != nullptr ? listRow_ : -1; }
  ViewObject* openList() const { return listOwner_; }
  // A mouse click hides the ring: the focus returns only with a key.
  void pointerUsed() { focused_ = nullptr; }
  void reset();

  // Escape where there is no way back, and Start: the pause menu; false when none opens.
  std::function<bool()> onPause;
  // F11 and Alt+Enter: fullscreen on or off; false when this host has no screen to fill.
  std::function<bool()> onFullscreen;

  // The edit of a text input, shared with the window's pointer.
  TextEditor& editor() { return editor_; }
  const TextEditor& editor() const { return editor_; }

  // Every key and controller button, before it acts: hints follow the device used last.
  std::function<void(InputDevice)> onDevice;
  // A key or button begins a press on `target` (Space, Enter, A, Escape's way
  // back, a key that holds a control), before the control hears it.
  std::function<void(ViewObject*)> onPress;

 private:
  // What a key does once its device is told (a controller's buttons act as keys).
  bool act(ViewObject& root, const KeyChord& key);
  bool move(ViewObject& root, int step);
  bool back(ViewObject& root);
  bool pressDown(ViewObject& root, bool release);
  bool pressUp(ViewObject& root);
  bool listKey(const KeyChord& key);
  bool holdKey(ViewObject& root, HoldKey key, bool down);
  bool reachable(ViewObject& root, ViewObject& obj) const;
  bool editKey(ViewObject& root, const KeyChord& key);
  void pressBegins(ViewObject& target) const;

  float w_;
  float h_;
  ViewObject* focused_ = nullptr;
  ViewObject* spaceHeld_ = nullptr;
  ViewObject* listOwner_ = nullptr;
  int listRow_ = 0;
  ViewObject* heldByKey_[3] = {};
  TextEditor editor_;
};

}  // namespace kv
