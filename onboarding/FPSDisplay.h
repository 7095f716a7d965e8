// SPDX-License-Identifier: MIT
// FPSDisplay: a diagnostics label of the frame time and the frame rate, drawn on
// the immediate-mode overlay in the upper-left corner. `kelvane --fps-overlay`
// places one in every scene.
#pragma once

#include <optional>
#include <string>

#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace kv {

class FPSDisplay final : public Behaviour {
 public:
  FPSDisplay(ViewObject& object, Runtime& runtime) : Behaviour(object), rt_(runtime) {}

  // An exponential average (weight 0.1) of the unscaled frame time.
  void update(float dt) override;
  void OnGUI(GuiOverlay& overlay) override;

  // "12.3 ms (81 fps)" for `deltaTime`; no text before the first frame, when
  // there is no frame time to show (and the rate would be infinite).
  std::optional<std::string> text() const;

  float deltaTime = 0;  // the smoothed frame time, in seconds

 private:
  Runtime& rt_;
};

}  // namespace kv
