// SPDX-License-Identifier: MIT
#include "scenes/PopupRoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "scenes/LargerText.h"
#include "scenes/TextRoom.h"
#include "scenes/Ui.h"

namespace kv {

namespace {

constexpr float kTextSize = 24;
// The line estimate and the placed text share this width, so the height is worked out for the
// width the text really gets.
constexpr float kTextWidth = 444;
constexpr float kTextTop = 10;

}  // namespace

float popupHeightFor(std::string_view message, float scale) {
  if (scale <= 1) return kPopupHeight;
  const float px = std::round(kTextSize * scale);
  const float text = static_cast<float>(ui::estimatedLines(message, px, kTextWidth)) *
                     ui::lineHeight(kTextSize, scale);
  // The margin counts above and below, so the popup grows only once the text is taller than 150 -
  // 2 * 10 = 130.
  return std::max(kPopupHeight, text + 2 * kTextTop);
}

void fitPopup(ViewObject& popup, ViewObject& text, float scale) {
  // Without a text component the message counts as empty; the temporary string lives until the
  // call returns.
  const float h = popupHeightFor(text.text ? text.text->text : std::string(), scale);
  // The top stays where the slide has it; only the bottom edge moves.
  popup.rect.offsetMin.y = popup.rect.offsetMax.y - h;
  ui::place(text, 24, kTextTop, kTextWidth, h - 2 * kTextTop);
}

}  // namespace kv
