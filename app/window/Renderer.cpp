// SPDX-License-Identifier: MIT
#include "app/window/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Layout.h"
#include "platform/Runtime.h"

namespace kv::window {

namespace {

// Draws a tree of view objects through SDL's 2D renderer, back to front, with a fixed logical
// screen scaled to the output and centred. drawFrame prepares theme, clip and background, then
// drawNode walks down the tree, handing on a map from logical to device pixels and an alpha;
// clips_ holds the nested clip rectangles, so a push needs its pop. Rounded shapes and sprites are
// rasterised once and cached by size, and leading screens that stay the same are copied from one
// stored picture. setOutput must run before drawing at a new size, and endFrame after a frame,
// since its counter ages the caches.
constexpr float kW = Runtime::kScreenWidth;
constexpr float kH = Runtime::kScreenHeight;
// How long a texture may go unused before endFrame may drop it: ten seconds at 60 frames a second.
// The limits below are soft: a cache over its limit loses just its old entries, so it can stay
// larger.
constexpr std::uint64_t kTextureKeepFrames = 600;
constexpr std::size_t kShapeSoftLimit = 400;
// Room for every picture of the scene at its size (prefetched ones included), so
// they are not dropped and drawn again in turn.
constexpr std::size_t kSpriteSoftLimit = 1200;

Uint8 byte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
}

Color lighten(Color c, float t) {
  c.r += (1 - c.r) * t;
  c.g += (1 - c.g) * t;
  c.b += (1 - c.b) * t;
  return c;
}

Color darken(Color c, float k) {
  c.r *= k;
  c.g *= k;
  c.b *= k;
  return c;
}

// Pulls the colour three quarters of the way to a grey between 0.55 and 0.85 that still follows
// its brightness. Black ends near 0.41 and white near 0.89, so dark and light controls stay apart
// when disabled.
Color greyOut(Color c) {
  const float lum = 0.3F * c.r + 0.59F * c.g + 0.11F * c.b;
  const float grey = 0.55F + lum * 0.3F;
  c.r += (grey - c.r) * 0.75F;
  c.g += (grey - c.g) * 0.75F;
  c.b += (grey - c.b) * 0.75F;
  return c;
}

std::string iconSprite(int n) {
  switch (n) {
    case 0:
      return "inline_money";
    case 1:
      return "inline_rate";
    default:
      return "inline_" + std::to_string(n);
  }
}

// Eases from 0 at `e0` to 1 at `e1`, with 0.5 halfway. The two must differ, as their distance is
// the divisor.
float smoothstep(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0F, 1.0F);
  return t * t * (3 - 2 * t);
}

SpriteDef chevronSprite() {
  SpriteDef d;
  d.name = "ui_chevron";
  SpriteLayer l;
  l.shape = Shape::Line;
  l.points = {{0.2F, 0.38F}, {0.5F, 0.66F}, {0.8F, 0.38F}};
  l.width = 0.14F;
  // White, because a texture's colour mod multiplies: white takes on whatever ink is asked for.
  l.fill = LayerColor{false, Color{1, 1, 1, 1}};
  d.layers.push_back(l);
  return d;
}

SDL_FRect frect(const Rect& r) {
  return SDL_FRect{r.x, r.y, r.w, r.h};
}

// A rounded panel that sits on another one (a bar track on a card, a row in a
// list) lies flat: only cards on the screen's ground and buttons cast shadows.
bool intersects(const Rect& r, const SDL_Rect& clip, float margin) {
  // `margin` widens the rectangle on its four sides. The comparisons are strict, so touching is
  // not enough: a rectangle ending at x = 100 misses a clip that starts there with margin 0, but
  // meets it with margin 10.
  return r.x - margin < static_cast<float>(clip.x + clip.w) &&
         r.x + r.w + margin > static_cast<float>(clip.x) &&
         r.y - margin < static_cast<float>(clip.y + clip.h) &&
         r.y + r.h + margin > static_cast<float>(clip.y);
}

bool castsShadow(const ViewObject& obj) {
  if (obj.button) return true;
  for (const ViewObject* p = obj.parent(); p != nullptr; p = p->parent()) {
    // A square ancestor, one with its image off or one of alpha 0.5 or less does not count as a
    // card, and the walk goes on above it.
    if (p->image && p->image->enabled && p->image->cornerRadius > 0 && p->image->color.a > 0.5F)
      return false;
  }
  return true;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Log& log, SpriteBook sprites, const Theme& theme)
    : sdl_(renderer),
      log_(log),
      sprites_(std::move(sprites)),
      baseTheme_(theme),
      theme_(theme),
      fonts_(log),
      text_(renderer, fonts_) {
  // A picture of this name already in the book wins. drawDropdown relies on the name being there.
  if (sprites_.find("ui_chevron") == nullptr) sprites_.add(chevronSprite());
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

// The textures belong to sdl_, so this must run while that renderer still exists. The renderer
// itself was passed in and is left alone.
Renderer::~Renderer() {
  if (steady_ != nullptr) SDL_DestroyTexture(steady_);
  for (auto& [k, c] : spriteCache_) SDL_DestroyTexture(c.texture);
  for (auto& [k, c] : shapeCache_) SDL_DestroyTexture(c.texture);
}

// The smaller of the two ratios keeps the whole logical screen visible. For a 540×960 screen in a
// 1280×720 output the scale is 0.75, the picture is 405 wide and starts at x = 437, with bars at
// both sides. Sizes below 1 are raised to 1, so the scale cannot become 0.
void Renderer::setOutput(int width, int height) {
  outW_ = std::max(1, width);
  outH_ = std::max(1, height);
  scale_ = std::min(static_cast<float>(outW_) / kW, static_cast<float>(outH_) / kH);
  offsetX_ = std::floor((static_cast<float>(outW_) - kW * scale_) / 2);
  offsetY_ = std::floor((static_cast<float>(outH_) - kH * scale_) / 2);
}

// ---- clipping ----

void Renderer::applyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(sdl_, nullptr);
  } else {
    SDL_RenderSetClipRect(sdl_, &clips_.back());
  }
}

void Renderer::pushClip(const Rect& r) {
  // Rounded outwards, so a pixel that is partly inside stays visible: x 10.4 with width 5.2
  // becomes 10 to 16.
  SDL_Rect next{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                static_cast<int>(std::ceil(r.x + r.w) - std::floor(r.x)),
                static_cast<int>(std::ceil(r.y + r.h) - std::floor(r.y))};
  next.w = std::max(0, next.w);
  next.h = std::max(0, next.h);
  // Cut down to the clip in force, so a child cannot draw outside what its ancestors let through.
  // Where the two do not meet, an empty clip is still pushed, which keeps pushes and pops in step.
  if (!clips_.empty()) {
    SDL_Rect both{};
    if (SDL_IntersectRect(&clips_.back(), &next, &both) == SDL_FALSE) both = SDL_Rect{0, 0, 0, 0};
    next = both;
  }
  clips_.push_back(next);
  applyClip();
}

void Renderer::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

// ---- primitives ----

void Renderer::fillRect(const Rect& r, const Color& c) {
  // Opacity is judged after rounding: alpha 0.999 becomes 255 and takes the faster copy.
  const Uint8 a = byte(c.a);
  // Opaque fills replace what is below: the software renderer then copies
  // instead of blending each pixel.
  SDL_SetRenderDrawBlendMode(sdl_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl_, byte(c.r), byte(c.g), byte(c.b), a);
  const SDL_FRect f = frect(r);
  SDL_RenderFillRectF(sdl_, &f);
}

