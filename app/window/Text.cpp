// SPDX-License-Identifier: MIT
#include "app/window/Text.h"

#include <fontconfig/fontconfig.h>
#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace kv::window {

namespace {

// "<sprite=12>" at `i`: its number and length.
bool spriteTag(const std::string& s, std::size_t i, int& number, std::size_t& length) {
  static const std::string open = "<sprite=";
  if (s.compare(i, open.size(), open) != 0) return false;
  std::size_t j = i + open.size();
  int n = 0;
  const std::size_t digitsFrom = j;
  while (j < s.size() && s[j] >= '0' && s[j] <= '9' && j - digitsFrom < 6)
    n = n * 10 + (s[j++] - '0');
  if (j == digitsFrom || j >= s.size() || s[j] != '>') return false;
  number = n;
  length = j + 1 - i;
  return true;
}

// A piece of the text as the line breaker sees it: text, or an icon that stands
// in the break rules for a digit, so that "12<sprite=1>" stays together.
struct Atom {
  bool icon = false;
  std::string text;
  int sprite = 0;
};

// What may be put on a line as a whole: atoms up to a break opportunity, the
// spaces after them apart (they vanish at the end of a line).
struct Unit {
  std::vector<Atom> atoms;
  std::string spaces;
  bool hardBreak = false;  // a line break follows
};

std::vector<Unit> breakUnits(const std::string& text, bool rich) {
  std::vector<Atom> atoms;
  std::string flat;                  // the text with each icon as "0"
  std::vector<std::size_t> atomEnd;  // per atom, its end in `flat`
  for (std::size_t i = 0; i < text.size();) {
    int n = 0;
    std::size_t len = 0;
    if (rich && text[i] == '<' && spriteTag(text, i, n, len)) {
      atoms.push_back({true, "", n});
      flat += '0';
      i += len;
    } else {
      if (atoms.empty() || atoms.back().icon) atoms.push_back({});
      atoms.back().text += text[i];
      flat += text[i];
      ++i;
    }
    atomEnd.resize(atoms.size());
    atomEnd.back() = flat.size();
  }
  std::vector<char> brks(flat.size());
  if (!flat.empty()) {
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(flat.data()), flat.size(), nullptr,
                        brks.data());
  }

  std::vector<Unit> units(1);
  std::string run;
  auto endRun = [&] {
    if (!run.empty()) units.back().atoms.push_back({false, std::move(run), 0});
    run.clear();
  };
  // Something that is not a space comes after spaces: it starts a new unit where
  // a break is allowed before it, or else the spaces are glued into this one.
  auto afterSpaces = [&](char brkBefore) {
    if (units.back().spaces.empty()) return;
    if (brkBefore == LINEBREAK_ALLOWBREAK) {
      units.emplace_back();
    } else {
      units.back().atoms.push_back({false, std::move(units.back().spaces), 0});
      units.back().spaces.clear();
    }
  };
  char prev = LINEBREAK_NOBREAK;
  std::size_t pos = 0;  // in `flat`
  for (const Atom& atom : atoms) {
    if (atom.icon) {
      endRun();
      afterSpaces(prev);
      units.back().atoms.push_back(atom);
      prev = brks[pos++];
      if (prev == LINEBREAK_ALLOWBREAK) units.emplace_back();
      continue;
    }
    for (const char c : atom.text) {
      const char brk = brks[pos++];
      if (c == '\n') {
        endRun();
        units.back().hardBreak = true;
        units.emplace_back();
      } else if (c == ' ') {
        endRun();
        units.back().spaces += ' ';
      } else {
        if (!units.back().spaces.empty()) afterSpaces(prev);
        run += c;
        if (brk == LINEBREAK_ALLOWBREAK) {
          endRun();
          units.emplace_back();
        }
      }
      prev = brk;
    }
    endRun();
  }
  return units;
}

