// SPDX-License-Identifier: MIT
// The looks a player can choose on the accessibility screen, as colour maps
// over the palette (platform/ColourMap.h): the high-contrast theme, which takes
// every text to at least 7:1 against what it sits on, and two palettes whose
// signal colours (good and bad, on and off, the slider's zones, the picked
// slot) stay apart for the common colour-vision deficiencies.
#pragma once

#include <utility>
#include <vector>

#include "platform/ColourMap.h"
#include "platform/PrefStore.h"

namespace kv::ui {

// The stored values of the colour-safe choice.
enum class ColourSafe { Off = 0, RedGreen = 1, BlueYellow = 2 };

// The high-contrast form of a colour: ink to near black or white, fills away
// from the middle, so that dark ink on a light fill and light ink on a dark
// fill both reach 7:1. Hues are kept.
Color highContrast(Color c, ColourMap::Role role);
// The palette's signal colours and what a colour-safe palette draws instead.
std::vector<std::pair<Color, Color>> colourSafeSwaps(ColourSafe safe);
// The colour pairs a player tells apart by colour: each pair's two states.
std::vector<std::pair<Color, Color>> signalPairs();
// Sets the runtime's colour map to the chosen look.
void applyLook(ColourMap& map, bool highContrastOn, ColourSafe safe);
// The same from the stored choices (a launch applies them before its first scene).
void applyStoredLook(ColourMap& map, const PrefStore& store);

}  // namespace kv::ui
