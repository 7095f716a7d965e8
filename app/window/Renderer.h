// SPDX-License-Identifier: MIT
// Draws the UI tree with SDL's 2D renderer: every shown object back to front in
// tree order (an object, then its children), in the logical 540×960 screen
// mapped onto the output by a scale and an offset (letterboxing). Text and
// pictures are made at the output's pixel size, so they stay sharp on high-DPI
// screens instead of being stretched from 540×960.
//
// What does not change between frames is kept: text and pictures at their
// size, rounded shapes (a large one in pieces of a small one), and the picture
// of the first screens (the root's children) while they look as in the frame
// before; a screen under an opaque full-screen one is not drawn at all.
//
// Looks the tree does not spell out:
//   buttons   lighten under the mouse, darken and shrink a little while pressed,
//             and are greyed out when not interactable;
//   cards     rounded images (not full-screen, not fill bars) cast a soft shadow;
//   inputs    show the placeholder while empty, a focus ring and a blinking caret;
//   scrolls   a thin bar shows where the content is when it overflows.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "app/window/Input.h"
#include "app/window/Sprites.h"
#include "app/window/Text.h"
#include "platform/ColourMap.h"
#include "platform/DrawState.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/ViewObject.h"

namespace kv::window {

// The colours the renderer paints itself, where the tree leaves them out: the
// screen behind every panel, text inputs, dropdowns and their open lists. The
// host hands them over, so the renderer needs nothing of the game's scenes.
struct Theme {
  Color background;  // behind the scene's panels
  Color panel;       // an open dropdown list
  Color ink;         // typed text, options
  Color inkSoft;     // placeholders, the dropdown chevron
  Color accent;      // focus ring, caret, the selected option
  Color hover;       // the option under the pointer
};

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, Log& log, SpriteBook sprites, const Theme& theme);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  Renderer(Renderer&&) = delete;
  Renderer& operator=(Renderer&&) = delete;

  // Output size in pixels; the logical screen is fitted inside it, centred.
  void setOutput(int width, int height);
  float scale() const { return scale_; }
  // Where the logical screen lies in the output, for telling what a frame changes.
  PixelGrid grid() const {
    return PixelGrid{Runtime::kScreenWidth, Runtime::kScreenHeight, scale_, offsetX_};
  }
  // Output pixel -> logical screen point.
  Vec2 toLogical(float px, float py) const {
    return Vec2{(px - offsetX_) / scale_, (py - offsetY_) / scale_};
  }

  // The share of their own size at which texts are drawn (the player's text size).
  void setTextScale(float scale) { textScale_ = scale; }
  float textScale() const { return textScale_; }
  // The map every colour is drawn through (the runtime's; null draws them as built).
  void setColourMap(const ColourMap* map) { colours_ = map; }

  // Clears the output and draws the tree and the open dropdown list. `input` may be null.
  void drawFrame(const ViewObject& root, const UiInput* input);
  int outputWidth() const { return outW_; }
  int outputHeight() const { return outH_; }
  // An overlay label in output pixels: one line of `text` at `px` pixels in
  // `color`, at the upper left of `rect`, on a light plate so it reads over any scene.
  void drawOverlayLabel(const Rect& rect, int px, Color color, const std::string& text);
  // Draws ahead the pictures of hidden panels at the size they will be shown, for
  // at most `budgetSeconds`, so opening a shop does not stall its fade. Returns
  // whether anything was left undone.
  bool prefetch(const ViewObject& root, double budgetSeconds);
  // Ends the frame for the caches (call after drawing, before presenting).
  void endFrame();
  // Forgets the kept picture of the screens that did not change (see
  // drawSteadyScreens), so the next frames draw everything again.
  void dropSteadyScreens();

  // The byte offset of `input`'s text nearest logical x, as the input is drawn now.
  std::size_t caretAt(const ViewObject& input, float logicalX);

  bool fontsOk() const { return fonts_.ok(); }
  std::size_t cachedTexts() const { return text_.size(); }
  std::size_t cachedSprites() const { return spriteCache_.size(); }

 private:
  struct Map {
    float ax, bx, ay, by;  // device = a * logical + b
    Rect dev(const Rect& r) const { return Rect{ax * r.x + bx, ay * r.y + by, ax * r.w, ay * r.h}; }
  };
  struct Style {
    float alpha = 1;
  };
  enum class Look { Normal, Hover, Pressed, Disabled };

  void drawNode(const ViewObject& obj, const Map& map, Style style);
  std::uint64_t screenKey(const ViewObject& screen) const;
  std::size_t drawSteadyScreens(const ViewObject& root, const Map& map, Style style,
                                Style childStyle, std::size_t from);
  bool drawSteadyPicture(const ViewObject& root, const Map& map, Style style, Style childStyle,
                         std::size_t from, std::size_t count);
  bool coversClip(const ViewObject& obj, const Map& map, Style style) const;
  std::size_t firstUncovered(const ViewObject& obj, const Map& map, Style style,
                             Style childStyle) const;
  void drawImage(const ViewObject& obj, const Image& img, const Rect& dev, float ownScale,
                 float pressScale, Look look, float alpha);
  void drawLabel(const Label& label, bool rich, const Rect& dev, float ownScale, float pressScale,
                 float alpha);
  // Where a text input's parts go, in device pixels: its text (with an input
  // method's composition), the caret, the selection's other end, the scroll.
  struct InputLook {
    Rect inner;
    int px = 16;
    std::string text;
    bool editing = false;
    float x = 0;  // where the text starts
    float caretX = 0;
    float anchorX = 0;
    float composeFrom = 0;
    float composeTo = 0;
  };
  InputLook inputLook(const ViewObject& obj, const Rect& dev);
  float measure(const std::string& text, int px);
  void drawInput(const ViewObject& obj, const Rect& dev, float alpha);
  // The text size of a one-line field (an input, a dropdown, a list row) `boxH`
  // logical pixels tall: `px` grown by the text scale, as far as one line of the
  // field holds, never below `px`.
  float grownText(float px, float boxH) const;
  void drawLineRuns(const RenderedText::Line& line, float x, float y, const Color& ink);
  void drawRun(SDL_Texture* tex, SDL_Texture* colour, float x, float y, float f, const Color& ink);
  void drawDropdown(const ViewObject& obj, const Rect& dev, float alpha);
  void drawDropdownList(const DropdownList& list, const UiInput& input);
  void drawScrollbar(const ViewObject& obj, const Rect& dev, float alpha);
  void drawFocusRing(const Rect& dev);

  void fillRect(const Rect& r, const Color& c);
  void fillRounded(const Rect& r, float radius, const Color& c, float stroke = 0);
  void drawShadow(const Rect& r, float radius, float alpha);
  void drawSprite(const std::string& name, const Rect& dev, float ownScale, const Color& color);
  SDL_Texture* spriteTexture(const SpriteDef& def, int w, int h, const Color& tint);
  const SpriteDef& spriteNamed(const std::string& name);
  static std::string spriteKey(const SpriteDef& def, int w, int h, const Color& tint);
  SDL_Texture* shapeTexture(int w, int h, int radius, int stroke, int blur);
  // Large rounded shapes are copied from a small one (see copyShape).
  static constexpr int kShapeTile = 64;
  static constexpr int kShapeSliceArea = 200 * 200;
  static bool slices(int w, int h, int radius);
  void copyShape(int w, int h, int radius, int blur, const SDL_Rect& part, int x0, int y0,
                 const Color& mod);
  void pushClip(const Rect& r);
  void popClip();
  void applyClip();

  SDL_Renderer* sdl_;
  Log& log_;
  SpriteBook sprites_;
  Theme baseTheme_;
  Theme theme_;  // baseTheme_ through the colour map
  const ColourMap* colours_ = nullptr;
  std::uint64_t themedAt_ = 0;  // the map's version theme_ was made at
  Color mapped(Color c, ColourMap::Role role) const { return colours_ ? (*colours_)(c, role) : c; }
  Fonts fonts_;
  TextCache text_;
  const UiInput* input_ = nullptr;
  int outW_ = 540;
  int outH_ = 960;
  float scale_ = 1;
  float textScale_ = 1;
  float offsetX_ = 0;
  float offsetY_ = 0;
  std::vector<SDL_Rect> clips_;
  std::set<std::string> warned_;

  struct Cached {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<std::string, Cached> spriteCache_;
  std::map<std::tuple<int, int, int, int, int>, Cached> shapeCache_;
  std::uint64_t frame_ = 0;
  // The picture of the first screens that looked the same two frames running.
  SDL_Texture* steady_ = nullptr;
  std::vector<std::uint64_t> steadyKeys_;  // what each of them looked like
  std::uint64_t steadyBase_ = 0;           // from which child, at which output size
  std::vector<std::uint64_t> lastKeys_;    // the screens of the frame before
  std::uint64_t lastBase_ = 0;
};

// The immediate-mode overlay of the scene's components, painted by the renderer.
class OverlayPainter final : public GuiOverlay {
 public:
  explicit OverlayPainter(Renderer& renderer) : renderer_(renderer) {}
  int width() const override { return renderer_.outputWidth(); }
  int height() const override { return renderer_.outputHeight(); }
  void label(const Rect& rect, int fontSize, Color color, const std::string& text) override {
    renderer_.drawOverlayLabel(rect, fontSize, color, text);
    painted_ = true;
  }
  bool painted() const { return painted_; }

 private:
  Renderer& renderer_;
  bool painted_ = false;
};

}  // namespace kv::window