// Whether a line holds nothing but a number (digits and the marks around them, icons aside).
bool onlyANumber(const std::vector<Atom>& line) {
  bool digit = false;
  for (const Atom& a : line) {
    if (a.icon) continue;
    for (const char ch : a.text) {
      if (ch >= '0' && ch <= '9') {
        digit = true;
      } else if (std::string_view(" .,%+-:/").find(ch) == std::string_view::npos) {
        return false;
      }
    }
  }
  return digit;
}

float atomsWidth(const std::vector<Atom>& atoms,
                 const std::function<float(const std::string&)>& measure, float iconWidth) {
  float w = 0;
  std::string run;
  for (const Atom& a : atoms) {
    if (a.icon) {
      w += measure(run) + iconWidth;
      run.clear();
    } else {
      run += a.text;
    }
  }
  return w + measure(run);
}

// A number that wrapping leaves alone on a line reads as a stray figure ("… for
// the streamer -" over "2.5"): the word before it comes down to keep it company,
// when the two fit on the line.
void keepNumbersWithTheirWord(std::vector<std::vector<Atom>>& lines,
                              std::vector<std::vector<std::size_t>>& unitStarts,
                              const std::vector<bool>& wrapped, float maxWidth,
                              const std::function<float(const std::string&)>& measure,
                              float iconWidth) {
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!wrapped[i]) continue;
    std::vector<Atom>& before = lines[i - 1];
    std::vector<std::size_t>& starts = unitStarts[i - 1];
    // Units come down one by one ("-" first, then the word) until a word has come.
    std::vector<Atom> line = lines[i];
    std::size_t keep = starts.size();
    while (onlyANumber(line) && keep >= 2) {
      --keep;
      std::vector<Atom> moved(
          before.begin() + static_cast<std::ptrdiff_t>(starts[keep]),
          before.begin() + static_cast<std::ptrdiff_t>(keep + 1 < starts.size() ? starts[keep + 1]
                                                                                : before.size()));
      while (!moved.empty() && !moved.back().icon &&
             moved.back().text.find_first_not_of(' ') == std::string::npos)
        moved.pop_back();
      moved.push_back({false, " ", 0});
      line.insert(line.begin(), moved.begin(), moved.end());
    }
    if (keep == starts.size() || onlyANumber(line) ||
        atomsWidth(line, measure, iconWidth) > maxWidth)
      continue;
    std::size_t cut = starts[keep];
    // The spaces before the first word that comes down go with the line break.
    while (cut > 0 && !before[cut - 1].icon &&
           before[cut - 1].text.find_first_not_of(' ') == std::string::npos)
      --cut;
    before.erase(before.begin() + static_cast<std::ptrdiff_t>(cut), before.end());
    starts.resize(keep);
    lines[i] = std::move(line);
    // Counted as one unit from now on: the line below does not borrow from it.
    unitStarts[i].assign(1, 0);
  }
}

float unitWidth(const Unit& u, const std::function<float(const std::string&)>& measure,
                float iconWidth) {
  float w = 0;
  for (const Atom& a : u.atoms) w += a.icon ? iconWidth : measure(a.text);
  return w;
}

}  // namespace

