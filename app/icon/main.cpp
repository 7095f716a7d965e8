// SPDX-License-Identifier: MIT
// kelvane-icon: draws the application icon at build time from a sprite of the
// game's picture table, with the game's own rasteriser, so the icon has the
// game's look and is not a hand-made file that drifts from it.
//
//   kelvane-icon SPRITES_JSON SPRITE OUT_DIR
//
// writes OUT_DIR/48x48/kelvane.png, 128x128/..., 256x256/... and the same layers
// as vector shapes in OUT_DIR/scalable/kelvane.svg.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/window/Sprites.h"
#include "platform/Resources.h"

namespace fs = std::filesystem;
using kv::Color;
using kv::window::Shape;
using kv::window::SpriteDef;
using kv::window::SpriteLayer;

namespace {

constexpr int kSizes[] = {48, 128, 256};
constexpr float kSvgSize = 256;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

bool writePng(const SpriteDef& icon, int size, const fs::path& file) {
  kv::window::Canvas canvas(size, size);
  kv::window::rasterize(icon, canvas, Color{}, {});
  std::vector<std::uint32_t> pixels = canvas.toArgb();
  const std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return false;
  fs::create_directories(file.parent_path());
  return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

std::string hex(const Color& c) {
  char buf[8];
  auto ch = [](float v) {
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255));
  };
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", ch(c.r), ch(c.g), ch(c.b));
  return buf;
}

std::string num(float v) {
  std::ostringstream o;
  o << std::round(v * 100) / 100;
  return o.str();
}

// One layer as an SVG shape (without paint), in the units of a kSvgSize square.
std::string geometry(const SpriteLayer& l) {
  const float u = kSvgSize;
  std::ostringstream o;
  const float x = l.x * u, y = l.y * u, w = l.w * u, h = l.h * u;
  switch (l.shape) {
    case Shape::Rect:
    case Shape::RoundRect: {
      const float r = l.shape == Shape::Rect ? 0 : std::min({l.radius * u, w / 2, h / 2});
      o << "<rect x=\"" << num(x) << "\" y=\"" << num(y) << "\" width=\"" << num(w)
        << "\" height=\"" << num(h) << "\" rx=\"" << num(r) << "\"";
      break;
    }
    case Shape::Ellipse:
    case Shape::Ring:
      o << "<ellipse cx=\"" << num(x + w / 2) << "\" cy=\"" << num(y + h / 2) << "\" rx=\""
        << num(w / 2) << "\" ry=\"" << num(h / 2) << "\"";
      break;
    case Shape::Polygon:
    case Shape::Line:
      o << (l.shape == Shape::Polygon ? "<polygon" : "<polyline") << " points=\"";
      for (std::size_t i = 0; i < l.points.size(); ++i)
        o << (i ? " " : "") << num(l.points[i].x * u) << "," << num(l.points[i].y * u);
      o << "\"";
      break;
    case Shape::Text:
      break;
  }
  return o.str();
}

// The vertical extent of a layer, which its gradient spans as the rasteriser's does.
std::pair<float, float> verticalExtent(const SpriteLayer& l) {
  if (l.shape != Shape::Polygon && l.shape != Shape::Line) return {l.y, l.y + l.h};
  float lo = 1e9F, hi = -1e9F;
  for (const auto& p : l.points) {
    lo = std::min(lo, p.y);
    hi = std::max(hi, p.y);
  }
  return {lo, hi};
}