// Makes a white texture whose alpha holds the shape, so one texture serves many colours through
// the colour mod. With `blur`, the texture is larger by that many pixels on each side. The texture
// belongs to the cache: callers must not destroy it, and must set its mods before use because
// others share it.
SDL_Texture* Renderer::shapeTexture(int w, int h, int radius, int stroke, int blur) {
  w = std::clamp(w, 1, 4096);
  h = std::clamp(h, 1, 4096);
  const auto key = std::make_tuple(w, h, radius, stroke, blur);
  if (auto it = shapeCache_.find(key); it != shapeCache_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  const int tw = w + 2 * blur;
  const int th = h + 2 * blur;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(tw) * th);
  const float hx = static_cast<float>(w) / 2;
  const float hy = static_cast<float>(h) / 2;
  // Limited to half the shorter side, so a too large radius gives a capsule.
  const float r = std::min({static_cast<float>(radius), hx, hy});
  for (int y = 0; y < th; ++y) {
    for (int x = 0; x < tw; ++x) {
      // Signed distance from the pixel's centre to the outline, negative inside. For a 100×100
      // shape of radius 10, the leftmost pixel halfway down has qx = 49.5 - 40 = 9.5, so d = -0.5
      // and it is fully covered; one pixel further out d would be 0.5 and the cover 0.
      const float qx = std::abs(static_cast<float>(x - blur) + 0.5F - hx) - (hx - r);
      const float qy = std::abs(static_cast<float>(y - blur) + 0.5F - hy) - (hy - r);
      const float ox = std::max(qx, 0.0F);
      const float oy = std::max(qy, 0.0F);
      float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0F) - r;
      // Turns the filled shape into a band just inside its edge. With stroke 4, d is 0 at the
      // edge, -2 in the middle of the band and 0 again 4 pixels in, so the outline does not grow
      // past the rectangle.
      if (stroke > 0)
        d = std::abs(d + static_cast<float>(stroke) / 2) - static_cast<float>(stroke) / 2;
      // A shadow fades from full at 0.6 of the blur inside the edge to nothing at the whole blur
      // outside it. Without blur the edge is smoothed over one pixel.
      const float a = blur > 0 ? 1.0F - smoothstep(-static_cast<float>(blur) * 0.6F,
                                                   static_cast<float>(blur), d)
                               : std::clamp(0.5F - d, 0.0F, 1.0F);
      px[static_cast<std::size_t>(y) * tw + x] =
          (static_cast<std::uint32_t>(byte(a)) << 24U) | 0xFFFFFFU;
    }
  }
  // The surface borrows the memory of `px`, so it must be turned into a texture and freed before
  // the vector goes.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), tw, th, 32, tw * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* t = s != nullptr ? SDL_CreateTextureFromSurface(sdl_, s) : nullptr;
  if (s != nullptr) SDL_FreeSurface(s);
  if (t != nullptr) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // A failed texture is cached as null as well, so it is not rasterised again while the entry
  // lasts. Callers check for null.
  shapeCache_[key] = Cached{t, frame_};
  return t;
}

namespace {

// One stretch of a line of a large shape and where it comes from in the small one.
struct Span {
  int at;    // in the large shape
  int from;  // in the small one
  int length;
};

// The stretches [a, b) of a large shape `length` long covers, copied from a small
// one `small` long with the same `corner`s at both ends: the corners come as
// they are and the part between them, which repeats, in tiles.
std::vector<Span> spansOf(int a, int b, int length, int small, int corner) {
  std::vector<Span> out;
  // For copyShape this comes to kShapeTile, which must be above 0, as it is the divisor below.
  // Example: length 100, small 40 and corner 12 give a tile of 16: 0 to 12 comes from 0, 12 to 88
  // in tiles from 12, and 88 to 100 from 28.
  const int tile = small - 2 * corner;
  for (int x = a; x < b;) {
    if (x < corner) {
      const int end = std::min(b, corner);
      out.push_back({x, x, end - x});
      x = end;
    } else if (x >= length - corner) {
      // Measured from the far end, so the last corner lines up with the small shape's last corner.
      out.push_back({x, x - (length - small), b - x});
      x = b;
    } else {
      // The range may start inside a tile. With tile 16 and corner 12, x = 20 is 8 into it, so the
      // first piece is 8 long and comes from 20; the next starts a full tile.
      const int m = (x - corner) % tile;
      const int end = std::min({b, length - corner, x + tile - m});
      out.push_back({x, corner + m, end - x});
      x = end;
    }
  }
  return out;
}

}  // namespace

// The radius test keeps the two shapes alike: beyond half the shorter side shapeTexture would
// shrink the radius of the large shape but not that of the small one.
bool Renderer::slices(int w, int h, int radius) {
  // Small shapes keep a texture of their own: one copy is faster than pieces.
  return radius >= 0 && 2 * radius <= std::min(w, h) && w * h >= kShapeSliceArea;
}

// A rounded shape's corners depend only on its radius and blur, and between
// them each of its rows (top and bottom) or columns (the sides) is the same all
// along: so a large shape is copied from a small one with the same radius and
// blur, pixel for pixel the same, instead of keeping a texture of every size.
void Renderer::copyShape(int w, int h, int radius, int blur, const SDL_Rect& part, int x0, int y0,
                         const Color& mod) {
  const int size = 2 * radius + kShapeTile;
  SDL_Texture* t = shapeTexture(size, size, radius, 0, blur);
  if (t == nullptr) return;
  // The mods stay on the cached texture from its last use, perhaps in another colour, so they are
  // set before each round of copies.
  SDL_SetTextureColorMod(t, byte(mod.r), byte(mod.g), byte(mod.b));
  SDL_SetTextureAlphaMod(t, byte(mod.a));
  const int corner = blur + radius;
  const int small = size + 2 * blur;
  // `part` is counted in the large shape with its blur margin, so (0, 0) is the outer corner of
  // the margin, and that corner lands on x0, y0. The pieces meet without overlapping, so a
  // see-through colour is not blended twice.
  for (const Span& y : spansOf(part.y, part.y + part.h, h + 2 * blur, small, corner)) {
    for (const Span& x : spansOf(part.x, part.x + part.w, w + 2 * blur, small, corner)) {
      const SDL_Rect src{x.from, y.from, x.length, y.length};
      const SDL_Rect dst{x0 + x.at, y0 + y.at, x.length, y.length};
      SDL_RenderCopy(sdl_, t, &src, &dst);
    }
  }
}

