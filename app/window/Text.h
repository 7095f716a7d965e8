// Text for the window: the font found through fontconfig, line breaking of
// plain and rich text (with inline "<sprite=N>" icons), and a cache of rendered
// lines so that a label costs one texture copy per line per frame.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Log.h"

namespace kv::window {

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
// Lines break at spaces; a word wider than a line is cut between code points.
// With `rich`, "<sprite=N>" becomes an icon `iconWidth` wide; other text,
// including any other tag, is shown as written.
std::vector<TextLine> layoutText(const std::string& text, bool rich, float maxWidth,
                                 const std::function<float(const std::string&)>& measure, float iconWidth);

// Regular and bold fonts covering Latin and Cyrillic, found through fontconfig
// (Noto Sans or DejaVu Sans), opened at each pixel size on first use.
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

 private:
  std::string regularPath_;
  std::string boldPath_;
  std::map<std::pair<int, bool>, TTF_Font*> open_;
};

// Laid-out text with its line textures (white; tinted when drawn).
struct RenderedText {
  struct Line {
    TextLine layout;
    std::vector<SDL_Texture*> runs;  // one per piece; null for icons and blank runs
  };
  std::vector<Line> lines;
  float lineHeight = 0;
  float width = 0;
  float height = 0;
  int px = 0;  // the size it was rendered at, after shrinking to fit
  ~RenderedText();
};

struct TextRequest {
  std::string text;
  bool rich = false;
  int px = 16;
  bool bold = false;
  float wrapWidth = 0;   // 0: no wrapping
  float fitWidth = 0;    // the text shrinks (down to 60 %) to fit this box; 0: never
  float fitHeight = 0;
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
