// SPDX-License-Identifier: MIT
// How a colour looks to a viewer with one of the three common colour-vision
// deficiencies (full protanopia, deuteranopia, tritanopia): the linear-RGB
// matrices of Machado, Oliveira and Fernandes (2009, severity 1.0), applied to
// the colour's linear values and encoded back to sRGB. Used for the review
// pictures and to check that the colour-safe palettes keep their signals apart;
// a simulation, not a promise of what any one viewer sees.
#pragma once

#include <string_view>

#include "platform/Types.h"

namespace kv::vision {

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

inline constexpr Deficiency kDeficiencies[] = {Deficiency::Protanopia, Deficiency::Deuteranopia,
                                               Deficiency::Tritanopia};

std::string_view name(Deficiency d);
// `c` as seen with `d` (alpha kept).
Color simulate(Color c, Deficiency d);

// sRGB channel to linear and back, and the relative luminance of a colour.
double toLinear(double channel);
double toSrgb(double linear);
double luminance(Color c);
// The contrast ratio of two opaque colours, 1 to 21.
double contrast(Color a, Color b);
// How far apart two colours look: the CIE76 distance of their CIELAB values.
double distance(Color a, Color b);

}  // namespace kv::vision
