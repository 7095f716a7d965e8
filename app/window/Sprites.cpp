// SPDX-License-Identifier: MIT
#include "app/window/Sprites.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

namespace kv::window {

namespace {

using nlohmann::json;

// Turns a JSON table of sprites into lists of layers and draws those layers with soft edges into a
// float canvas. SpriteBook::fromJson indexes the entries by name, then buildEntry resolves each
// one, pulling in the layers of other entries it uses. The parsing helpers share one problem
// string per entry: it starts empty, and once it holds text the entry is given up. rasterize turns
// each layer's distance from a pixel into coverage, Canvas::blend stacks the results with
// premultiplied alpha, and toArgb converts them to packed pixels.
std::optional<Shape> shapeNamed(const std::string& s) {
  static const std::map<std::string, Shape> shapes = {
      {"rect", Shape::Rect},       {"roundrect", Shape::RoundRect},
      {"ellipse", Shape::Ellipse}, {"circle", Shape::Ellipse},
      {"ring", Shape::Ring},       {"polygon", Shape::Polygon},
      {"line", Shape::Line},       {"text", Shape::Text}};
  auto it = shapes.find(s);
  if (it == shapes.end()) return std::nullopt;
  return it->second;
}

// An empty result means either that the key is absent or that its value is bad. Only the second
// sets `problem`, so callers test that string and not the result.
std::optional<LayerColor> colorField(const json& j, const char* key, std::string& problem) {
  if (!j.contains(key)) return std::nullopt;
  if (!j[key].is_string()) {
    problem = std::string("'") + key + "' must be a colour string";
    return std::nullopt;
  }
  const std::string s = j[key].get<std::string>();
  // The real colour is not known yet; resolve puts it in when the sprite is drawn.
  if (s == "tint") return LayerColor{true, Color{}};
  auto c = parseHexColor(s);
  if (!c) {
    problem = std::string("'") + key + "' is not a colour: " + s;
    return std::nullopt;
  }
  return LayerColor{false, *c};
}

// Every number of the table is a fraction of a frame, an aspect or an opacity:
// anything this far out is a typing slip, and beyond a float it cannot be drawn.
constexpr double kLargest = 1000;

// A number in range, or nullopt (the caller says which field it was).
std::optional<float> numberIn(const json& v) {
  if (!v.is_number()) return std::nullopt;
  const auto d = v.get<double>();
  // Written as a negated range so that a NaN, which fails every comparison, is refused too.
  if (!(d >= -kLargest && d <= kLargest)) return std::nullopt;
  return static_cast<float>(d);
}

// The fields of one entry or layer, read by their kind. The first field of the
// wrong kind becomes the problem (and the entry is skipped) instead of a throw.
class Fields {
 public:
  // Keeps references only, so the JSON value and the problem string must outlive this object.
  Fields(const json& j, std::string& problem) : j_(j), problem_(problem) {}
  float num(const char* key, float fallback) {
    if (!j_.contains(key)) return fallback;
    if (auto v = numberIn(j_[key])) return *v;
    fail(std::string("'") + key + "' must be a number from -1000 to 1000");
    // Returning the fallback lets a caller read many fields in a row and test `problem` once at
    // the end.
    return fallback;
  }
  std::string text(const char* key, const std::string& fallback) {
    if (!j_.contains(key)) return fallback;
    if (j_[key].is_string()) return j_[key].get<std::string>();
    fail(std::string("'") + key + "' must be a text");
    return fallback;
  }
  bool flag(const char* key, bool fallback) {
    if (!j_.contains(key)) return fallback;
    if (j_[key].is_boolean()) return j_[key].get<bool>();
    fail(std::string("'") + key + "' must be true or false");
    return fallback;
  }