std::vector<TextLine> layoutText(const std::string& text, bool rich, float maxWidth,
                                 const std::function<float(const std::string&)>& measure,
                                 float iconWidth) {
  static const bool ready = [] {
    init_linebreak();
    return true;
  }();
  (void)ready;
  const std::vector<Unit> units = breakUnits(text, rich);
  const float spaceW = measure(" ");
  const bool wraps = maxWidth > 0;

  // Lines of atoms, spaces between units kept as text atoms.
  std::vector<std::vector<Atom>> lines(1);
  float width = 0;
  std::string pending;  // spaces after the last unit on the line
  // A line of text alone is measured whole: kerning and the space's own width
  // make it a few pixels wider than its words measured one by one.
  std::string lineText;
  bool lineHasIcon = false;
  // Where each unit starts on its line, and whether a line was begun by wrapping.
  std::vector<std::vector<std::size_t>> unitStarts(1);
  std::vector<bool> wrapped(1, false);
  for (const Unit& u : units) {
    const float w = unitWidth(u, measure, iconWidth);
    if (!u.atoms.empty()) {
      const float spaces = static_cast<float>(pending.size()) * spaceW;
      bool unitHasIcon = false;
      std::string unitText;
      for (const Atom& a : u.atoms) {
        unitHasIcon = unitHasIcon || a.icon;
        unitText += a.text;
      }
      const float joined = lineHasIcon || unitHasIcon || lines.back().empty()
                               ? width + spaces + w
                               : measure(lineText + pending + unitText);
      if (wraps && !lines.back().empty() && joined > maxWidth) {
        lines.emplace_back();
        unitStarts.emplace_back();
        wrapped.push_back(true);
        width = 0;
        lineText.clear();
        lineHasIcon = false;
      } else if (!pending.empty() && !lines.back().empty()) {
        lines.back().push_back({false, pending, 0});
        width += spaces;
        lineText += pending;
      }
      unitStarts.back().push_back(lines.back().size());
      for (const Atom& a : u.atoms) lines.back().push_back(a);
      width += w;
      lineText += unitText;
      lineHasIcon = lineHasIcon || unitHasIcon;
      pending.clear();
    }
    if (!lines.back().empty()) pending += u.spaces;
    if (u.hardBreak) {
      lines.emplace_back();
      unitStarts.emplace_back();
      wrapped.push_back(false);
      width = 0;
      lineText.clear();
      lineHasIcon = false;
      pending.clear();
    }
  }

  if (wraps) keepNumbersWithTheirWord(lines, unitStarts, wrapped, maxWidth, measure, iconWidth);

  std::vector<TextLine> out;
  for (const auto& atoms : lines) {
    TextLine line;
    std::string run;
    float x = 0;
    auto flushRun = [&] {
      if (run.empty()) return;
      TextPiece p;
      p.text = std::move(run);
      p.x = x;
      p.width = measure(p.text);
      x += p.width;
      line.pieces.push_back(std::move(p));
      run.clear();
    };
    for (const Atom& a : atoms) {
      if (a.icon) {
        flushRun();
        TextPiece p;
        p.icon = true;
        p.sprite = a.sprite;
        p.x = x;
        p.width = iconWidth;
        x += iconWidth;
        line.pieces.push_back(std::move(p));
      } else {
        run += a.text;
      }
    }
    flushRun();
    line.width = x;
    out.push_back(std::move(line));
  }
  return out;
}

// ---- fonts ----

namespace {

std::string matchFont(bool bold) {
  std::string found;
  FcPattern* pat = FcPatternCreate();
  for (const char* family : {"Noto Sans", "DejaVu Sans"}) {
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  }
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ru"));
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("en"));
  FcPatternAddLangSet(pat, FC_LANG, langs);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  if (match != nullptr) {
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    const bool covers = FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                        FcCharSetHasChar(chars, 0x0416) != 0 && FcCharSetHasChar(chars, 'W') != 0;
    if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      found = reinterpret_cast<const char*>(file);
    }
    FcPatternDestroy(match);
  }
  FcLangSetDestroy(langs);
  FcPatternDestroy(pat);
  return found;
}

}  // namespace

Fonts::Fonts(Log& log) {
  if (FcInit() != 0) {
    regularPath_ = matchFont(false);
    boldPath_ = matchFont(true);
  }
  if (regularPath_.empty()) {
    // fontconfig found nothing with Cyrillic: try the Debian path of DejaVu.
    const char* dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (std::filesystem::exists(dejavu)) regularPath_ = dejavu;
  }
  if (regularPath_.empty()) {
    log.error(
        "window: no font with Latin and Cyrillic letters was found (install fonts-dejavu-core)");
    return;
  }
  if (boldPath_ == regularPath_) boldPath_.clear();  // bold is then made by the font engine
  log.info("window: font " + regularPath_ + (boldPath_.empty() ? "" : ", bold " + boldPath_));
}

Fonts::~Fonts() {
  for (auto& [k, font] : open_) {
    if (font != nullptr) TTF_CloseFont(font);
  }
}

