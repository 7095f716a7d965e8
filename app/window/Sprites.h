// SPDX-License-Identifier: MIT
// Pictures from data: every sprite the scene names is described in
// Resources/Content/sprites.json as a stack of vector layers, rasterized in
// software with anti-aliased edges at the size it is drawn. Nothing here needs
// SDL; text layers are painted through a callback the window provides.
//
// A sprite:
//   {"name": "room_computer", "aspect": 1.3, "layers": [ ... ]}
// or the short form of one rounded tile with a symbol:
//   {"name": "x", "shape": "roundrect", "fill": "#3D7BFF", "glyph": "PC", "ink": "#FFFFFF"}
//
// A layer: {"shape": S, "x","y","w","h": box, "fill": colour, ...}
//   shapes: rect, roundrect ("r": corner radius), ellipse, ring ("stroke"), polygon
//           ("points": [[x,y],...]), line ("points", "width": stroke, round caps), text ("text",
//           "bold")
//   any filled shape may also have "stroke": draw only its outline of that width.
//   "fill2": a second colour for a top-to-bottom gradient; "opacity": 0..1.
//   Units are fractions of the sprite's frame (y down); lengths (r, stroke, width)
//   are fractions of the frame's shorter side.
//   The frame is the largest box of the sprite's aspect centred in the drawn
//   rectangle; a layer with "frame": "fill" uses the whole rectangle instead
//   (a tile behind a symbol that keeps its proportions).
//   "atop": true draws the layer only where the last layer without "atop"
//   covers (a highlight, a stripe or a road that keeps inside its shape).
// Every number is from -1000 to 1000. A field of the wrong kind (a number where
// a name goes, say) skips its entry with a problem; `kelvane --check-content`
// lists the problems, the window draws the stand-in for that entry.
// Colours are "#RRGGBB", "#RRGGBBAA" or "tint": the colour of the image that
// shows the sprite. A sprite with tint layers takes the image colour there; one
// without is multiplied by the image colour, as a tinted picture is.
//
// Families of pictures share their drawing:
//   {"name": "cpu_3", "use": "cpu", "color": "#14B8A6", "badge": "6"}
// "use" (a name or a list) stacks the layers of other sprites first; "color"
// puts a colour where those layers say "tint"; "layers" adds more on top;
// "glyph" writes a centred symbol and "badge" a small label at the lower right.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace kv::window {

enum class Shape { Rect, RoundRect, Ellipse, Ring, Polygon, Line, Text };

struct LayerColor {
  bool tint = false;  // take the image's colour
  Color color;
};

struct SpriteLayer {
  Shape shape = Shape::Rect;
  float x = 0, y = 0, w = 1, h = 1;
  float radius = 0;     // roundrect corners
  float stroke = 0;     // outline width (ring, outlined shapes)
  float width = 0.05F;  // line width
  std::vector<Vec2> points;
  LayerColor fill;
  std::optional<LayerColor> fill2;  // gradient end (bottom)
  float opacity = 1;
  bool fillFrame = false;  // "frame": "fill"
  bool atop = false;       // only inside the last layer drawn without `atop`
  std::string text;
  bool bold = true;
};

struct SpriteDef {
  std::string name;
  float aspect = 1;  // width / height of the frame
  std::vector<SpriteLayer> layers;
  bool usesTint() const;
};

class SpriteBook {
 public:
  // Parses the sprite table; problems (bad colours, unknown shapes) are listed in
  // `problems` and the entry is skipped, so one bad picture never blanks the rest.
  static SpriteBook fromJson(const std::string& jsonText, std::vector<std::string>& problems);

  void add(SpriteDef def);
  const SpriteDef* find(const std::string& name) const;
  std::size_t size() const { return defs_.size(); }
  std::vector<std::string> names() const;

 private:
  std::map<std::string, SpriteDef> defs_;
};

// The stand-in for a sprite the table does not know: a tile whose colour comes
// from a hash of the name, a diagonal band, and the initials of the name's words.
SpriteDef fallbackSprite(const std::string& name);
// "product_gpu_2" -> "PG": the first letters of the first two words, upper case.
std::string initialsOf(const std::string& name);

// A premultiplied RGBA float canvas.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<float> px;  // r, g, b, a per pixel, premultiplied

  Canvas(int w, int h) : width(w), height(h), px(static_cast<std::size_t>(w) * h * 4, 0.0F) {}
  // Source-over of a straight-alpha colour with the given coverage.
  void blend(int x, int y, const Color& c, float coverage);
  // Straight-alpha 0xAARRGGBB pixels, for an SDL surface.
  std::vector<std::uint32_t> toArgb() const;
  float alphaAt(int x, int y) const {
    return px[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
  }
};

// Paints one text layer: text, its box on the canvas in pixels, colour, bold.
using TextPainter =
    std::function<void(Canvas&, const std::string&, const Rect&, const Color&, bool)>;

// Draws `def` on a canvas of the drawn size; `tint` is the image's colour.
void rasterize(const SpriteDef& def, Canvas& canvas, const Color& tint, const TextPainter& text);

// Parses "#RRGGBB" / "#RRGGBBAA".
std::optional<Color> parseHexColor(const std::string& s);

}  // namespace kv::window
