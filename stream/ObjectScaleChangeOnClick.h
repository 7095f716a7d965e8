// SPDX-License-Identifier: MIT
// ObjectScaleChangeOnClick: the press handler of the stream's two press areas
// and of the job button. On an object tagged "Job" a press swells the object a
// little and a release sets it back; on "LeftSide" and "RightSide" a press
// holds the knob's push in that direction until its release.
#pragma once

#include "platform/Scene.h"

namespace kv {

class StreamController;

class ObjectScaleChangeOnClick final : public Behaviour {
 public:
  static constexpr float kPressedScale = 1.02F;

  // Takes over the object's pointer press and release.
  ObjectScaleChangeOnClick(ViewObject& object, StreamController* streamController);

  void OnPointerDown();
  void OnPointerUp();

  StreamController* streamController;
};

}  // namespace kv
