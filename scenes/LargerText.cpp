// SPDX-License-Identifier: MIT
#include "scenes/LargerText.h"

#include <cmath>
#include <memory>
#include <utility>

namespace kv::ui {

void onLargerText(Scene& scene, std::function<std::vector<ViewObject*>()> moved,
                  std::function<void(float scale)> larger) {
  struct Built {
    std::function<std::vector<ViewObject*>()> moved;
    std::vector<std::pair<ViewObject*, RectLayout>> boxes;
    bool kept = false;
  };
  auto built = std::make_shared<Built>();
  built->moved = std::move(moved);
  scene.onTextScale([built, larger = std::move(larger)](float scale) {
    if (!built->kept) {
      for (ViewObject* o : built->moved()) {
        if (o != nullptr) built->boxes.emplace_back(o, o->rect);
      }
      built->kept = true;
    }
    for (const auto& [o, rect] : built->boxes) o->rect = rect;
    if (scale > 1) larger(scale);
  });
}

float lineHeight(float size, float scale) {
  // The window's sans fonts take about 1.37 times their pixel size a line.
  constexpr float kLeading = 1.4F;
  return std::ceil(std::round(size * scale) * kLeading);
}

}  // namespace kv::ui