// Size and position are rounded to whole pixels, so textures are copied unscaled and edges stay
// sharp. A rectangle that rounds to nothing is not drawn.
void Renderer::fillRounded(const Rect& r, float radius, const Color& c, float stroke) {
  const int w = static_cast<int>(std::lround(r.w));
  const int h = static_cast<int>(std::lround(r.h));
  if (w <= 0 || h <= 0) return;
  const int rad = static_cast<int>(std::lround(radius));
  const int x = static_cast<int>(std::round(r.x));
  const int y = static_cast<int>(std::round(r.y));
  // Outlines take a texture of their own, as copyShape makes filled shapes.
  if (stroke < 0.5F && slices(w, h, rad)) {
    if (byte(c.a) < 255) {
      copyShape(w, h, rad, 0, SDL_Rect{0, 0, w, h}, x, y, c);
      return;
    }
    // Opaque, everything but the four corners is solid: filled, not blended.
    fillRect(Rect{static_cast<float>(x + rad), static_cast<float>(y),
                  static_cast<float>(w - 2 * rad), static_cast<float>(h)},
             c);
    // The strips at the left and right hold the corners and the straight edge between them. With
    // width 300 and radius 20 the fill covers x 20 to 280 and the strips the 20 pixels at either
    // end. Radius 0 leaves them empty.
    for (const SDL_Rect& side : {SDL_Rect{0, 0, rad, h}, SDL_Rect{w - rad, 0, rad, h}})
      copyShape(w, h, rad, 0, side, x, y, c);
    return;
  }
  SDL_Texture* t = shapeTexture(w, h, rad, static_cast<int>(std::lround(stroke)), 0);
  if (t == nullptr) return;
  SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
  SDL_SetTextureAlphaMod(t, byte(c.a));
  const SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                      static_cast<float>(h)};
  SDL_RenderCopyF(sdl_, t, nullptr, &dst);
}

// Draws a blurred shape of the panel's size, moved down a little, and must come before the panel,
// which covers its inner part. At scale 1 the blur is 9 pixels and the shift 3.
void Renderer::drawShadow(const Rect& r, float radius, float alpha) {
  const int blur = std::max(2, static_cast<int>(std::lround(9 * scale_)));
  const int w = static_cast<int>(std::lround(r.w));
  const int h = static_cast<int>(std::lround(r.h));
  if (w <= 0 || h <= 0 || alpha <= 0.01F) return;
  const int shapeRadius = static_cast<int>(std::lround(radius));
  const bool sliced = slices(w, h, shapeRadius);
  SDL_Texture* t = sliced ? nullptr : shapeTexture(w, h, shapeRadius, 0, blur);
  if (!sliced && t == nullptr) return;
  // The same ink as the bytes 12, 18, 40 set just below, so a sliced shadow and one with its own
  // texture look alike.
  const Color ink{12.0F / 255, 18.0F / 255, 40.0F / 255, alpha};
  if (t != nullptr) {
    SDL_SetTextureColorMod(t, 12, 18, 40);
    SDL_SetTextureAlphaMod(t, byte(alpha));
  }
  // Only the parts that show around the panel are copied: the panel covers the
  // middle, and blending that in software cost more than the rest of a frame.
  const int off = static_cast<int>(std::lround(3 * scale_));
  const int tw = w + 2 * blur;
  const int th = h + 2 * blur;
  const int rad = std::min(static_cast<int>(std::lround(radius)), std::min(w, h) / 2);
  // Rows are counted in the shadow's texture, where the panel starts at blur - off because the
  // shadow sits lower. From `top` to `bottom` the panel is past its rounded corners and hides the
  // middle. With blur 9, shift 3, radius 14 and height 200 they are 20 and 192.
  const int top = std::clamp(blur - off + rad, 0, th);
  const int bottom = std::clamp(blur - off + h - rad, top, th);
  const int x0 = static_cast<int>(std::round(r.x)) - blur;
  const int y0 = static_cast<int>(std::round(r.y)) - blur + off;
  auto copy = [&](int sx, int sy, int sw, int sh) {
    if (sw <= 0 || sh <= 0) return;
    if (sliced) {
      copyShape(w, h, shapeRadius, blur, SDL_Rect{sx, sy, sw, sh}, x0, y0, ink);
      return;
    }
    const SDL_Rect src{sx, sy, sw, sh};
    const SDL_Rect dst{x0 + sx, y0 + sy, sw, sh};
    SDL_RenderCopy(sdl_, t, &src, &dst);
  };
  // Four parts that do not overlap: the full width above and below, where the corners let the
  // shadow through, then the two side margins between them.
  copy(0, 0, tw, top);
  copy(0, bottom, tw, th - bottom);
  copy(0, top, blur, bottom - top);
  copy(blur + w, top, tw - blur - w, bottom - top);
}

// Alpha is left out because it is set by the alpha mod at drawing time, so a fade does not make
// new textures. Tints that round to the same bytes share one.
std::string Renderer::spriteKey(const SpriteDef& def, int w, int h, const Color& tint) {
  char tintKey[16];
  std::snprintf(tintKey, sizeof tintKey, "%02x%02x%02x", byte(tint.r), byte(tint.g), byte(tint.b));
  return def.name + "|" + std::to_string(w) + "x" + std::to_string(h) + "|" + tintKey;
}

const SpriteDef& Renderer::spriteNamed(const std::string& name) {
  if (const SpriteDef* def = sprites_.find(name)) return *def;
  if (warned_.insert(name).second) {
    log_.info("window: no picture named '" + name +
              "' in sprites.json; drawing a generated stand-in");
  }
  sprites_.add(fallbackSprite(name));
  return *sprites_.find(name);
}

// Builds sprite textures ahead of use and returns true when the time ran out with work left, so
// that the caller can call again. Cached pictures are passed over, so repeated calls move on.
// Objects that are not active are included, which readies screens before they are shown. Time is
// checked before a texture is built, so the last one may overrun the budget.
bool Renderer::prefetch(const ViewObject& root, double budgetSeconds) {
  const Uint64 start = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  std::vector<const ViewObject*> stack{&root};
  while (!stack.empty()) {
    const ViewObject* o = stack.back();
    stack.pop_back();
    for (const auto& c : o->children()) stack.push_back(c.get());
    if (!o->image || o->image->sprite.empty() || o->parent() == nullptr) continue;
    const Rect r = screenRect(*o, kW, kH);
    // Own scale is divided out as in drawSprite, so that both arrive at the same size and thus the
    // same key. The lower bound avoids dividing by 0.
    const float q = std::max(std::abs(o->scale.y), 0.05F);
    const int w = std::clamp(static_cast<int>(std::lround(r.w * scale_ / q)), 1, 2048);
    const int h = std::clamp(static_cast<int>(std::lround(r.h * scale_ / q)), 1, 2048);
    const SpriteDef& def = spriteNamed(o->image->sprite);
    // Without a tint the texture is made in white and coloured when drawn, so one serves many
    // colours.
    const Color tint = def.usesTint() ? o->image->color : Color{1, 1, 1, 1};
    if (spriteCache_.count(spriteKey(def, w, h, tint)) != 0) continue;
    if (static_cast<double>(SDL_GetPerformanceCounter() - start) / freq > budgetSeconds)
      return true;
    spriteTexture(def, w, h, tint);
  }
  return false;
}