 private:
  void fail(const std::string& why) {
    if (problem_.empty()) problem_ = why;
  }
  const json& j_;
  std::string& problem_;
};

std::optional<SpriteLayer> parseLayer(const json& j, std::string& problem) {
  if (!j.is_object()) {
    problem = "a layer must be an object";
    return std::nullopt;
  }
  SpriteLayer l;
  Fields f(j, problem);
  const std::string shape = f.text("shape", "rect");
  // The shape must be known before the rest, because the defaults of "r" and "stroke" depend on
  // it.
  if (!problem.empty()) return std::nullopt;
  auto s = shapeNamed(shape);
  if (!s) {
    problem = "unknown shape '" + shape + "'";
    return std::nullopt;
  }
  l.shape = *s;
  l.x = f.num("x", 0);
  l.y = f.num("y", 0);
  l.w = f.num("w", 1);
  l.h = f.num("h", 1);
  l.radius = f.num("r", l.shape == Shape::RoundRect ? 0.2F : 0.0F);
  l.stroke = f.num("stroke", l.shape == Shape::Ring ? 0.08F : 0.0F);
  l.width = f.num("width", 0.06F);
  l.opacity = f.num("opacity", 1);
  // Any text other than "fill" counts as "fit".
  l.fillFrame = f.text("frame", "fit") == "fill";
  l.atop = f.flag("atop", false);
  l.text = f.text("text", std::string());
  l.bold = f.flag("bold", true);
  if (!problem.empty()) return std::nullopt;
  if (j.contains("points")) {
    if (!j["points"].is_array()) {
      problem = "points must be a list of [x, y] pairs";
      return std::nullopt;
    }
    for (const auto& p : j["points"]) {
      // The size is tested before indexing, and a malformed pair becomes nullopt, so it shares the
      // error path of a number out of range.
      const auto x = p.is_array() && p.size() == 2 ? numberIn(p[0]) : std::nullopt;
      const auto y = p.is_array() && p.size() == 2 ? numberIn(p[1]) : std::nullopt;
      if (!x || !y) {
        problem = "points must be [x, y] pairs of numbers from -1000 to 1000";
        return std::nullopt;
      }
      l.points.push_back(Vec2{*x, *y});
    }
  }
  // polygonSdf reads the first and last point without checking, so an empty list must not get past
  // here.
  if ((l.shape == Shape::Polygon && l.points.size() < 3) ||
      (l.shape == Shape::Line && l.points.size() < 2)) {
    problem = "a " + shape + " needs more points";
    return std::nullopt;
  }
  auto fill = colorField(j, "fill", problem);
  if (!problem.empty()) return std::nullopt;
  // A full layer without a fill is white, while the tile of the short form defaults to the tint.
  l.fill = fill.value_or(LayerColor{false, Color::rgb(0xFFFFFF)});
  l.fill2 = colorField(j, "fill2", problem);
  if (!problem.empty()) return std::nullopt;
  return l;
}

// The short form: one rounded tile with an optional symbol on it.
std::optional<SpriteDef> parseShort(const json& j, SpriteDef def, std::string& problem) {
  SpriteLayer tile;
  Fields f(j, problem);
  const std::string shape = f.text("shape", "roundrect");
  const std::string glyph = f.text("glyph", std::string());
  if (!problem.empty()) return std::nullopt;
  auto s = shapeNamed(shape);
  // These three need a text or a list of points, and the short form reads neither for its tile.
  if (!s || *s == Shape::Text || *s == Shape::Polygon || *s == Shape::Line) {
    problem = "the short form needs a rect, roundrect, ellipse or ring shape";
    return std::nullopt;
  }
  tile.shape = *s;
  tile.radius = f.num("r", 0.22F);
  if (!problem.empty()) return std::nullopt;
  tile.stroke = *s == Shape::Ring ? 0.08F : 0.0F;
  auto fill = colorField(j, "fill", problem);
  if (!problem.empty()) return std::nullopt;
  tile.fill = fill.value_or(LayerColor{true, Color{}});
  def.layers.push_back(tile);
  // Presence decides, not content: an empty glyph still adds a text layer.
  if (j.contains("glyph")) {
    SpriteLayer g;
    g.shape = Shape::Text;
    // The margins are equal on both sides: 0.12 + 0.76 + 0.12 and 0.22 + 0.56 + 0.22 both make 1.
    g.x = 0.12F;
    g.y = 0.22F;
    g.w = 0.76F;
    g.h = 0.56F;
    g.text = glyph;
    auto ink = colorField(j, "ink", problem);
    if (!problem.empty()) return std::nullopt;
    g.fill = ink.value_or(LayerColor{false, Color::rgb(0xFFFFFF)});
    def.layers.push_back(g);
  }
  return def;
}

struct Box {
  float x, y, w, h;
};

float clamp01(float v) {
  return std::clamp(v, 0.0F, 1.0F);
}

// Signed distance in pixels, negative inside. Symmetry folds the point into one quadrant around
// the box centre. For a 10 by 10 box at the origin with r 2, the point (13, 5) gives qx 5 and qy
// -3, so 5 + 0 - 2 = 3 pixels outside.
float roundRectSdf(float px, float py, const Box& b, float r) {
  const float hx = b.w / 2;
  const float hy = b.h / 2;
  // A radius beyond half the shorter side would turn the corner arcs inside out, so it is capped
  // and the box becomes a pill.
  r = std::min({r, hx, hy});
  const float qx = std::abs(px - (b.x + hx)) - (hx - r);
  const float qy = std::abs(py - (b.y + hy)) - (hy - r);
  const float ox = std::max(qx, 0.0F);
  const float oy = std::max(qy, 0.0F);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0F) - r;
}

float ellipseSdf(float px, float py, const Box& b) {
  // The half sizes are divisors below, so a flat box gets a tiny one instead of zero.
  const float a = std::max(b.w / 2, 1e-3F);
  const float c = std::max(b.h / 2, 1e-3F);
  const float x = px - (b.x + a);
  const float y = py - (b.y + c);
  // For a circle the plain distance is exact, so the approximation is kept for real ellipses.
  if (std::abs(a - c) < 1e-3F) return std::sqrt(x * x + y * y) - a;
  const float k0 = std::sqrt((x / a) * (x / a) + (y / c) * (y / c));
  const float k1 = std::sqrt((x / (a * a)) * (x / (a * a)) + (y / (c * c)) * (y / (c * c)));
  // Near the centre the quotient would be zero over zero; the nearest edge is the shorter half
  // axis away.
  if (k1 < 1e-6F) return -std::min(a, c);
  // Approximates the distance by dividing by the gradient. With half sizes 20 and 10 and a point
  // 30 to the right of the centre, k0 is 1.5 and k1 is 0.075, giving 10.
  return k0 * (k0 - 1.0F) / k1;
}

// `d` tracks the squared distance to the nearest edge, and `s` flips at each edge that a
// horizontal ray from the point crosses. An odd number of crossings leaves it negative, meaning
// inside, whichever way round the points run.
float polygonSdf(float px, float py, const std::vector<Vec2>& v) {
  float d = (px - v[0].x) * (px - v[0].x) + (py - v[0].y) * (py - v[0].y);
  float s = 1;
  // `j` trails `i` and starts at the last point, so the closing edge is covered without repeating
  // the first point.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const float ex = v[j].x - v[i].x;
    const float ey = v[j].y - v[i].y;
    const float wx = px - v[i].x;
    const float wy = py - v[i].y;
    // Clamping keeps the nearest point on the edge: from (0, 0) to (10, 0), the point (13, 4)
    // gives t = 1.3, cut to 1, hence a distance of 5. The small floor covers two equal points in a
    // row.
    const float t = clamp01((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-9F));
    const float bx = wx - ex * t;
    const float by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    // One end is inclusive and the other exclusive, so a ray through a shared corner does not
    // count both edges of a side as crossings.
    const bool c1 = py >= v[i].y;
    const bool c2 = py < v[j].y;
    const bool c3 = ex * wy > ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// Unsigned, and without a closing edge. rasterize subtracts half the line width from it, which
// also rounds the ends and joints.
float polylineDistance(float px, float py, const std::vector<Vec2>& v) {
  float best = 1e9F;
  for (std::size_t i = 0; i + 1 < v.size(); ++i) {
    const float ex = v[i + 1].x - v[i].x;
    const float ey = v[i + 1].y - v[i].y;
    const float wx = px - v[i].x;
    const float wy = py - v[i].y;
    const float t = clamp01((wx * ex + wy * ey) / std::max(ex * ex + ey * ey, 1e-9F));
    const float dx = wx - ex * t;
    const float dy = wy - ey * t;
    best = std::min(best, std::sqrt(dx * dx + dy * dy));
  }
  return best;
}

Color resolve(const LayerColor& c, const Color& tint) {
  // The tint's own alpha is dropped; the layer's opacity decides how far a tinted layer shows
  // through.
  return c.tint ? Color{tint.r, tint.g, tint.b, 1} : c.color;
}

Color mix(const Color& a, const Color& b, float t) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
               a.a + (b.a - a.a) * t};
}