TTF_Font* Fonts::open(const std::string& path, int px, bool bold) {
  px = std::clamp(px, 6, 400);
  auto key = std::make_tuple(path, px, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
  if (font != nullptr) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold && (path != boldPath_ || boldPath_.empty())) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  open_[key] = font;
  return font;
}

TTF_Font* Fonts::get(int px, bool bold) {
  return open(bold && !boldPath_.empty() ? boldPath_ : regularPath_, px, bold);
}

const std::string& Fonts::fallbackPath(char32_t cp) {
  if (auto it = fallback_.find(cp); it != fallback_.end()) return it->second;
  std::string found;
  FcPattern* pat = FcPatternCreate();
  FcCharSet* want = FcCharSetCreate();
  FcCharSetAddChar(want, cp);
  FcPatternAddCharSet(pat, FC_CHARSET, want);
  // Pictographs look for the colour emoji font first, everything else for Noto Sans's relatives.
  const bool pictograph = cp >= 0x1F000 && cp <= 0x1FAFF;
  FcPatternAddString(
      pat, FC_FAMILY,
      reinterpret_cast<const FcChar8*>(pictograph ? "Noto Color Emoji" : "Noto Sans"));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  if (FcFontSet* set = FcFontSort(nullptr, pat, FcTrue, nullptr, &result)) {
    for (int i = 0; i < set->nfont && found.empty(); ++i) {
      FcCharSet* chars = nullptr;
      FcChar8* file = nullptr;
      if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &chars) == FcResultMatch &&
          FcCharSetHasChar(chars, cp) != 0 &&
          FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
        found = reinterpret_cast<const char*>(file);
      }
    }
    FcFontSetDestroy(set);
  }
  FcCharSetDestroy(want);
  FcPatternDestroy(pat);
  return fallback_.emplace(cp, std::move(found)).first->second;
}

namespace {

// The code point at `i` (advancing `i`); a broken sequence reads as U+FFFD.
char32_t decode(const std::string& s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int extra = 0;
  char32_t cp = b;
  if (b >= 0xF0U) {
    extra = 3;
    cp = b & 0x07U;
  } else if (b >= 0xE0U) {
    extra = 2;
    cp = b & 0x0FU;
  } else if (b >= 0xC0U) {
    extra = 1;
    cp = b & 0x1FU;
  }
  ++i;
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0U) != 0x80U) return 0xFFFD;
    cp = (cp << 6U) | (static_cast<unsigned char>(s[i++]) & 0x3FU);
  }
  return cp;
}

// Joiners and variation selectors belong to the character before them.
bool joinsPrevious(char32_t cp) {
  return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF);
}

}  // namespace

std::vector<FontRun> Fonts::runs(const std::string& text, int px, bool bold) {
  std::vector<FontRun> out;
  TTF_Font* primary = get(px, bold);
  if (primary == nullptr) return out;
  const float lineH = static_cast<float>(TTF_FontHeight(primary));
  TTF_Font* current = nullptr;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t from = i;
    const char32_t cp = decode(text, i);
    TTF_Font* font = primary;
    if (cp > 0x7F && !(joinsPrevious(cp) && current != nullptr) &&
        TTF_GlyphIsProvided32(primary, cp) == 0) {
      TTF_Font* other = open(fallbackPath(cp), px, bold);
      if (other != nullptr) font = other;
    } else if (joinsPrevious(cp) && current != nullptr) {
      font = current;
    }
    if (font != current || out.empty()) {
      FontRun run;
      run.font = font;
      // A bitmap-only font comes at its one size, whatever was asked: fit it to the line.
      const float h = static_cast<float>(TTF_FontHeight(font));
      if (font != primary && h > lineH * 1.6F) {
        run.scale = lineH / h;
        run.colour = true;
      }
      out.push_back(std::move(run));
      current = font;
    }
    out.back().text.append(text, from, i - from);
  }
  return out;
}

float Fonts::measure(const std::string& text, int px, bool bold) {
  float w = 0;
  for (const FontRun& r : runs(text, px, bold)) {
    int rw = 0;
    int rh = 0;
    if (TTF_SizeUTF8(r.font, r.text.c_str(), &rw, &rh) == 0) w += static_cast<float>(rw) * r.scale;
  }
  return w;
}

