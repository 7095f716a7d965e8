// SPDX-License-Identifier: MIT
#include "stream/ObjectScaleChangeOnClick.h"

#include "stream/StreamController.h"

namespace kv {

// Turns a press into a state that lasts until release: a larger scale, or a movement flag on the
// StreamController. The constructor replaces the object's pointer handlers with two that capture
// this, so the behaviour must outlive their use.
ObjectScaleChangeOnClick::ObjectScaleChangeOnClick(ViewObject& object,
                                                   StreamController* streamController)
    : Behaviour(object), streamController(streamController) {
  object.pointer = PointerHandler{[this](ViewObject&) { OnPointerDown(); },
                                  [this](ViewObject&) { OnPointerUp(); }};
}

void ObjectScaleChangeOnClick::OnPointerDown() {
  ViewObject& o = object();
  if (o.tag == "Job") {
    o.scale = {kPressedScale, kPressedScale};
    return;
  }
  // Only the side areas need a controller; a "Job" object has already returned.
  if (streamController == nullptr) return;
  if (o.name == "LeftSide") streamController->LeftMove = true;
  if (o.name == "RightSide") streamController->RightMove = true;
}

void ObjectScaleChangeOnClick::OnPointerUp() {
  ViewObject& o = object();
  if (o.tag == "Job") {
    // Release sets unit scale, not the scale before the press.
    o.scale = {1, 1};
    return;
  }
  if (streamController == nullptr) return;
  if (o.name == "LeftSide") streamController->LeftMove = false;
  if (o.name == "RightSide") streamController->RightMove = false;
}

}  // namespace kv