// Takes a hue in degrees from 0 up, with saturation and value in 0..1. For 120, 0.5 and 0.8, c is
// 0.4, hp is 2 and x is 0, so the third branch gives green 0.4, and adding m = 0.4 makes (0.4,
// 0.8, 0.4).
Color hsv(float h, float s, float v) {
  const float c = v * s;
  const float hp = std::fmod(h / 60.0F, 6.0F);
  const float x = c * (1 - std::abs(std::fmod(hp, 2.0F) - 1));
  float r = 0, g = 0, b = 0;
  if (hp < 1) {
    r = c;
    g = x;
  } else if (hp < 2) {
    r = x;
    g = c;
  } else if (hp < 3) {
    g = c;
    b = x;
  } else if (hp < 4) {
    g = x;
    b = c;
  } else if (hp < 5) {
    r = x;
    b = c;
  } else {
    r = c;
    b = x;
  }
  const float m = v - c;
  return Color{r + m, g + m, b + m, 1};
}

}  // namespace

std::optional<Color> parseHexColor(const std::string& s) {
  if (s.size() != 7 && s.size() != 9) return std::nullopt;
  if (s[0] != '#') return std::nullopt;
  // Eight hex digits at most, which just fills 32 bits.
  unsigned v = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return std::nullopt;
    v = v * 16 +
        static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) != 0
                                  ? c - '0'
                                  : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
  }
  if (s.size() == 7) return Color::rgb(v);
  // With nine characters the last two digits are alpha: "#FF000080" splits into 0xFF0000 and 128 /
  // 255, about 0.5.
  return Color::rgb(v >> 8U, static_cast<float>(v & 0xFFU) / 255.0F);
}

