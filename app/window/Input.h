// SPDX-License-Identifier: MIT
// Pointer, keyboard and wheel input for the window, in logical screen pixels
// (540×960, y down). The window turns SDL events into these calls; tests make
// them directly. Targets come from hitTest, as the script driver's taps do, so
// whatever covers an object (the fade overlay, a popup) also blocks the mouse.
//
//   press:   the topmost input-taker gets PointerHandler::onDown; a text input
//            under the pointer starts its edit with the caret where the pointer
//            is (through `caretAt`), anything else ends the edit (onEndEdit).
//   release: the pressed object gets onUp wherever the pointer is; its button
//            clicks when released over it (or a child of it) and it is enabled
//            and interactable; a dropdown opens its list instead.
//   list:    while a dropdown's list is open it takes every press: an option
//            chooses (onValueChanged when the value changes), elsewhere closes.
//   keys:    typed UTF-8 goes into the edited input at its caret (TextEditor:
//            the character rules, the limit, the other editing keys).
//   wheel:   moves the first child of the innermost `scrolls` object under the
//            pointer (see ViewObject::scrolls for the range).
//
// Objects are held by pointer between events; every call first drops those that
// are no longer in the tree or no longer shown, since a click may rebuild a panel.
// The pressed object is the exception: hidden or disabled, it still gets the
// onUp of its press (and no click), so no flag a press sets outlives it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/DrawState.h"
#include "platform/TextField.h"
#include "platform/Types.h"
#include "platform/ViewObject.h"

namespace kv::window {

// Code points, not bytes, in a UTF-8 string.
std::size_t codePointCount(const std::string& s);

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

  UiInput(float screenW, float screenH) : w_(screenW), h_(screenH), editor_(&ownEditor_) {}
  UiInput(const UiInput&) = delete;
  UiInput& operator=(const UiInput&) = delete;
  UiInput(UiInput&&) = delete;
  UiInput& operator=(UiInput&&) = delete;
  ~UiInput() = default;

  // Edits through `editor` (the keyboard's), so keys and pointer share one caret.
  void useEditor(TextEditor& editor) { editor_ = &editor; }
  TextEditor& editor() const { return *editor_; }
  // The byte offset of the caret a press at logical `x` puts in `input`; unset,
  // a press puts it at the end.
  std::function<std::size_t(const ViewObject& input, float x)> caretAt;
  // A press begins on what it lands on (none: on nothing), before that hears it.
  std::function<void(ViewObject* target)> onPress;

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
  ViewObject* focused() const { return editor_->target(); }
  const DropdownList* openList() const { return list_.owner != nullptr ? &list_ : nullptr; }
  bool wantsText() const { return editor_->target() != nullptr; }
  Vec2 pointerPosition() const { return pointer_; }
  // The control the keyboard focus ring is drawn around (set by the window from
  // its KeyInput each frame), nullptr while the mouse was used last.
  const ViewObject* ring = nullptr;
  // Time passes for the caret's blink.
  void tick(float dt) { editor_->caretClock += dt; }
  // Whether the edited input's caret is in the lit part of its blink.
  bool caretLit() const { return editor_->caretLit(); }
  // Adds what drawing reads of the input state (hover, press, focus, the open
  // list and the row under the pointer, the caret's blink) to `hash`.
  void addDrawState(DrawHash& hash) const;

 private:
  void endEdit();

  float w_;
  float h_;
  ViewObject* hovered_ = nullptr;
  ViewObject* pressed_ = nullptr;
  TextEditor ownEditor_;
  TextEditor* editor_;
  DropdownList list_;
  Vec2 pointer_{-1, -1};
  int listPressed_ = -1;           // option row pressed while the list is open; -2 outside
  ViewObject* heldByKey_[3] = {};  // by HoldKey: the control a key holds down
};

}  // namespace kv::window
