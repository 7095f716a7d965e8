// SPDX-License-Identifier: MIT
// The popup's room for its message. At the normal text size every message fits
// the popup's height; at a larger one a long message takes more lines, so the
// popup grows downwards from its top edge (the one its slide clips move) by the
// lines the message takes, and shrinks back for a short one.
#pragma once

#include <string_view>

#include "platform/ViewObject.h"

namespace kv {

inline constexpr float kPopupHeight = 150;

// The popup's height for `message` at the text size `scale`.
float popupHeightFor(std::string_view message, float scale);

// Sizes `popup` and its `text` for the message the text holds, at `scale`.
void fitPopup(ViewObject& popup, ViewObject& text, float scale);

}  // namespace kv