// An entry whose "color" replaced its tint marks with a fixed colour reports false here, even if
// its base is tinted.
bool SpriteDef::usesTint() const {
  return std::any_of(layers.begin(), layers.end(), [](const SpriteLayer& l) {
    return l.fill.tint || (l.fill2 && l.fill2->tint);
  });
}

namespace {

SpriteLayer textLayer(const std::string& text, Box box, LayerColor ink) {
  SpriteLayer g;
  g.shape = Shape::Text;
  g.x = box.x;
  g.y = box.y;
  g.w = box.w;
  g.h = box.h;
  g.text = text;
  g.fill = ink;
  return g;
}

// Builds one entry, resolving "use" through `raw`; `busy` catches cycles.
std::optional<SpriteDef> buildEntry(const std::string& name,
                                    const std::map<std::string, const json*>& raw,
                                    std::map<std::string, SpriteDef>& done,
                                    std::vector<std::string>& busy, std::string& problem) {
  // An entry may already have been built as the base of an earlier one.
  if (auto it = done.find(name); it != done.end()) return it->second;
  if (std::find(busy.begin(), busy.end(), name) != busy.end()) {
    problem = "\"use\" goes round in a circle through " + name;
    return std::nullopt;
  }
  auto rit = raw.find(name);
  if (rit == raw.end()) {
    problem = "uses '" + name + "', which is not in the table";
    return std::nullopt;
  }
  const json& entry = *rit->second;
  SpriteDef def;
  def.name = name;
  Fields f(entry, problem);
  // 0 stands for "not given": the first base then supplies the aspect, and without a base it
  // becomes 1 further down.
  def.aspect = f.num("aspect", 0);
  const std::string glyph = f.text("glyph", std::string());
  const std::string badge = f.text("badge", std::string());
  if (!problem.empty()) return std::nullopt;
  const bool composed = entry.contains("use") || entry.contains("layers");
  if (entry.contains("use")) {
    std::vector<std::string> bases;
    if (entry["use"].is_string()) bases.push_back(entry["use"].get<std::string>());
    if (entry["use"].is_array()) {
      for (const auto& b : entry["use"]) {
        if (b.is_string()) bases.push_back(b.get<std::string>());
      }
    }
    if (bases.empty()) {
      problem = "\"use\" must name sprites";
      return std::nullopt;
    }
    // The name is on the list only while its bases are built, so two entries may share a base. If
    // a uses b and b uses a, the second visit to a finds it here. A failure leaves the name
    // behind, but fromJson starts each entry with a fresh list.
    busy.push_back(name);
    for (const std::string& b : bases) {
      auto base = buildEntry(b, raw, done, busy, problem);
      if (!base) return std::nullopt;
      if (def.aspect == 0) def.aspect = base->aspect;
      // Base layers are copied in first, in the order named, so the entry's own layers are drawn
      // over them.
      def.layers.insert(def.layers.end(), base->layers.begin(), base->layers.end());
    }
    busy.pop_back();
  }
  if (def.aspect == 0) def.aspect = 1;
  // rasterize divides by the aspect, so zero and negative values must stop here.
  if (!(def.aspect > 0.05F && def.aspect < 20)) {
    problem = "the aspect must be from 0.05 to 20";
    return std::nullopt;
  }
  if (entry.contains("layers")) {
    if (!entry["layers"].is_array()) {
      problem = "\"layers\" must be a list";
      return std::nullopt;
    }
    for (const auto& lj : entry["layers"]) {
      auto layer = parseLayer(lj, problem);
      if (!layer) return std::nullopt;
      def.layers.push_back(std::move(*layer));
    }
  }
  // The short form applies only when the entry has neither "use" nor "layers"; it reads "glyph"
  // and "ink" itself.
  if (!composed) {
    auto shortDef = parseShort(entry, def, problem);
    if (!shortDef) return std::nullopt;
    def = std::move(*shortDef);
  } else {
    auto ink = colorField(entry, "ink", problem);
    if (!problem.empty()) return std::nullopt;
    const LayerColor inkColor = ink.value_or(LayerColor{false, Color::rgb(0xFFFFFF)});
    if (entry.contains("glyph")) {
      def.layers.push_back(textLayer(glyph, Box{0.14F, 0.24F, 0.72F, 0.52F}, inkColor));
    }
    if (entry.contains("badge")) {
      SpriteLayer pill;
      pill.shape = Shape::RoundRect;
      pill.x = 0.52F;
      pill.y = 0.70F;
      pill.w = 0.42F;
      pill.h = 0.24F;
      pill.radius = 0.12F;
      pill.fill = LayerColor{false, Color::rgb(0x1E2333, 0.85F)};
      // The pill goes in before its text, since layers are drawn in list order.
      def.layers.push_back(pill);
      def.layers.push_back(textLayer(badge, Box{0.55F, 0.72F, 0.36F, 0.20F}, inkColor));
    }
  }
  if (entry.contains("color")) {
    auto c = colorField(entry, "color", problem);
    // The key is known to be present, so an empty result can only mean a bad colour.
    if (!c) return std::nullopt;
    for (SpriteLayer& l : def.layers) {
      // Recolours copies, including layers taken from bases, so one tintable base can serve
      // several entries of fixed colours.
      if (l.fill.tint) l.fill = *c;
      if (l.fill2 && l.fill2->tint) l.fill2 = *c;
    }
  }
  // Reached by an entry with an empty "layers" list and nothing else to draw.
  if (def.layers.empty()) {
    problem = "no layers";
    return std::nullopt;
  }
  // Only finished entries are stored. A broken base is tried again for each user, and each of them
  // reports the problem.
  done[name] = def;
  return def;
}

}  // namespace