SDL_Texture* Renderer::spriteTexture(const SpriteDef& def, int w, int h, const Color& tint) {
  w = std::clamp(w, 1, 2048);
  h = std::clamp(h, 1, 2048);
  const std::string key = spriteKey(def, w, h, tint);
  if (auto it = spriteCache_.find(key); it != spriteCache_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  Canvas canvas(w, h);
  // Draws the text parts of a sprite straight into its canvas. It is called from rasterize below
  // while the canvas is still alive.
  auto painter = [this](Canvas& c, const std::string& text, const Rect& box, const Color& color,
                        bool bold) {
    int px = std::max(6, static_cast<int>(box.h * 0.78F));
    SDL_Surface* s = text_.renderLine(text, px, bold);
    // Too wide for its box: the size is cut in proportion and the line drawn once more. Text 120
    // wide at 20 pixels in a box of 60 is redone at 10. The size does not go below 6.
    if (s != nullptr && static_cast<float>(s->w) > box.w && s->w > 0) {
      px = std::max(6, static_cast<int>(static_cast<float>(px) * box.w / static_cast<float>(s->w)));
      SDL_FreeSurface(s);
      s = text_.renderLine(text, px, bold);
    }
    if (s == nullptr) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (argb == nullptr) return;
    // Centre the capitals, not the whole line box with its descender room.
    TTF_Font* font = fonts_.get(px, bold);
    const float ascent =
        font != nullptr ? static_cast<float>(TTF_FontAscent(font)) : static_cast<float>(argb->h);
    const int x0 = static_cast<int>(std::lround(box.x + (box.w - static_cast<float>(argb->w)) / 2));
    // Puts the baseline 0.36 of the text size below the middle of the box, which centres capitals
    // about 0.72 of the size tall.
    const int y0 = static_cast<int>(
        std::lround(box.y + box.h / 2 - (ascent - 0.36F * static_cast<float>(px))));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
      // Rows are `pitch` bytes apart, which can be more than four bytes per pixel times the width.
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < argb->w; ++x) {
        // Just the coverage is taken from the rendered text; the colour is the sprite layer's.
        const float a = static_cast<float>(row[x] >> 24U) / 255.0F;
        if (a > 0) c.blend(x0 + x, y0 + y, color, a);
      }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
  };
  rasterize(def, canvas, tint, painter);
  std::vector<std::uint32_t> px = canvas.toArgb();
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* t = s != nullptr ? SDL_CreateTextureFromSurface(sdl_, s) : nullptr;
  if (s != nullptr) SDL_FreeSurface(s);
  if (t != nullptr) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Null is stored after a failure too, so the picture is not rasterised again while the entry
  // lasts.
  spriteCache_[key] = Cached{t, frame_};
  return t;
}

void Renderer::drawSprite(const std::string& name, const Rect& dev, float ownScale,
                          const Color& color) {
  const SpriteDef* def = &spriteNamed(name);
  // The texture is made at the size without the object's own scale and stretched when copied, so a
  // pressed or growing object keeps using one texture: 48 pixels wide at 0.96 still asks for 50.
  const float q = std::max(ownScale, 0.05F);
  const int w = static_cast<int>(std::lround(dev.w / q));
  const int h = static_cast<int>(std::lround(dev.h / q));
  if (w <= 0 || h <= 0) return;
  const bool tinted = def->usesTint();
  SDL_Texture* t = spriteTexture(*def, w, h, tinted ? color : Color{1, 1, 1, 1});
  if (t == nullptr) return;
  // The tint is already in the pixels. Any other mod would colour them a second time.
  if (tinted) {
    SDL_SetTextureColorMod(t, 255, 255, 255);
  } else {
    SDL_SetTextureColorMod(t, byte(color.r), byte(color.g), byte(color.b));
  }
  SDL_SetTextureAlphaMod(t, byte(color.a));
  const SDL_FRect dst = frect(dev);
  SDL_RenderCopyF(sdl_, t, nullptr, &dst);
}

// ---- the tree ----

void Renderer::drawFrame(const ViewObject& root, const UiInput* input) {
  input_ = input;
  const std::uint64_t look = colours_ != nullptr ? colours_->version() : 0;
  // The theme is mapped again just when the colour map's version changes. themedAt_ is also part
  // of the key of the stored picture, so that is redrawn with the new colours.
  if (look != themedAt_) {
    using Role = ColourMap::Role;
    const Theme& b = baseTheme_;
    theme_ = Theme{mapped(b.background, Role::Fill), mapped(b.panel, Role::Fill),
                   mapped(b.ink, Role::Ink),         mapped(b.inkSoft, Role::Ink),
                   mapped(b.accent, Role::Fill),     mapped(b.hover, Role::Fill)};
    themedAt_ = look;
  }
  // Starts from an empty stack, so the bars can be cleared over the whole output before the clip
  // of the logical screen goes on.
  clips_.clear();
  applyClip();
  if (offsetX_ > 0 || offsetY_ > 0) {
    // Letterbox bars; the logical screen itself is painted over just below.
    SDL_SetRenderDrawColor(sdl_, 0x12, 0x15, 0x20, 0xFF);
    SDL_RenderClear(sdl_);
  }
  const Map map{scale_, offsetX_, scale_, offsetY_};
  pushClip(map.dev(Rect{0, 0, kW, kH}));
  // The scene's full-screen panels cover this; it shows only where nothing is drawn.
  fillRect(map.dev(Rect{0, 0, kW, kH}), theme_.background);
  drawNode(root, map, Style{});
  // After the tree, so that no object covers the ring; the open list comes later still and lies on
  // top of both.
  if (input != nullptr && input->ring != nullptr && input->ring->shown()) {
    drawFocusRing(map.dev(screenRect(*input->ring, kW, kH)));
  }
  if (input != nullptr) {
    if (const DropdownList* list = input->openList()) drawDropdownList(*list, *input);
  }
  popClip();
}

void Renderer::drawFocusRing(const Rect& r) {
  // A bright band between two dark ones: one of them stands out on any background.
  const float s = scale_;
  // `out` is how far the band's outer edge lies from the control, and `width` runs inwards from
  // there.
  auto frame = [&](float out, float width, const Color& c) {
    const Rect o{r.x - out * s, r.y - out * s, r.w + 2 * out * s, r.h + 2 * out * s};
    const float t = width * s;
    fillRect(Rect{o.x, o.y, o.w, t}, c);
    fillRect(Rect{o.x, o.y + o.h - t, o.w, t}, c);
    fillRect(Rect{o.x, o.y, t, o.h}, c);
    fillRect(Rect{o.x + o.w - t, o.y, t, o.h}, c);
  };
  const Color dark = Color::rgb(0x10131C);
  // The bands meet without gaps: dark from 7 to 5 outside the control, bright from 5 to 2, dark
  // from 2 to 0.
  frame(7, 2, dark);
  frame(5, 3, Color::rgb(0xFFC83D));
  frame(2, 2, dark);
}

