// SPDX-License-Identifier: MIT
// Text for the window: the font found through fontconfig (with fallback fonts
// for what it lacks, such as emoji and CJK), line breaking of plain and rich
// text (with inline "<sprite=N>" icons) at the break opportunities of the
// Unicode line breaking rules, and a cache of rendered lines so that a label
// costs one texture copy per line per frame.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/Log.h"

namespace kv::window {

// An inline icon is drawn kIconSize times the text's pixel size, in a slot
// kIconSlot times as wide: the margin keeps it off the digits beside it.
constexpr float kIconSize = 1.1F;
constexpr float kIconSlot = 1.3F;

// One piece of a laid-out line: a run of text or an inline icon.
struct TextPiece {
  bool icon = false;
  std::string text;  // the run, spaces included
  int sprite = 0;    // icon number of "<sprite=N>"
  float x = 0;       // from the line's left edge
  float width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
};

// Breaks `text` into lines no wider than `maxWidth` (0: break only at '\n').
// Lines break only where the Unicode line breaking rules allow (between words,
// after a hyphen, between CJK ideographs): a word wider than a line is never cut
// but stands alone on a line wider than `maxWidth`, so the caller can shrink the
// text or the label can be made to fit. With `rich`, "<sprite=N>" becomes an
// icon `iconWidth` wide that sticks to what touches it; other text, including
// any other tag, is shown as written.
std::vector<TextLine> layoutText(const std::string& text, bool rich, float maxWidth,
                                 const std::function<float(const std::string&)>& measure,
                                 float iconWidth);

// One stretch of a text drawn with one font.
struct FontRun {
  TTF_Font* font = nullptr;
  std::string text;
  float scale = 1;      // a bitmap-only font (colour emoji) is drawn scaled to the line
  bool colour = false;  // drawn in its own colours, not tinted
};

// Regular and bold fonts covering Latin and Cyrillic, found through fontconfig
// (Noto Sans or DejaVu Sans), opened at each pixel size on first use. A
// character they lack is drawn with the font fontconfig offers for it.
class Fonts {
 public:
  explicit Fonts(Log& log);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  Fonts(Fonts&&) = delete;
  Fonts& operator=(Fonts&&) = delete;

  bool ok() const { return !regularPath_.empty(); }
  const std::string& regularPath() const { return regularPath_; }
  TTF_Font* get(int px, bool bold);
  // `text` split into runs by the font that has its characters.
  std::vector<FontRun> runs(const std::string& text, int px, bool bold);
  float measure(const std::string& text, int px, bool bold);
  // The text as white ink and, where colour glyphs are, a second layer in their
  // own colours (each null when it has nothing); the caller frees both.
  void render(const std::string& text, int px, bool bold, SDL_Surface*& ink, SDL_Surface*& colour);

 private:
  TTF_Font* open(const std::string& path, int px, bool bold);
  const std::string& fallbackPath(char32_t cp);

  std::string regularPath_;
  std::string boldPath_;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> open_;
  std::unordered_map<char32_t, std::string> fallback_;  // "" when no font has it
};

// Fitting a text to a box the way labels are drawn: wrapped to the box width and
// shrunk step by step (down to 60 % of its size) until it fits.
struct FittedText {
  std::vector<TextLine> lines;
  int px = 0;
  float lineHeight = 0;
  float width = 0;    // the widest line
  float height = 0;   // all lines
  bool fits = false;  // false: even the smallest size overflows the box
};
struct TextRequest {
  std::string text;
  bool rich = false;
  int px = 16;
  bool bold = false;
  float wrapWidth = 0;  // 0: no wrapping
  float fitWidth = 0;   // the text shrinks (down to 60 %) to fit this box; 0: never
  float fitHeight = 0;
};
FittedText fitText(Fonts& fonts, const TextRequest& request);

// Laid-out text with its line textures (white; tinted when drawn).
struct RenderedText {
  struct Line {
    TextLine layout;
    std::vector<SDL_Texture*> runs;    // one per piece; null for icons and blank runs
    std::vector<SDL_Texture*> colour;  // one per piece; its colour glyphs (emoji), or null
  };
  std::vector<Line> lines;
  float lineHeight = 0;
  float width = 0;
  float height = 0;
  int px = 0;  // the size it was rendered at, after shrinking to fit
  ~RenderedText();
};

// Rendered texts by request, least recently used first out.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
  const RenderedText* get(const TextRequest& request);
  // Called once a frame: drops what has not been drawn for a while once the cache is large.
  void endFrame();
  std::size_t size() const { return entries_.size(); }
  // A single line as a surface, for sprites' text layers (caller frees it).
  SDL_Surface* renderLine(const std::string& text, int px, bool bold);

  static constexpr std::size_t kSoftLimit = 300;
  static constexpr std::size_t kHardLimit = 1200;

 private:
  struct Entry {
    std::unique_ptr<RenderedText> text;
    std::uint64_t lastUsed = 0;
  };
  std::unique_ptr<RenderedText> build(const TextRequest& request);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace kv::window
