// SPDX-License-Identifier: MIT
// Pointer, keyboard and wheel input for the window, in logical screen pixels
// (540×960, y down). The window turns SDL events into these calls; tests make
// them directly. Targets come from hitTest, as the script driver's taps do, so
// whatever covers an object (the fade overlay, a popup) also blocks the mouse.
//
//   press:   the topmost input-taker gets PointerHandler::onDown; a text input
//            under the pointer takes the keyboard focus, anything else ends the
//            edit of the focused input (onEndEdit).
//   release: the pressed object gets onUp wherever the pointer is; its button
//            clicks when released over it (or a child of it) and it is enabled
//            and interactable; a dropdown opens its list instead.
//   list:    while a dropdown's list is open it takes every press: an option
//            chooses (onValueChanged when the value changes), elsewhere closes.
//   keys:    typed UTF-8 goes into the focused input up to its characterLimit
//            in code points; backspace removes one code point; Enter ends the edit.
//   wheel:   moves the first child of the innermost `scrolls` object under the
//            pointer (see ViewObject::scrolls for the range).
//
// Objects are held by pointer between events; every call first drops those that
// are no longer in the tree or no longer shown, since a click may rebuild a panel.
// The pressed object is the exception: hidden or disabled, it still gets the
// onUp of its press (and no click), so no flag a press sets outlives it.
#pragma once

#include <string>
#include <vector>

#include "platform/DrawState.h"
#include "platform/Types.h"
#include "platform/ViewObject.h"

namespace kv::window {

// UTF-8 helpers (code points, not bytes).
std::size_t codePointCount(const std::string& s);
void popCodePoint(std::string& s);
// Appends as many whole code points of `add` as fit under `limit` (0 = no limit).
void appendLimited(std::string& s, const std::string& add, int limit);

// The open list of a dropdown: where it is and where each option row lies.
struct DropdownList {
  ViewObject* owner = nullptr;
  Rect area;  // the whole list
  float rowHeight = 0;
  Rect row(std::size_t i) const {
    return Rect{area.x, area.y + rowHeight * static_cast<float>(i), area.w, rowHeight};
  }
};
// Places the list under the dropdown, or above it when it would leave the screen.
DropdownList placeDropdownList(ViewObject& owner, const Rect& ownerRect, float screenW,
                               float screenH);

class UiInput {
 public:
  static constexpr float kWheelStep = 60;  // pixels per wheel notch

  UiInput(float screenW, float screenH) : w_(screenW), h_(screenH) {}

  void pointerMove(ViewObject& root, float x, float y);
  void pointerLeave() {
    hovered_ = nullptr;
    pointer_ = Vec2{-1, -1};
  }
  void pointerDown(ViewObject& root, float x, float y);
  void pointerUp(ViewObject& root, float x, float y);
  // `notches` > 0: the wheel turned away from the player (content goes down).
  void wheel(ViewObject& root, float x, float y, float notches);
  void text(ViewObject& root, const std::string& utf8);
  void backspace(ViewObject& root);
  void enter(ViewObject& root);
  // A hold key went down or up: the shown control that names the key and takes
  // input at its centre gets onDown; the same control gets onUp on the key's release.
  void holdKey(ViewObject& root, HoldKey key, bool down);
  // The window lost the keyboard: the edit ends.
  void focusLost(ViewObject& root);
  // Forgets everything (a new scene or a restart).
  void reset();

  // Drops held objects that left the tree or are hidden now.
  void validate(ViewObject& root);

  ViewObject* hovered() const { return hovered_; }
  ViewObject* pressed() const { return pressed_; }
  ViewObject* focused() const { return focused_; }
  const DropdownList* openList() const { return list_.owner != nullptr ? &list_ : nullptr; }
  bool wantsText() const { return focused_ != nullptr; }
  Vec2 pointerPosition() const { return pointer_; }
  // The control the keyboard focus ring is drawn around (set by the window from
  // its KeyInput each frame), nullptr while the mouse was used last.
  const ViewObject* ring = nullptr;
  // Seconds since the focused input last changed; the caret blinks from there.
  float caretClock = 0;
  // Whether the focused input's caret is in the lit part of its blink.
  bool caretLit() const;
  // Adds what drawing reads of the input state (hover, press, focus, the open
  // list and the row under the pointer, the caret's blink) to `hash`.
  void addDrawState(DrawHash& hash) const;

 private:
  void endEdit();

  float w_;
  float h_;
  ViewObject* hovered_ = nullptr;
  ViewObject* pressed_ = nullptr;
  ViewObject* focused_ = nullptr;
  DropdownList list_;
  Vec2 pointer_{-1, -1};
  int listPressed_ = -1;           // option row pressed while the list is open; -2 outside
  ViewObject* heldByKey_[3] = {};  // by HoldKey: the control a key holds down
};

}  // namespace kv::window