// One bad entry costs only itself and its users: the rest still load, and `problems` gains a line
// for each one skipped. A document that cannot be read gives an empty book.
SpriteBook SpriteBook::fromJson(const std::string& jsonText, std::vector<std::string>& problems) {
  SpriteBook book;
  json doc;
  try {
    doc = json::parse(jsonText);
  } catch (const json::exception& e) {
    problems.push_back(std::string("(document): not valid JSON: ") + e.what());
    return book;
  }
  if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    problems.push_back("/sprites: must be an array of sprites");
    return book;
  }
  // Points into `doc`, which must not change while entries are being built. It is filled
  // completely first, so an entry may use one that comes later in the table.
  std::map<std::string, const json*> raw;
  std::vector<std::string> order;
  const json& sprites = doc["sprites"];
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const json& entry = sprites[i];
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      problems.push_back("/sprites/" + std::to_string(i) + ": a sprite needs a name, as a text");
      continue;
    }
    const std::string name = entry["name"].get<std::string>();
    // The first entry of a name wins.
    if (raw.count(name) != 0) {
      problems.push_back(name + ": named twice");
      continue;
    }
    raw[name] = &entry;
    order.push_back(name);
  }
  std::map<std::string, SpriteDef> done;
  for (const std::string& name : order) {
    std::string problem;
    std::vector<std::string> busy;
    std::optional<SpriteDef> def;
    try {
      def = buildEntry(name, raw, done, busy, problem);
    } catch (const json::exception& e) {
      // Every field is read by its kind above; this is the net under that.
      def.reset();
      problem = std::string("a value of the wrong kind (") + e.what() + ")";
    }
    if (def) {
      book.add(std::move(*def));
    } else {
      problems.push_back(name + ": " + problem);
    }
  }
  return book;
}

