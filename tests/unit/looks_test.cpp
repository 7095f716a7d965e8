// SPDX-License-Identifier: MIT
// The chosen looks as colour maps: each colour-safe palette keeps every pair of
// signal colours apart for the deficiencies it is meant for (simulated), the
// high-contrast map keeps hue and alpha, and the map reaches only what it names.
#include "scenes/Looks.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "platform/ColourVision.h"

namespace kv::test {
namespace {

using ui::ColourSafe;
using vision::Deficiency;

std::string hex(Color c) {
  std::ostringstream s;
  s << std::hex << std::uppercase << std::setfill('0') << std::setw(6) << ColourMap::rgbKey(c);
  return s.str();
}

// Two states a player reads by colour need this CIELAB distance at least, as
// seen with the deficiency (about three times a just-visible difference on a
// small patch).
constexpr double kApart = 12;

TEST(LooksTest, EachColourSafePaletteKeepsTheSignalPairsApartForItsDeficiencies) {
  const std::pair<ColourSafe, Deficiency> meant[] = {
      {ColourSafe::RedGreen, Deficiency::Protanopia},
      {ColourSafe::RedGreen, Deficiency::Deuteranopia},
      {ColourSafe::BlueYellow, Deficiency::Tritanopia}};
  for (const auto& [safe, deficiency] : meant) {
    ColourMap map;
    ui::applyLook(map, false, safe);
    for (const auto& [a, b] : ui::signalPairs()) {
      const Color ma = map(a, ColourMap::Role::Fill);
      const Color mb = map(b, ColourMap::Role::Fill);
      const double d =
          vision::distance(vision::simulate(ma, deficiency), vision::simulate(mb, deficiency));
      EXPECT_GE(d, kApart) << vision::name(deficiency) << ": #" << hex(a) << " vs #" << hex(b)
                           << " drawn #" << hex(ma) << " vs #" << hex(mb);
    }
  }
}

// High contrast pushes fills apart from the middle; two states of one control
// must not land on the same dark or light end.
TEST(LooksTest, HighContrastKeepsTheSignalPairsApart) {
  ColourMap map;
  ui::applyLook(map, true, ColourSafe::Off);
  for (const auto& [a, b] : ui::signalPairs()) {
    const Color ma = map(a, ColourMap::Role::Fill);
    const Color mb = map(b, ColourMap::Role::Fill);
    EXPECT_GE(vision::distance(ma, mb), kApart)
        << "#" << hex(a) << " vs #" << hex(b) << " drawn #" << hex(ma) << " vs #" << hex(mb);
  }
}

// The bar above means something: the game's own palette falls below it for red-green vision.
TEST(LooksTest, TheBuiltPaletteLosesASignalPairWithoutTheColourSafePalette) {
  for (Deficiency deficiency : {Deficiency::Protanopia, Deficiency::Deuteranopia}) {
    double closest = 1e9;
    for (const auto& [a, b] : ui::signalPairs())
      closest = std::min(closest, vision::distance(vision::simulate(a, deficiency),
                                                   vision::simulate(b, deficiency)));
    EXPECT_LT(closest, kApart) << vision::name(deficiency);
  }
}

TEST(LooksTest, HighContrastKeepsAlphaAndTheMapStartsFromTheSwaps) {
  ColourMap map;
  EXPECT_TRUE(map.empty());
  const Color red = Color::rgb(0xC42B30, 0.5F);  // the palette's negative, half see-through
  ui::applyLook(map, true, ColourSafe::RedGreen);
  const Color ink = map(red, ColourMap::Role::Ink);
  EXPECT_FLOAT_EQ(ink.a, 0.5F);
  EXPECT_LE(vision::luminance(ink), 0.0125);
  EXPECT_GT(ink.r, ink.g) << "swapped to orange, then darkened: still warm";
  const Color white = map(Color::rgb(0xFFFFFF), ColourMap::Role::Ink);
  EXPECT_GE(vision::contrast(white, map(Color::rgb(0x2A5FD6), ColourMap::Role::Fill)), 7.0);
  const auto before = map.version();
  map.clear();
  EXPECT_GT(map.version(), before);
  const Color untouched = map(red, ColourMap::Role::Fill);
  EXPECT_EQ(ColourMap::rgbKey(untouched), 0xC42B30U);
}

}  // namespace
}  // namespace kv::test