// The layers as SVG: gradients top to bottom, "atop" layers clipped to the last
// layer drawn without it, outlines kept inside their shape as the rasteriser
// draws them.
std::string svgOf(const SpriteDef& icon) {
  std::ostringstream defs;
  std::ostringstream body;
  int lastBase = -1;
  for (std::size_t i = 0; i < icon.layers.size(); ++i) {
    const SpriteLayer& l = icon.layers[i];
    const std::string id = std::to_string(i);
    const Color c1 = l.fill.color;
    std::string paint = hex(c1);
    if (l.fill2) {
      const auto [top, bottom] = verticalExtent(l);
      defs << "<linearGradient id=\"g" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\""
           << num(top * kSvgSize) << "\" x2=\"0\" y2=\"" << num(bottom * kSvgSize)
           << "\"><stop offset=\"0\" stop-color=\"" << hex(c1) << "\" stop-opacity=\"" << num(c1.a)
           << "\"/><stop offset=\"1\" stop-color=\"" << hex(l.fill2->color) << "\" stop-opacity=\""
           << num(l.fill2->color.a) << "\"/></linearGradient>";
      paint = "url(#g" + id + ")";
    }
    const float stroke = l.shape == Shape::Line ? l.width : l.stroke;
    const bool outline = stroke > 0;
    std::ostringstream shape;
    shape << geometry(l);
    if (outline) {
      // An outline lies inside the shape: twice the width, clipped to the shape.
      const bool line = l.shape == Shape::Line;
      shape << " fill=\"none\" stroke=\"" << paint << "\" stroke-width=\""
            << num(stroke * kSvgSize * (line ? 1 : 2)) << "\"";
      if (line) shape << " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
      if (!line) {
        defs << "<clipPath id=\"s" << id << "\">" << geometry(l) << "/></clipPath>";
        shape << " clip-path=\"url(#s" << id << ")\"";
      }
    } else {
      shape << " fill=\"" << paint << "\"";
    }
    const float opacity = l.opacity * (l.fill2 ? 1 : c1.a);
    if (opacity < 1) shape << " opacity=\"" << num(opacity) << "\"";
    shape << "/>";
    if (l.atop && lastBase >= 0) {
      body << "<g clip-path=\"url(#c" << lastBase << ")\">" << shape.str() << "</g>\n";
    } else {
      body << shape.str() << "\n";
    }
    if (!l.atop) {
      lastBase = static_cast<int>(i);
      defs << "<clipPath id=\"c" << id << "\">" << geometry(l) << "/></clipPath>";
    }
  }
  std::ostringstream svg;
  svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kSvgSize << "\" height=\""
      << kSvgSize << "\" viewBox=\"0 0 " << kSvgSize << " " << kSvgSize << "\">\n"
      << "<defs>" << defs.str() << "</defs>\n"
      << body.str() << "</svg>\n";
  return svg.str();
}

// The icon is drawn the same as a vector and as pixels only from plain shapes.
std::string unsuitable(const SpriteDef& icon) {
  if (icon.aspect != 1) return "its aspect is not 1 (an icon is square)";
  for (const auto& l : icon.layers) {
    if (l.shape == Shape::Text) return "it has a text layer (the build has no fonts to draw it)";
    if (l.fill.tint || (l.fill2 && l.fill2->tint)) return "it has a tint colour";
    if (l.fillFrame) return "a layer fills the frame";
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kelvane-icon SPRITES_JSON SPRITE OUT_DIR\n";
    return 2;
  }
  const auto text = kv::readWholeFile(argv[1]);
  if (!text) {
    std::cerr << "kelvane-icon: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::vector<std::string> problems;
  const auto book = kv::window::SpriteBook::fromJson(*text, problems);
  const SpriteDef* icon = book.find(argv[2]);
  if (icon == nullptr) {
    std::cerr << "kelvane-icon: " << argv[1] << " has no sprite named " << argv[2] << '\n';
    return 1;
  }
  if (const std::string why = unsuitable(*icon); !why.empty()) {
    std::cerr << "kelvane-icon: the sprite " << argv[2] << " cannot be the icon: " << why << '\n';
    return 1;
  }
  const fs::path out = argv[3];
  for (const int size : kSizes) {
    const fs::path file = out / (std::to_string(size) + "x" + std::to_string(size)) / "kelvane.png";
    if (!writePng(*icon, size, file)) {
      std::cerr << "kelvane-icon: cannot write " << file.string() << ": " << SDL_GetError() << '\n';
      return 1;
    }
  }
  fs::create_directories(out / "scalable");
  std::ofstream svg(out / "scalable" / "kelvane.svg", std::ios::binary | std::ios::trunc);
  svg << svgOf(*icon);
  if (!svg.flush()) {
    std::cerr << "kelvane-icon: cannot write " << (out / "scalable" / "kelvane.svg").string()
              << '\n';
    return 1;
  }
  return 0;
}
