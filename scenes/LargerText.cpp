// SPDX-License-Identifier: MIT
#include "scenes/LargerText.h"

#include <cmath>
#include <memory>
#include <utility>

#include "scenes/BuiltLayout.h"

namespace kv::ui {

void onLargerText(Scene& scene, std::function<std::vector<ViewObject*>()> moved,
                  std::function<void(float scale)> larger) {
  struct Built {
    std::function<std::vector<ViewObject*>()> moved;
    BuiltLayout boxes;
    bool kept = false;
  };
  // Shared, so the kept boxes outlive this call and copies of the step use the same ones.
  auto built = std::make_shared<Built>();
  built->moved = std::move(moved);
  scene.onTextScale([built, larger = std::move(larger)](float scale) {
    if (!built->kept) {
      built->boxes.keep(built->moved());
      built->kept = true;
    }
    // Runs at each size, so going from 1.5 to 1.25 starts from the built boxes, not from what the
    // last larger layout left.
    built->boxes.restore();
    if (scale > 1) larger(scale);
  });
}

float lineHeight(float size, float scale, float lines) {
  // The window's sans fonts take about 1.37 times their pixel size a line.
  constexpr float kLeading = 1.4F;
  // Rounded up per line before multiplying: size 22 at 1.25 gives 28, then 40, so two lines take
  // 80.
  return lines * std::ceil(std::round(size * scale) * kLeading);
}

}  // namespace kv::ui