namespace {

// The colour emoji font has one large bitmap size: shrunk to the line pixel by
// pixel it keeps stray edge pixels (a dotted seam beside the picture), so it is
// filtered instead, first halving while it is over twice the size. Returns false
// when the surfaces cannot be filtered (the caller falls back to a plain blit).
bool stretchSmoothly(SDL_Surface* source, SDL_Surface* layer, SDL_Rect dst) {
  if (source->format->format != layer->format->format || dst.w <= 0 || dst.h <= 0) return false;
  SDL_Surface* step = source;
  while (step->w > 2 * dst.w && step->h > 2 * dst.h) {
    SDL_Surface* half =
        SDL_CreateRGBSurfaceWithFormat(0, step->w / 2, step->h / 2, 32, source->format->format);
    if (half == nullptr || SDL_SoftStretchLinear(step, nullptr, half, nullptr) != 0) {
      if (half != nullptr) SDL_FreeSurface(half);
      break;
    }
    if (step != source) SDL_FreeSurface(step);
    step = half;
  }
  SDL_Rect clipped = dst;
  const bool inside = SDL_IntersectRect(&dst, &layer->clip_rect, &clipped) == SDL_TRUE &&
                      clipped.w == dst.w && clipped.h == dst.h;
  const bool ok = inside && SDL_SoftStretchLinear(step, nullptr, layer, &dst) == 0;
  if (step != source) SDL_FreeSurface(step);
  return ok;
}

}  // namespace

void Fonts::render(const std::string& text, int px, bool bold, SDL_Surface*& ink,
                   SDL_Surface*& colour) {
  ink = nullptr;
  colour = nullptr;
  const std::vector<FontRun> parts = runs(text, px, bold);
  if (parts.empty()) return;
  const SDL_Color white{255, 255, 255, 255};
  if (parts.size() == 1 && !parts[0].colour) {
    ink = TTF_RenderUTF8_Blended(parts[0].font, parts[0].text.c_str(), white);
    return;
  }
  // Several fonts: each run is drawn on its own and copied into one line, on the
  // primary font's baseline; colour glyphs go to their own layer.
  TTF_Font* primary = get(px, bold);
  const int height = TTF_FontHeight(primary);
  const int ascent = TTF_FontAscent(primary);
  int width = 0;
  for (const FontRun& r : parts) {
    int rw = 0;
    int rh = 0;
    TTF_SizeUTF8(r.font, r.text.c_str(), &rw, &rh);
    width += static_cast<int>(std::lround(static_cast<float>(rw) * r.scale));
  }
  if (width <= 0) return;
  auto blank = [&] {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  };
  int x = 0;
  for (const FontRun& r : parts) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(r.font, r.text.c_str(), white);
    if (s == nullptr) continue;
    SDL_Surface*& layer = r.colour ? colour : ink;
    if (layer == nullptr) layer = blank();
    const int w = static_cast<int>(std::lround(static_cast<float>(s->w) * r.scale));
    const int h = static_cast<int>(std::lround(static_cast<float>(s->h) * r.scale));
    SDL_Rect dst{x, r.colour ? (height - h) / 2 : ascent - TTF_FontAscent(r.font), w, h};
    if (layer != nullptr) {
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      if (r.scale == 1.0F) {
        SDL_BlitSurface(s, nullptr, layer, &dst);
      } else if (!stretchSmoothly(s, layer, dst)) {
        SDL_BlitScaled(s, nullptr, layer, &dst);
      }
    }
    x += w;
    SDL_FreeSurface(s);
  }
}

