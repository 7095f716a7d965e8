// SPDX-License-Identifier: MIT
// Small value types shared by the UI tree, the renderer and the game logic.
#pragma once

namespace kv {

struct Vec2 {
  float x = 0;
  float y = 0;
};

// Colour with components in 0..1; alpha is what the fade clips animate.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color rgb(unsigned hex, float alpha = 1.0F) {
    return Color{static_cast<float>((hex >> 16U) & 0xFFU) / 255.0F,
                 static_cast<float>((hex >> 8U) & 0xFFU) / 255.0F,
                 static_cast<float>(hex & 0xFFU) / 255.0F, alpha};
  }
};

// An axis-aligned rectangle in screen pixels, y growing downwards.
struct Rect {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;

  bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

}  // namespace kv