void SpriteBook::add(SpriteDef def) {
  // A definition with a name already present replaces the earlier one.
  defs_[def.name] = std::move(def);
}

// The pointer refers to the book's own copy and must not outlive the book; an unknown name gives
// nullptr.
const SpriteDef* SpriteBook::find(const std::string& name) const {
  auto it = defs_.find(name);
  return it == defs_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteBook::names() const {
  std::vector<std::string> out;
  for (const auto& [n, d] : defs_) out.push_back(n);
  return out;
}

// Takes the first letter or digit of the first two words, where any other character separates
// words: "gold_coin" gives "GC" and "level-2" gives "L2".
std::string initialsOf(const std::string& name) {
  std::string out;
  bool atStart = true;
  for (char c : name) {
    const bool alnum = std::isalnum(static_cast<unsigned char>(c)) != 0;
    if (alnum && atStart && out.size() < 2)
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    atStart = !alnum;
  }
  if (out.empty()) out = "?";
  return out;
}

SpriteDef fallbackSprite(const std::string& name) {
  // The hue comes from a hash of the name alone, so a name keeps its colour from run to run.
  // Unsigned overflow wraps by definition.
  std::uint32_t h = 2166136261U;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619U;
  }
  const Color base = hsv(static_cast<float>(h % 360U), 0.50F, 0.80F);
  SpriteDef def;
  def.name = name;
  SpriteLayer tile;
  tile.shape = Shape::RoundRect;
  tile.radius = 0.18F;
  tile.fill = LayerColor{false, base};
  tile.fill2 = LayerColor{false, mix(base, Color{0, 0, 0, 1}, 0.25F)};
  def.layers.push_back(tile);
  // Diagonal bands make a stand-in easy to tell from a designed picture.
  for (float off : {0.0F, 0.45F}) {
    SpriteLayer band;
    band.shape = Shape::Polygon;
    // The y axis points down, so each band leans right from the bottom edge at 1 to the top edge
    // at 0.
    band.points = {{off, 1}, {off + 0.22F, 1}, {off + 0.72F, 0}, {off + 0.5F, 0}};
    band.fill = LayerColor{false, Color{1, 1, 1, 1}};
    band.opacity = 0.16F;
    def.layers.push_back(band);
  }
  SpriteLayer text;
  text.shape = Shape::Text;
  text.x = 0.14F;
  text.y = 0.24F;
  text.w = 0.72F;
  text.h = 0.52F;
  text.text = initialsOf(name);
  text.fill = LayerColor{false, Color{1, 1, 1, 1}};
  def.layers.push_back(text);
  return def;
}