FittedText fitText(Fonts& fonts, const TextRequest& req) {
  FittedText out;
  int px = req.px;
  const int smallest = std::max(8, static_cast<int>(std::lround(req.px * 0.6)));
  for (;;) {
    TTF_Font* font = fonts.get(px, req.bold);
    if (font == nullptr) return out;
    auto measure = [&fonts, px, &req](const std::string& s) {
      return s.empty() ? 0.0F : fonts.measure(s, px, req.bold);
    };
    const float wrap = req.wrapWidth > 0 ? req.wrapWidth : 0;
    out.lines = layoutText(req.text, req.rich, wrap, measure, static_cast<float>(px) * kIconSlot);
    out.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    out.width = 0;
    for (const auto& l : out.lines) out.width = std::max(out.width, l.width);
    out.height = out.lineHeight * static_cast<float>(out.lines.size());
    out.px = px;
    const bool tooTall =
        req.fitHeight > 0 && out.height > req.fitHeight * 1.08F && out.lines.size() > 1;
    const bool tooWide = req.fitWidth > 0 && out.width > req.fitWidth * 1.02F;
    out.fits = !tooTall && !tooWide;
    if (out.fits || px <= smallest) return out;
    px = std::max(smallest, static_cast<int>(std::floor(px * 0.92)));
  }
}

// ---- rendered text ----

RenderedText::~RenderedText() {
  for (auto& l : lines) {
    for (SDL_Texture* t : l.runs) {
      if (t != nullptr) SDL_DestroyTexture(t);
    }
    for (SDL_Texture* t : l.colour) {
      if (t != nullptr) SDL_DestroyTexture(t);
    }
  }
}

SDL_Surface* TextCache::renderLine(const std::string& text, int px, bool bold) {
  if (text.empty()) return nullptr;
  SDL_Surface* ink = nullptr;
  SDL_Surface* colour = nullptr;
  fonts_.render(text, px, bold, ink, colour);
  if (colour != nullptr) SDL_FreeSurface(colour);  // a picture's text layer is one colour
  return ink;
}

namespace {

SDL_Texture* toTexture(SDL_Renderer* renderer, SDL_Surface* s) {
  if (s == nullptr) return nullptr;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, s);
  if (tex != nullptr) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_FreeSurface(s);
  return tex;
}

}  // namespace

std::unique_ptr<RenderedText> TextCache::build(const TextRequest& req) {
  auto out = std::make_unique<RenderedText>();
  FittedText fit = fitText(fonts_, req);
  if (fit.px == 0) return out;
  out->lineHeight = fit.lineHeight;
  out->width = fit.width;
  out->height = fit.height;
  out->px = fit.px;
  for (auto& l : fit.lines) {
    RenderedText::Line line;
    for (const auto& piece : l.pieces) {
      SDL_Surface* ink = nullptr;
      SDL_Surface* colour = nullptr;
      if (!piece.icon && piece.text.find_first_not_of(' ') != std::string::npos) {
        fonts_.render(piece.text, fit.px, req.bold, ink, colour);
      }
      line.runs.push_back(toTexture(renderer_, ink));
      line.colour.push_back(toTexture(renderer_, colour));
    }
    line.layout = std::move(l);
    out->lines.push_back(std::move(line));
  }
  return out;
}

const RenderedText* TextCache::get(const TextRequest& req) {
  std::string key;
  key.reserve(req.text.size() + 48);
  key += req.text;
  key += '\x1f';
  key += std::to_string(req.px) + (req.bold ? "b" : "r") + (req.rich ? "R" : "P") + "|" +
         std::to_string(std::lround(req.wrapWidth)) + "|" +
         std::to_string(std::lround(req.fitWidth)) + "|" +
         std::to_string(std::lround(req.fitHeight));
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(key, Entry{build(req), 0}).first;
  it->second.lastUsed = frame_;
  return it->second.text.get();
}

void TextCache::endFrame() {
  ++frame_;
  if (entries_.size() <= kSoftLimit) return;
  // Texts not drawn for two seconds go first; past the hard limit, the oldest.
  for (auto it = entries_.begin(); it != entries_.end();) {
    it = frame_ - it->second.lastUsed > 120 ? entries_.erase(it) : std::next(it);
  }
  while (entries_.size() > kHardLimit) {
    auto oldest = std::min_element(
        entries_.begin(), entries_.end(),
        [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    entries_.erase(oldest);
  }
}

}  // namespace kv::window
