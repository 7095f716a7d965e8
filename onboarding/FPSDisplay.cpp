// SPDX-License-Identifier: MIT
#include "onboarding/FPSDisplay.h"

#include "platform/NumberFormat.h"

namespace kv {

// Each update moves the average a tenth of the way to the latest frame time, and OnGUI draws the
// text built from it.
void FPSDisplay::update(float /*dt*/) {
  deltaTime += (rt_.lastUnscaledFrameTime() - deltaTime) * 0.1F;
}

std::optional<std::string> FPSDisplay::text() const {
  // The negated test turns away NaN as well as zero.
  if (!(deltaTime > 0)) return std::nullopt;
  // 0.0125 s reads "12.5 ms (80 fps)".
  return formatFixed(static_cast<double>(deltaTime) * 1000.0, 1) + " ms (" +
         formatFixed(1.0 / static_cast<double>(deltaTime), 0) + " fps)";
}

void FPSDisplay::OnGUI(GuiOverlay& overlay) {
  const auto label = text();
  if (!label) return;
  // One fiftieth of the screen's height, in whole pixels.
  const int s = overlay.height() * 2 / 100;
  overlay.label(Rect{0, 0, static_cast<float>(overlay.width()), static_cast<float>(s)}, s,
                Color{0, 0, 0, 1}, *label);
}

}  // namespace kv