void Canvas::blend(int x, int y, const Color& c, float coverage) {
  // Pixels off the canvas are ignored, so painters may run over the edge.
  if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0) return;
  float* p = &px[(static_cast<std::size_t>(y) * width + x) * 4];
  const float a = c.a * coverage;
  const float keep = 1 - a;
  // Stored colours are already multiplied by alpha. White at half coverage over an empty pixel
  // leaves 0.5 in all four values.
  p[0] = c.r * a + p[0] * keep;
  p[1] = c.g * a + p[1] * keep;
  p[2] = c.b * a + p[2] * keep;
  p[3] = a + p[3] * keep;
}

std::vector<std::uint32_t> Canvas::toArgb() const {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float a = px[i * 4 + 3];
    auto ch = [&](float premul) {
      // Undoes the multiplication: 0.5 / 0.5 gives 255 again, with an alpha of 128. A pixel with
      // almost no alpha would divide by zero, so its colour becomes 0.
      const float v = a > 1e-6F ? premul / a : 0.0F;
      return static_cast<std::uint32_t>(std::lround(clamp01(v) * 255.0F));
    };
    const auto al = static_cast<std::uint32_t>(std::lround(clamp01(a) * 255.0F));
    out[i] = (al << 24U) | (ch(px[i * 4]) << 16U) | (ch(px[i * 4 + 1]) << 8U) | ch(px[i * 4 + 2]);
  }
  return out;
}

