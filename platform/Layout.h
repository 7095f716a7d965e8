// SPDX-License-Identifier: MIT
// Screen rectangles of the UI tree and the pointer hit test, shared by the window
// (drawing, mouse) and the script driver (taps), so both see the same screen.
#pragma once

#include <vector>

#include "platform/Types.h"
#include "platform/ViewObject.h"

namespace kv {

// The rectangle of `obj` in screen pixels (y down), for a screen of width×height.
Rect screenRect(const ViewObject& obj, float width, float height);

// Whether a shown object takes pointer input (and so blocks what lies below it).
bool takesPointerInput(const ViewObject& obj);

// The topmost shown object that takes pointer input at (x, y), or nullptr.
// Later siblings are drawn above earlier ones, children above their parent.
ViewObject* hitTest(ViewObject& root, float width, float height, float x, float y);

// How far the content (first child) of a scroll area can move up: 0 when it fits.
float scrollRange(const ViewObject& area, float width, float height);

// The scroll areas whose content holds `target`, innermost first.
std::vector<ViewObject*> scrollAreasAround(ViewObject& target);

// Moves the content of `area` by `dy` pixels (positive shows what lies further
// down), within the range a player's wheel or drag reaches.
void scrollBy(ViewObject& area, float dy, float width, float height);

// Scrolls every scroll area around `target` (innermost first) towards showing it
// whole; returns how many areas moved.
int scrollTowards(ViewObject& target, float width, float height);

// The innermost scroll area around `target` that does not show it whole after
// scrolling, or nullptr when every one does.
ViewObject* areaHiding(ViewObject& target, float width, float height);

// The shown object that a held key (the stream's Left and Right) holds, or nullptr.
ViewObject* findHoldKeyTarget(ViewObject& root, HoldKey key);

}  // namespace kv