// Draws the object, then its children over it, then its scrollbar. Style carries the alpha that
// disabled ancestors leave. An inactive object ends the walk for its whole subtree.
void Renderer::drawNode(const ViewObject& obj, const Map& map, Style style) {
  if (!obj.activeSelf()) return;
  const Rect logical = obj.parent() == nullptr ? Rect{0, 0, kW, kH} : screenRect(obj, kW, kH);
  Map own = map;
  Look look = Look::Normal;
  float press = 1;
  if (obj.button) {
    // Disabled comes before pressed and pressed before hover, so a button that is disabled while
    // held looks disabled at once.
    if (!obj.button->interactable) {
      look = Look::Disabled;
    } else if (input_ != nullptr && input_->pressed() == &obj) {
      look = Look::Pressed;
    } else if (input_ != nullptr && input_->hovered() == &obj) {
      look = Look::Hover;
    }
  }
  if (look == Look::Pressed) {
    // Shrink the pressed button and all it holds about its centre.
    press = 0.96F;
    const Rect d = map.dev(logical);
    const float cx = d.x + d.w / 2;
    const float cy = d.y + d.h / 2;
    // A point keeps 0.96 of its distance to the centre: with the centre at 100, a point at 50
    // moves to 52 and the centre stays. Children get this map too, so they shrink with the button.
    own = Map{map.ax * press, map.bx * press + (1 - press) * cx, map.ay * press,
              map.by * press + (1 - press) * cy};
  }
  const Rect dev = own.dev(logical);
  // 0.96 within a pressed button, otherwise 1. Text, sprites and corner radii need it as a number
  // of their own.
  const float pressScale = own.ay / scale_;
  const float ownScale = std::abs(obj.scale.y);
  // What a clip hides entirely (the rows of a long list) is not drawn at all;
  // labels may overflow their rectangle, so they get a margin of their height.
  const bool visible = clips_.empty() || intersects(dev, clips_.back(), dev.h);
  if (visible) {
    if (obj.image && obj.image->enabled)
      drawImage(obj, *obj.image, dev, ownScale, pressScale, look, style.alpha);
    if (obj.text) drawLabel(*obj.text, false, dev, ownScale, pressScale, style.alpha);
    if (obj.richText) drawLabel(*obj.richText, true, dev, ownScale, pressScale, style.alpha);
    if (obj.input) drawInput(obj, dev, style.alpha);
    if (obj.dropdown) drawDropdown(obj, dev, style.alpha);
  }
  // Nothing inside a clipping object can show when the object is out of view, so the subtree is
  // skipped. Without clipping the walk goes on, as children may lie outside their parent. This
  // return comes before pushClip, so there is no pop to make up for.
  if (obj.clips &&
      !intersects(dev, clips_.empty() ? SDL_Rect{0, 0, outW_, outH_} : clips_.back(), 0))
    return;

  Style childStyle = style;
  if (look == Look::Disabled) childStyle.alpha *= 0.7F;
  if (obj.clips) pushClip(dev);
  // A control inside a disabled button that takes input itself (a cover over it,
  // a button of its own) is not part of what is disabled: it keeps its own look.
  const auto& children = obj.children();
  // Must follow pushClip, since the test for a covering child uses the clip now in force.
  std::size_t from = firstUncovered(obj, own, style, childStyle);
  if (obj.parent() == nullptr) from = drawSteadyScreens(obj, own, style, childStyle, from);
  for (std::size_t i = from; i < children.size(); ++i) {
    const ViewObject& c = *children[i];
    drawNode(c, own, takesPointerInput(c) ? style : childStyle);
  }
  if (obj.clips) popClip();
  // After popClip, so the object's own clip does not cut the bar, and after the children, so it
  // lies on top of them.
  if (obj.scrolls) drawScrollbar(obj, dev, style.alpha);
}

// An opaque plain panel over the whole of what the clip lets through (a
// full-screen screen over the room behind it) paints every pixel its earlier
// siblings would: they are not drawn at all. The fill is checked in the whole
// pixels the software renderer fills.
bool Renderer::coversClip(const ViewObject& obj, const Map& map, Style style) const {
  // A picture may have clear pixels and a filled image may cover just a part. Buttons are left out
  // because their colour and size follow the pointer.
  if (!obj.activeSelf() || !obj.image || !obj.image->enabled || !obj.image->sprite.empty() ||
      obj.image->filled || obj.button || obj.input || obj.dropdown || clips_.empty())
    return false;
  if (byte(obj.image->color.a * style.alpha) < 255) return false;
  const Rect dev = map.dev(screenRect(obj, kW, kH));
  // Below one pixel drawImage paints a plain rectangle, so the corners are covered as well.
  if (obj.image->cornerRadius * scale_ * std::abs(obj.scale.y) >= 1) return false;
  const SDL_Rect& clip = clips_.back();
  // Fractions are cut off, not rounded: a panel 404.9 wide counts as 404 and does not cover a clip
  // of 405.
  const int x = static_cast<int>(dev.x);
  const int y = static_cast<int>(dev.y);
  return x <= clip.x && y <= clip.y && x + static_cast<int>(dev.w) >= clip.x + clip.w &&
         y + static_cast<int>(dev.h) >= clip.y + clip.h;
}

// Searches from the front for a child that covers the clip and returns its index, or 0 when there
// is none. With five children and child 3 covering, 3 and 4 are drawn. The style is chosen as in
// drawNode, since alpha decides whether a child is opaque.
std::size_t Renderer::firstUncovered(const ViewObject& obj, const Map& map, Style style,
                                     Style childStyle) const {
  const auto& children = obj.children();
  for (std::size_t i = children.size(); i-- > 0;) {
    const ViewObject& c = *children[i];
    if (coversClip(c, map, takesPointerInput(c) ? style : childStyle)) return i;
  }
  return 0;
}

// What a screen (a child of the root) looks like: its tree and, when the
// pointer, the focus or an open list is in it, the input state.
std::uint64_t Renderer::screenKey(const ViewObject& screen) const {
  DrawHash hash;
  addDrawState(hash, screen, grid());
  if (input_ != nullptr) {
    auto inside = [&screen](const ViewObject* o) {
      for (; o != nullptr; o = o->parent()) {
        if (o == &screen) return true;
      }
      return false;
    };
    const DropdownList* list = input_->openList();
    // Input state counts just for the screen it touches. A pointer moving over a popup then
    // changes the popup's key but not that of the desktop behind it, which can still be copied.
    if (inside(input_->hovered()) || inside(input_->pressed()) || inside(input_->focused()) ||
        (list != nullptr && inside(list->owner)))
      input_->addDrawState(hash);
  }
  return hash.value();
}

// The root's children are drawn back to front onto the background; while the
// first of them look as they did in the frame before, the picture they make is
// the same, so it is kept (drawn once into a texture of the output's size) and
// copied, and only the screens after them are drawn on it: a fade over a shop,
// a popup over the desktop. Returns the first child still to draw.
std::size_t Renderer::drawSteadyScreens(const ViewObject& root, const Map& map, Style style,
                                        Style childStyle, std::size_t from) {
  const auto& children = root.children();
  // The stored picture starts from the background, so a root that draws something itself would be
  // missing from it.
  if (root.image || root.text || root.richText || root.input || root.dropdown ||
      from >= children.size() || SDL_RenderTargetSupported(sdl_) == SDL_FALSE || clips_.empty())
    return from;
  // Gathers what the screens share: the first child, theme, output size, scale, offsets, text
  // scale and clip. A change in one of them makes both the remembered keys and the stored picture
  // useless.
  DrawHash base;
  base.add(static_cast<std::uint64_t>(from));
  base.add(themedAt_);
  base.add(static_cast<std::uint64_t>(outW_) * 65536 + static_cast<std::uint64_t>(outH_));
  base.add(Vec2{scale_, offsetX_});
  base.add(offsetY_);
  base.add(textScale_);
  const SDL_Rect clip = clips_.back();
  base.add(static_cast<std::uint64_t>(clip.x) * 65536 + static_cast<std::uint64_t>(clip.y));
  base.add(static_cast<std::uint64_t>(clip.w) * 65536 + static_cast<std::uint64_t>(clip.h));
  std::vector<std::uint64_t> keys;
  keys.reserve(children.size() - from);
  for (std::size_t i = from; i < children.size(); ++i) keys.push_back(screenKey(*children[i]));
  // Counts the leading screens that match the frame before and stops at the first that differs,
  // because later ones are drawn over it. Keys A, B, C followed by A, B, D give 2.
  std::size_t stable = 0;
  if (base.value() == lastBase_) {
    while (stable < keys.size() && stable < lastKeys_.size() && keys[stable] == lastKeys_[stable])
      ++stable;
  }
  lastBase_ = base.value();
  lastKeys_ = keys;
  const std::size_t kept = steadyKeys_.size();
  // The stored picture can be used when the keys it was made from are still the first ones now.
  const bool keptStill = steady_ != nullptr && steadyBase_ == base.value() && kept > 0 &&
                         kept <= keys.size() &&
                         std::equal(steadyKeys_.begin(), steadyKeys_.end(), keys.begin());
  // A matching picture is still replaced when more screens have become stable than it holds. If
  // fewer are, it stays: a screen that changed and changed back matches it again.
  if (!(keptStill && stable <= kept)) {
    // A picture is made once a screen has looked the same in two frames running, so a moving first
    // screen is drawn directly and costs no extra pass.
    if (stable == 0) return from;
    if (!drawSteadyPicture(root, map, style, childStyle, from, stable)) return from;
    steadyKeys_.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(stable));
    steadyBase_ = base.value();
  }
  // Copied without blending, as the picture already holds the background. Copying just the clip
  // leaves the bars around it alone.
  SDL_SetTextureBlendMode(steady_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(sdl_, steady_, &clip, &clip);
  return from + steadyKeys_.size();
}