void rasterize(const SpriteDef& def, Canvas& canvas, const Color& tint, const TextPainter& text) {
  const auto cw = static_cast<float>(canvas.width);
  const auto ch = static_cast<float>(canvas.height);
  Box frame{0, 0, cw, ch};
  // Fits the largest centred frame of the wanted aspect: on a 200 by 100 canvas, aspect 1 gives a
  // frame 100 wide starting at x = 50.
  if (cw / ch > def.aspect) {
    frame.w = ch * def.aspect;
    frame.x = (cw - frame.w) / 2;
  } else {
    frame.h = cw / def.aspect;
    frame.y = (ch - frame.h) / 2;
  }
  // Coverage of the last layer drawn without "atop", which "atop" layers stay inside.
  std::vector<float> mask(static_cast<std::size_t>(canvas.width) * canvas.height, 0.0F);
  for (const SpriteLayer& l : def.layers) {
    const Box f = l.fillFrame ? Box{0, 0, cw, ch} : frame;
    // Radii, strokes and line widths scale with the shorter side, so they stay even in a frame
    // that is not square.
    const float unit = std::min(f.w, f.h);
    const Box b{f.x + l.x * f.w, f.y + l.y * f.h, l.w * f.w, l.h * f.h};
    Color c1 = resolve(l.fill, tint);
    c1.a *= l.opacity;
    // Without a second fill, c2 copies c1 with the opacity already applied, so it must not be
    // multiplied again.
    Color c2 = l.fill2 ? resolve(*l.fill2, tint) : c1;
    if (l.fill2) c2.a *= l.opacity;
    if (l.shape == Shape::Text) {
      if (text) text(canvas, l.text, Rect{b.x, b.y, b.w, b.h}, c1, l.bold);
      // Leaves before the mask is cleared, so an "atop" layer after a text still follows the shape
      // beneath it.
      continue;
    }
    // The loops below write only the pixels near this layer, so coverage of the previous one would
    // otherwise remain elsewhere.
    if (!l.atop) std::fill(mask.begin(), mask.end(), 0.0F);
    std::vector<Vec2> pts;
    float x0 = b.x, y0 = b.y, x1 = b.x + b.w, y1 = b.y + b.h;
    if (l.shape == Shape::Polygon || l.shape == Shape::Line) {
      // Points are fractions of the frame and ignore the layer's own box. The bounds start
      // inverted so that the first point sets all four.
      x0 = y0 = 1e9F;
      x1 = y1 = -1e9F;
      for (const Vec2& p : l.points) {
        pts.push_back(Vec2{f.x + p.x * f.w, f.y + p.y * f.h});
        x0 = std::min(x0, pts.back().x);
        y0 = std::min(y0, pts.back().y);
        x1 = std::max(x1, pts.back().x);
        y1 = std::max(y1, pts.back().y);
      }
    }
    const float stroke = l.stroke * unit;
    const float lineHalf = l.width * unit / 2;
    // Two extra pixels leave room for the soft edge.
    const float pad = stroke + lineHalf + 2;
    // Cutting to the canvas makes the range empty for a layer wholly outside it, and the loops
    // then do nothing.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0 - pad)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0 - pad)));
    const int ix1 = std::min(canvas.width - 1, static_cast<int>(std::ceil(x1 + pad)));
    const int iy1 = std::min(canvas.height - 1, static_cast<int>(std::ceil(y1 + pad)));
    const float gy0 = y0;
    // The floor of one pixel keeps the gradient from dividing by zero on a flat shape.
    const float gh = std::max(y1 - y0, 1.0F);
    for (int y = iy0; y <= iy1; ++y) {
      const float py = static_cast<float>(y) + 0.5F;
      // The gradient runs from "fill" at the top of the shape to "fill2" at its bottom, so one
      // colour serves a whole row.
      const Color c = l.fill2 ? mix(c1, c2, clamp01((py - gy0) / gh)) : c1;
      for (int x = ix0; x <= ix1; ++x) {
        const float px = static_cast<float>(x) + 0.5F;
        float d = 0;
        switch (l.shape) {
          case Shape::Rect:
            d = roundRectSdf(px, py, b, 0);
            break;
          case Shape::RoundRect:
            d = roundRectSdf(px, py, b, l.radius * unit);
            break;
          case Shape::Ellipse:
          case Shape::Ring:
            d = ellipseSdf(px, py, b);
            break;
          case Shape::Polygon:
            d = polygonSdf(px, py, pts);
            break;
          case Shape::Line:
            d = polylineDistance(px, py, pts) - lineHalf;
            break;
          case Shape::Text:
            break;
        }
        // Keeps only a band just inside the outline. With stroke 4, a distance of -2 becomes -2
        // (inside), -4 and 0 both become 0 (its edges), and -10 becomes 6 (the hole). Lines
        // already took their thickness from "width".
        if (stroke > 0 && l.shape != Shape::Line) d = std::abs(d + stroke / 2) - stroke / 2;
        // The edge fades over one pixel: distance -0.5 is full, 0 is half and 0.5 is none.
        float cover = clamp01(0.5F - d);
        float& m = mask[static_cast<std::size_t>(y) * canvas.width + x];
        if (l.atop) {
          // The mask is read but not changed, so several "atop" layers in a row are all cut to the
          // same shape. It holds coverage without opacity, so a faint base still cuts fully.
          cover *= m;
        } else {
          m = cover;
        }
        canvas.blend(x, y, c, cover);
      }
    }
  }
}

}  // namespace kv::window
