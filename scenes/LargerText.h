// SPDX-License-Identifier: MIT
// A screen's own layout for the larger text sizes, beside the one it is built
// with for the normal size.
#pragma once

#include <functional>
#include <vector>

#include "platform/Scene.h"

namespace kv::ui {

// Adds a text size step to `scene` that lays out the boxes `moved` names with
// `larger` at a share above 1, and gives them back their built boxes at the
// normal size. `moved` is asked once, on the first run (the whole scene is built
// then, so it may name objects that later builders add); `larger` runs after
// those boxes are put back, so it only sets what differs from the built layout.
void onLargerText(Scene& scene, std::function<std::vector<ViewObject*>()> moved,
                  std::function<void(float scale)> larger);

// The height `lines` lines of text of `size` take at `scale`, with the leading
// the window's fonts draw them with: the one measure the layout steps give a
// text its room by (the scene has no fonts to measure the text itself).
float lineHeight(float size, float scale, float lines = 1);

}  // namespace kv::ui
