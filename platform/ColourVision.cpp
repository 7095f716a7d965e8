// SPDX-License-Identifier: MIT
#include "platform/ColourVision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kv::vision {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row makes one output channel from linear red, green and blue. The rows sum to 1 within
// rounding, so greys, black and white come out practically unchanged.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// Tritanopia breaks out to the final return, so every path through the function returns a matrix.
const Matrix& matrix(Deficiency d) {
  switch (d) {
    case Deficiency::Protanopia:
      return kProtanopia;
    case Deficiency::Deuteranopia:
      return kDeuteranopia;
    case Deficiency::Tritanopia:
      break;
  }
  return kTritanopia;
}

std::array<double, 3> lab(Color c) {
  const double r = toLinear(c.r);
  const double g = toLinear(c.g);
  const double b = toLinear(c.b);
  // Linear sRGB to XYZ (D65), relative to the white point.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  // Y needs no divisor: its weights sum to 1, so white already gives 1.
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  auto f = [](double t) {
    // The cube root is too steep near zero, so dark values follow a straight line that meets it at
    // 216/24389, where both give 6/29.
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  // White has f = 1 on all three axes, up to rounding, which gives a lightness of 100 and colour
  // axes near 0.
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

std::string_view name(Deficiency d) {
  switch (d) {
    case Deficiency::Protanopia:
      return "protanopia";
    case Deficiency::Deuteranopia:
      return "deuteranopia";
    case Deficiency::Tritanopia:
      break;
  }
  return "tritanopia";
}

double toLinear(double v) {
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double toSrgb(double v) {
  // The simulation matrices can push a channel out of range: pure green under protanopia gives a
  // linear red of 1.052583, which is cut to 1 here.
  v = std::clamp(v, 0.0, 1.0);
  return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

Color simulate(Color c, Deficiency d) {
  const Matrix& m = matrix(d);
  const std::array<double, 3> in{toLinear(c.r), toLinear(c.g), toLinear(c.b)};
  std::array<float, 3> out{};
  for (std::size_t i = 0; i < 3; ++i) {
    out[i] = static_cast<float>(toSrgb(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2]));
  }
  return Color{out[0], out[1], out[2], c.a};
}

double luminance(Color c) {
  return 0.2126 * toLinear(c.r) + 0.7152 * toLinear(c.g) + 0.0722 * toLinear(c.b);
}

double contrast(Color a, Color b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // The 0.05 keeps the divisor above zero for black, so white on black gives 1.05 / 0.05 = 21.
  // Taking max and min makes the order of the arguments irrelevant.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double distance(Color a, Color b) {
  const auto p = lab(a);
  const auto q = lab(b);
  return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                   (p[2] - q[2]) * (p[2] - q[2]));
}

}  // namespace kv::vision
