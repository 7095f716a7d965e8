// SPDX-License-Identifier: MIT
#include "scenes/Looks.h"

#include <algorithm>
#include <cmath>

#include "core/StoreKeys.h"
#include "platform/ColourVision.h"
#include "scenes/Ui.h"

namespace kv::ui {

namespace {

// Where the high-contrast look puts ink and fills: dark ink at most this
// luminance, light fills at least this, dark fills at most this. Dark ink on
// the lightest allowed fill reads (0.45 + 0.05) / (0.012 + 0.05) = 8.1:1, white
// ink on the darkest allowed dark fill 1.05 / (0.08 + 0.05) = 8.1:1.
constexpr double kDarkInk = 0.012;
constexpr double kLightFill = 0.45;
constexpr double kDarkFill = 0.08;
// Ink and fills at or above these luminances count as light.
constexpr double kLightInkFrom = 0.18;
constexpr double kLightFillFrom = 0.2;

Color fromLinear(double r, double g, double b) {
  return Color{static_cast<float>(vision::toSrgb(r)), static_cast<float>(vision::toSrgb(g)),
               static_cast<float>(vision::toSrgb(b)), 1};
}

// Scales a colour's linear values down until its luminance is at most `target`.
Color darkenTo(Color c, double target) {
  const double l = vision::luminance(c);
  if (l <= target) return c;
  const double k = target / l;
  return fromLinear(vision::toLinear(c.r) * k, vision::toLinear(c.g) * k,
                    vision::toLinear(c.b) * k);
}

// Blends a colour's linear values towards white until its luminance is at least `target`.
Color lightenTo(Color c, double target) {
  const double l = vision::luminance(c);
  if (l >= target) return c;
  const double t = (target - l) / (1 - l);
  auto up = [t](float v) { return vision::toLinear(v) + t * (1 - vision::toLinear(v)); };
  return fromLinear(up(c.r), up(c.g), up(c.b));
}

}  // namespace

Color highContrast(Color c, ColourMap::Role role) {
  const double l = vision::luminance(c);
  if (role == ColourMap::Role::Ink) {
    return l >= kLightInkFrom ? Color{1, 1, 1, c.a} : darkenTo(c, kDarkInk);
  }
  if (l >= kLightFillFrom) return lightenTo(c, kLightFill);
  Color d = darkenTo(c, kDarkFill);
  if (c.a < 1) {
    // A see-through dark fill (a faded button) is blended with what lies under
    // it, mostly a light card: darker still, so that the blend is the colour
    // meant. What cannot get there is black.
    const float a = std::max(c.a, 0.01F);
    auto under = [a](float v) { return std::max(0.0F, (v - (1 - a)) / a); };
    d = Color{under(d.r), under(d.g), under(d.b), c.a};
  }
  return d;
}

std::vector<std::pair<Color, Color>> colourSafeSwaps(ColourSafe safe) {
  namespace p = palette;
  switch (safe) {
    case ColourSafe::Off:
      return {};
    case ColourSafe::RedGreen:
      // Good is blue and bad orange; the slider runs from dark orange at the
      // ends to blue at the centre, growing lighter towards the middle bands.
      return {
          {p::kPositive, Color::rgb(0x1E5AA8)},        {p::kNegative, Color::rgb(0xB34700)},
          {p::kSettingOn, Color::rgb(0x3A86D8)},       {p::kQuietOn, Color::rgb(0xC7DCF3)},
          {p::kCommentPositive, Color::rgb(0xD6E6F8)}, {p::kCommentNegative, Color::rgb(0xFBE0C4)},
          {p::kZones[0], Color::rgb(0xE08A3C)},        {p::kZones[1], Color::rgb(0xF6C58A)},
          {p::kZones[2], Color::rgb(0xEDEDED)},        {p::kZones[3], Color::rgb(0xA9CBF2)},
          {p::kZones[4], Color::rgb(0x4F8FE0)}};
    case ColourSafe::BlueYellow:
      // Good stays green and bad red (told apart without blue-yellow vision),
      // the picked slot turns from pale yellow to pink, and the slider runs
      // from red at the ends to teal at the centre.
      return {{p::kSlotSelected, Color::rgb(0xF9C6D3)}, {p::kCommentGeneral, Color::rgb(0xF9CFD9)},
              {p::kZones[0], Color::rgb(0xD9435A)},     {p::kZones[1], Color::rgb(0xF2A7B0)},
              {p::kZones[2], Color::rgb(0xEDEDED)},     {p::kZones[3], Color::rgb(0x9FD8D3)},
              {p::kZones[4], Color::rgb(0x2A9D8F)}};
  }
  return {};
}

std::vector<std::pair<Color, Color>> signalPairs() {
  namespace p = palette;
  std::vector<std::pair<Color, Color>> pairs = {{p::kPositive, p::kNegative},
                                                {p::kSettingOn, p::kSettingOff},
                                                {p::kQuietOn, p::kSwitchOff},
                                                {p::kCommentPositive, p::kCommentNegative},
                                                {p::kSlot, p::kSlotSelected}};
  for (std::size_t i = 0; i + 1 < std::size(p::kZones); ++i)
    pairs.emplace_back(p::kZones[i], p::kZones[i + 1]);
  return pairs;
}

void applyLook(ColourMap& map, bool highContrastOn, ColourSafe safe) {
  map.set(colourSafeSwaps(safe), highContrastOn ? ColourMap::Transform(highContrast) : nullptr);
}

void applyStoredLook(ColourMap& map, const PrefStore& store) {
  const int safe = store.getInt(keys::ColourSafePalette);
  applyLook(map, store.getInt(keys::HighContrast) == 1,
            safe == 1 || safe == 2 ? static_cast<ColourSafe>(safe) : ColourSafe::Off);
}

}  // namespace kv::ui
