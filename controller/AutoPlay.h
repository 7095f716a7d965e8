// SPDX-License-Identifier: MIT
// The automatic video loop, placed only by `kelvane --autoplay`.
#pragma once

#include "platform/Scene.h"
#include "video/AutoCreateVideo.h"

namespace kv {

// Places the loop in the main scene of `scene` (before it starts), wired to the
// controls of the video screens and to the controller's navigator and shops.
AutoCreateVideo& placeAutoCreateVideo(Scene& scene);

}  // namespace kv