bool Renderer::drawSteadyPicture(const ViewObject& root, const Map& map, Style style,
                                 Style childStyle, std::size_t from, std::size_t count) {
  int w = 0;
  int h = 0;
  if (steady_ != nullptr) SDL_QueryTexture(steady_, nullptr, nullptr, &w, &h);
  if (steady_ == nullptr || w != outW_ || h != outH_) {
    if (steady_ != nullptr) SDL_DestroyTexture(steady_);
    steady_ =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
    // A new texture holds no picture yet, so the keys of the old one must go even if the steps
    // below fail.
    steadyKeys_.clear();
    if (steady_ == nullptr) return false;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  if (SDL_SetRenderTarget(sdl_, steady_) != 0) return false;
  // SDL keeps its clip with the render target, so it is set again after each switch.
  applyClip();
  fillRect(map.dev(Rect{0, 0, kW, kH}), theme_.background);
  const auto& children = root.children();
  for (std::size_t i = from; i < from + count; ++i) {
    const ViewObject& c = *children[i];
    // Same style choice as in drawNode, so the stored picture equals what direct drawing would
    // give.
    drawNode(c, map, takesPointerInput(c) ? style : childStyle);
  }
  SDL_SetRenderTarget(sdl_, previous);
  applyClip();
  return true;
}

// Forgets the keys but keeps the texture for reuse. With no keys to compare, the next frame is
// drawn directly, and the picture can be made again in the frame after it.
void Renderer::dropSteadyScreens() {
  steadyKeys_.clear();
  lastKeys_.clear();
}

void Renderer::drawImage(const ViewObject& obj, const Image& img, const Rect& dev, float ownScale,
                         float pressScale, Look look, float alpha) {
  Color c = mapped(img.color, ColourMap::Role::Fill);
  switch (look) {
    case Look::Hover:
      c = lighten(c, 0.14F);
      break;
    case Look::Pressed:
      c = darken(c, 0.8F);
      break;
    case Look::Disabled:
      c = greyOut(c);
      break;
    case Look::Normal:
      break;
  }
  c.a *= alpha;
  // Less than about one step of 255 would not be seen.
  if (c.a < 0.004F || dev.w <= 0 || dev.h <= 0) return;
  if (img.filled) {
    const float fill = std::clamp(img.fillAmount, 0.0F, 1.0F);
    if (fill <= 0) return;
    // A bar is the whole image behind a narrower clip, so its corners keep their shape as it
    // fills: width 200 at 0.25 shows the left 50 pixels. The pop at the end has the same
    // condition.
    pushClip(Rect{dev.x, dev.y, dev.w * fill, dev.h});
  }
  if (img.sprite.empty()) {
    const float radius =
        std::min(img.cornerRadius * scale_ * ownScale * pressScale, std::min(dev.w, dev.h) / 2);
    if (radius >= 1) {
      // A panel of at least 95% of the screen's width and 90% of its height is treated as a screen
      // and casts no shadow.
      const bool fullScreen = dev.w >= kW * scale_ * 0.95F && dev.h >= kH * scale_ * 0.9F;
      if (!fullScreen && !img.filled && !obj.input && castsShadow(obj))
        drawShadow(dev, radius, 0.22F * c.a);
      fillRounded(dev, radius, c);
    } else {
      fillRect(dev, c);
    }
  } else {
    drawSprite(img.sprite, dev, ownScale * pressScale, c);
  }
  if (img.filled) popClip();
}

void Renderer::drawLabel(const Label& label, bool rich, const Rect& dev, float ownScale,
                         float pressScale, float alpha) {
  if (label.text.empty()) return;
  Color c = mapped(label.color, ColourMap::Role::Ink);
  c.a *= alpha;
  if (c.a < 0.004F) return;
  // Text is laid out at its unscaled size and stretched when copied, so a press or a growing label
  // does not need new glyphs. A label 96 wide at 0.96 is laid out in 100. The lower bound avoids
  // dividing by 0.
  const float f = std::max(ownScale * pressScale, 0.05F);
  const float uw = dev.w / f;
  const float uh = dev.h / f;
  TextRequest req;
  req.text = label.text;
  req.rich = rich;
  req.px = std::max(6, static_cast<int>(std::lround(label.size * textScale_ * scale_)));
  req.bold = label.bold;
  req.wrapWidth = label.wrap ? std::max(uw, 1.0F) : 0;
  req.fitWidth = std::max(uw, 1.0F);
  req.fitHeight = std::max(uh, 1.0F);
  const RenderedText* t = text_.get(req);
  if (t == nullptr || t->lines.empty()) return;
  const float cx = dev.x + dev.w / 2;
  const float cy = dev.y + dev.h / 2;
  // Measured from the label's centre in unscaled pixels. With a box 100 high and text 40 high it
  // is -50 at the top, -20 in the middle and 10 at the bottom.
  float top = -uh / 2;
  if (label.valign == VAlign::Middle) top = -t->height / 2;
  if (label.valign == VAlign::Bottom) top = uh / 2 - t->height;
  // Taken from the size the text came out at, not the size asked for, so icons match the letters
  // beside them.
  const float iconSize = static_cast<float>(t->px) * kIconSize;
  for (std::size_t i = 0; i < t->lines.size(); ++i) {
    const auto& line = t->lines[i];
    float left = -uw / 2;
    if (label.halign == HAlign::Center) left = -line.layout.width / 2;
    if (label.halign == HAlign::Right) left = uw / 2 - line.layout.width;
    const float lineTop = top + t->lineHeight * static_cast<float>(i);
    for (std::size_t k = 0; k < line.layout.pieces.size(); ++k) {
      const TextPiece& p = line.layout.pieces[k];
      if (p.icon) {
        const float y = lineTop + (t->lineHeight - iconSize) / 2;
        const Rect r{cx + (left + p.x + (p.width - iconSize) / 2) * f, cy + y * f, iconSize * f,
                     iconSize * f};
        const auto own = static_cast<std::size_t>(p.sprite);
        // The label's own icon list comes first; a number outside it or an empty entry falls back
        // to iconSprite. The sign is tested before the index is used, because a negative number
        // turns huge when cast.
        const bool named = p.sprite >= 0 && own < label.icons.size() && !label.icons[own].empty();
        // White keeps the icon's own colours; just the label's alpha is passed on.
        drawSprite(named ? label.icons[own] : iconSprite(p.sprite), r, f, Color{1, 1, 1, c.a});
        continue;
      }
      float x = cx + (left + p.x) * f;
      float y = cy + lineTop * f;
      // Whole pixels keep unscaled glyphs sharp. Stretched text is not rounded, as it would jump
      // while it changes size.
      if (f == 1.0F) {
        x = std::round(x);
        y = std::round(y);
      }
      drawRun(line.runs[k], line.colour[k], x, y, f, c);
    }
  }
}

void Renderer::drawLineRuns(const RenderedText::Line& line, float x, float y, const Color& ink) {
  // One line of text at its pixel size, pieces placed from `x`, tinted with `ink`.
  for (std::size_t k = 0; k < line.runs.size(); ++k) {
    drawRun(line.runs[k], line.colour[k], std::round(x + line.layout.pieces[k].x), std::round(y), 1,
            ink);
  }
}

void Renderer::drawRun(SDL_Texture* tex, SDL_Texture* colour, float x, float y, float f,
                       const Color& ink) {
  // The ink layer takes the label's colour; colour glyphs (emoji) keep their own.
  for (SDL_Texture* t : {tex, colour}) {
    // A piece may lack either layer.
    if (t == nullptr) continue;
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    // The textures are reused with other colours, so both mods are set at each draw, also the
    // plain white one.
    if (t == tex) {
      SDL_SetTextureColorMod(t, byte(ink.r), byte(ink.g), byte(ink.b));
    } else {
      SDL_SetTextureColorMod(t, 255, 255, 255);
    }
    SDL_SetTextureAlphaMod(t, byte(ink.a));
    const SDL_FRect dst{x, y, static_cast<float>(tw) * f, static_cast<float>(th) * f};
    SDL_RenderCopyF(sdl_, t, nullptr, &dst);
  }
}

// Works out the size, place and caret of an input's text. drawInput and caretAt both use it, so a
// press lands on the letters where they are drawn.
Renderer::InputLook Renderer::inputLook(const ViewObject& obj, const Rect& dev) {
  const TextInput& in = *obj.input;
  InputLook look;
  const TextEditor* editor =
      input_ != nullptr && input_->focused() == &obj ? &input_->editor() : nullptr;
  look.editing = editor != nullptr;
  const float pad = 16 * scale_;
  look.inner = Rect{dev.x + pad, dev.y, dev.w - 2 * pad, dev.h};
  const float logicalH = dev.h / scale_;
  // A box 50 high gives 21 logical pixels, 42% of its height, before grownText and the scale.
  look.px =
      std::max(8, static_cast<int>(std::lround(
                      grownText(std::clamp(logicalH * 0.42F, 16.0F, 30.0F), logicalH) * scale_)));
  look.text = in.text;
  std::size_t caret = in.text.size();
  std::size_t anchor = caret;
  if (editor != nullptr) {
    // The text can be shorter than when the caret was set; an offset past its end would make
    // insert and substr throw.
    caret = std::min(editor->caret(), in.text.size());
    anchor = std::min(editor->anchor(), in.text.size());
    // An input method's text not yet committed sits at the caret, underlined.
    look.text.insert(caret, editor->composition());
    look.composeFrom = measure(look.text.substr(0, caret), look.px);
    caret += editor->composition().size();
    look.composeTo = measure(look.text.substr(0, caret), look.px);
    // An anchor behind the caret moves along with the text after it. In "abcd" with the caret at
    // 1, the anchor at 3 and "xy" being composed, they become 3 and 5.
    if (anchor > caret - editor->composition().size()) anchor += editor->composition().size();
  }
  look.caretX = measure(look.text.substr(0, caret), look.px);
  look.anchorX = measure(look.text.substr(0, anchor), look.px);
  // Keep the caret in view: a long text scrolls left until the caret shows.
  look.x = look.inner.x;
  const float room = look.inner.w - 4 * scale_;
  // With room for 200 pixels and the caret at 260, the text starts 60 pixels further left.
  if (look.caretX > room) look.x = look.inner.x + room - look.caretX;
  return look;
}

float Renderer::measure(const std::string& text, int px) {
  return text.empty() ? 0 : fonts_.measure(text, px, false);
}

std::size_t Renderer::caretAt(const ViewObject& obj, float logicalX) {
  if (!obj.input) return 0;
  const Rect dev = Map{scale_, offsetX_, scale_, offsetY_}.dev(screenRect(obj, kW, kH));
  const InputLook look = inputLook(obj, dev);
  const std::string& text = obj.input->text;
  // From logical pixels to a distance from the start of the text, which may be scrolled.
  const float x = logicalX * scale_ + offsetX_ - look.x;
  // The code point boundary nearest the press.
  std::size_t best = 0;
  float bestGap = std::abs(x);
  for (std::size_t i = 1; i <= text.size(); ++i) {
    // Bytes inside a character are passed over, so the caret cannot split one. The end of the text
    // is a valid place too.
    if (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U) continue;
    const float gap = std::abs(x - measure(text.substr(0, i), look.px));
    // With boundaries at 0, 10 and 22, a press at 17 has gaps 17, 7 and 5 and goes to the last. A
    // tie keeps the earlier one.
    if (gap < bestGap) {
      bestGap = gap;
      best = i;
    }
  }
  return best;
}

// The text scale can enlarge but not shrink, and growth stops at 62% of the box: 21 in a box of 50
// at scale 1.5 gives 31, at 0.8 it stays 21.
float Renderer::grownText(float px, float boxH) const {
  return std::max(px, std::min(px * textScale_, boxH * 0.62F));
}

void Renderer::drawInput(const ViewObject& obj, const Rect& dev, float alpha) {
  const TextInput& in = *obj.input;
  const InputLook look = inputLook(obj, dev);
  const Color accent{theme_.accent.r, theme_.accent.g, theme_.accent.b, alpha};
  const float radius = obj.image ? obj.image->cornerRadius * scale_ : 0;
  if (look.editing) {
    fillRounded(dev, radius, accent, std::max(2.0F, 2 * scale_));
  } else {
    fillRounded(dev, radius, Color{0.78F, 0.81F, 0.87F, alpha}, std::max(1.0F, 1.5F * scale_));
  }
  TextRequest req;
  // Text being composed counts, so the placeholder goes as soon as composition starts.
  const bool empty = look.text.empty();
  req.text = empty ? in.placeholder : look.text;
  req.px = look.px;
  const RenderedText* t = req.text.empty() ? nullptr : text_.get(req);
  // With nothing to draw, the line height is estimated so that the caret still has one.
  const float lineH = t != nullptr ? t->lineHeight : static_cast<float>(req.px) * 1.2F;
  const float caretH = lineH * 0.8F;
  const float caretY = dev.y + (dev.h - caretH) / 2;
  // Keeps scrolled text, selection and caret within the padding.
  pushClip(look.inner);
  if (look.editing && look.anchorX != look.caretX) {
    // The selection, behind its text.
    const float from = std::min(look.anchorX, look.caretX);
    fillRect(Rect{look.x + from, caretY, std::abs(look.caretX - look.anchorX), caretH},
             Color{accent.r, accent.g, accent.b, 0.3F * alpha});
  }
  if (t != nullptr && !t->lines.empty()) {
    Color ink = empty ? theme_.inkSoft : theme_.ink;
    ink.a = (empty ? 0.75F : 1.0F) * alpha;
    const float y = dev.y + (dev.h - t->lineHeight) / 2;
    drawLineRuns(t->lines[0], empty ? look.inner.x : look.x, y, ink);
  }
  if (look.composeTo > look.composeFrom) {
    Color ink = theme_.ink;
    ink.a = alpha;
    fillRect(Rect{look.x + look.composeFrom, caretY + caretH, look.composeTo - look.composeFrom,
                  std::max(1.0F, scale_)},
             ink);
  }
  // input_ is set here, as `editing` requires it.
  if (look.editing && input_->caretLit()) {
    fillRect(Rect{std::round(look.x + look.caretX + 1), caretY, std::max(2.0F, 2 * scale_), caretH},
             accent);
  }
  popClip();
}

void Renderer::drawDropdown(const ViewObject& obj, const Rect& dev, float alpha) {
  const Dropdown& dd = *obj.dropdown;
  // A value outside the options shows no text, just the chevron.
  if (dd.value >= 0 && static_cast<std::size_t>(dd.value) < dd.options.size()) {
    TextRequest req;
    req.text = dd.options[static_cast<std::size_t>(dd.value)];
    const float logicalH = dev.h / scale_;
    req.px =
        std::max(8, static_cast<int>(std::lround(
                        grownText(std::clamp(logicalH * 0.4F, 16.0F, 28.0F), logicalH) * scale_)));
    // Leaves 18 at the left and 14 plus up to 28 for the chevron at the right, with 10 to spare.
    req.fitWidth = std::max(1.0F, dev.w - 70 * scale_);
    if (const RenderedText* t = text_.get(req); t != nullptr && !t->lines.empty()) {
      Color ink = theme_.ink;
      ink.a = alpha;
      const float y = dev.y + (dev.h - t->lineHeight) / 2;
      drawLineRuns(t->lines[0], dev.x + 18 * scale_, y, ink);
    }
  }
  const float s = std::min(dev.h * 0.5F, 28 * scale_);
  Color ink = theme_.inkSoft;
  ink.a = alpha;
  drawSprite("ui_chevron", Rect{dev.x + dev.w - s - 14 * scale_, dev.y + (dev.h - s) / 2, s, s}, 1,
             ink);
}

void Renderer::drawDropdownList(const DropdownList& list, const UiInput& input) {
  const Map map{scale_, offsetX_, scale_, offsetY_};
  const Rect area = map.dev(list.area);
  const float radius = 14 * scale_;
  drawShadow(area, radius, 0.35F);
  fillRounded(area, radius, theme_.panel);
  // The owner must still be a dropdown; UiInput::validate closes the list when it is not.
  const Dropdown& dd = *list.owner->dropdown;
  const Vec2 p = input.pointerPosition();
  pushClip(area);
  for (std::size_t i = 0; i < dd.options.size(); ++i) {
    const Rect row = map.dev(list.row(i));
    const bool selected = static_cast<int>(i) == dd.value;
    // The pointer is in logical pixels, so it is tested against the logical row and not the device
    // one being filled.
    if (list.row(i).contains(p.x, p.y)) fillRect(row, theme_.hover);
    if (selected) fillRect(Rect{row.x, row.y, 5 * scale_, row.h}, theme_.accent);
    TextRequest req;
    req.text = dd.options[i];
    req.bold = selected;
    req.px = std::max(
        8,
        static_cast<int>(std::lround(
            grownText(std::clamp(list.rowHeight * 0.4F, 16.0F, 26.0F), list.rowHeight) * scale_)));
    req.fitWidth = std::max(1.0F, row.w - 36 * scale_);
    const RenderedText* t = text_.get(req);
    if (t == nullptr || t->lines.empty()) continue;
    const Color ink = selected ? theme_.accent : theme_.ink;
    const float y = row.y + (row.h - t->lineHeight) / 2;
    drawLineRuns(t->lines[0], row.x + 18 * scale_, y, ink);
    // Lines go between rows, so the last has none.
    if (i + 1 < dd.options.size()) {
      fillRect(Rect{row.x + 16 * scale_, row.y + row.h - 1, row.w - 32 * scale_, 1},
               Color{0, 0, 0, 0.06F});
    }
  }
  popClip();
}

void Renderer::drawScrollbar(const ViewObject& obj, const Rect& dev, float alpha) {
  if (obj.childCount() == 0) return;
  const float range = scrollRange(obj, kW, kH);
  if (range <= 0.5F) return;
  const float viewH = dev.h / scale_;
  const float contentH = viewH + range;
  // The thumb takes the share of the track that the view takes of the content: a view of 400 with
  // a range of 600 gives 160 at scale 1. The lower bound keeps it visible in a long list. With the
  // content at 300, it starts at half of the free 240, 120 down.
  const float thumbH = std::max(dev.h * viewH / contentH, 24 * scale_);
  const float t = std::clamp(obj.child(0).localPosition.y / range, 0.0F, 1.0F);
  const float w = 5 * scale_;
  const Rect thumb{dev.x + dev.w - w - 3 * scale_, dev.y + (dev.h - thumbH) * t, w, thumbH};
  fillRounded(thumb, w / 2, Color{0.12F, 0.14F, 0.2F, 0.32F * alpha});
}

// Works in device pixels, outside the map of the logical screen, and uses the colour as given,
// without the colour map. Just the first run of the first line is drawn, so it suits short plain
// text.
void Renderer::drawOverlayLabel(const Rect& rect, int px, Color color, const std::string& text) {
  TextRequest req;
  req.text = text;
  req.px = std::max(6, px);
  const RenderedText* t = text_.get(req);
  if (t == nullptr || t->lines.empty() || t->lines[0].runs.empty()) return;
  SDL_Texture* tex = t->lines[0].runs[0];
  if (tex == nullptr) return;
  int tw = 0;
  int th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  // The plate keeps dark type readable over the dark HUD too.
  const float pad = static_cast<float>(req.px) / 5;
  const float w = std::min(static_cast<float>(tw) + 2 * pad, rect.w);
  fillRounded(Rect{rect.x, rect.y, w, static_cast<float>(th)}, pad, Color{1, 1, 1, 0.78F});
  auto channel = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255));
  };
  SDL_SetTextureColorMod(tex, channel(color.r), channel(color.g), channel(color.b));
  SDL_SetTextureAlphaMod(tex, channel(color.a));
  const SDL_FRect dst{rect.x + pad, rect.y, static_cast<float>(tw), static_cast<float>(th)};
  SDL_RenderCopyF(sdl_, tex, nullptr, &dst);
}

// Comes after drawing, so textures used in the frame are one frame old here and stay.
void Renderer::endFrame() {
  ++frame_;
  text_.endFrame();
  auto trim = [this](auto& cache, std::size_t limit) {
    // Up to the limit nothing is dropped, however old. Above it, age alone decides, so textures in
    // current use stay even when there are more than the limit.
    if (cache.size() <= limit) return;
    for (auto it = cache.begin(); it != cache.end();) {
      if (frame_ - it->second.lastUsed > kTextureKeepFrames) {
        SDL_DestroyTexture(it->second.texture);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  };
  trim(spriteCache_, kSpriteSoftLimit);
  trim(shapeCache_, kShapeSoftLimit);
}

}  // namespace kv::window
