#include "app/window/Text.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace kv::window {

namespace {

enum class Tok { Word, Space, Icon, Newline };

struct Token {
  Tok kind;
  std::string text;
  int sprite = 0;
};

// "<sprite=12>" at `i`: its number and length.
bool spriteTag(const std::string& s, std::size_t i, int& number, std::size_t& length) {
  static const std::string open = "<sprite=";
  if (s.compare(i, open.size(), open) != 0) return false;
  std::size_t j = i + open.size();
  int n = 0;
  const std::size_t digitsFrom = j;
  while (j < s.size() && s[j] >= '0' && s[j] <= '9' && j - digitsFrom < 6) n = n * 10 + (s[j++] - '0');
  if (j == digitsFrom || j >= s.size() || s[j] != '>') return false;
  number = n;
  length = j + 1 - i;
  return true;
}

std::vector<Token> tokenize(const std::string& s, bool rich) {
  std::vector<Token> out;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) out.push_back({Tok::Word, std::move(word), 0});
    word.clear();
  };
  for (std::size_t i = 0; i < s.size();) {
    int n = 0;
    std::size_t len = 0;
    if (s[i] == '\n') {
      flush();
      out.push_back({Tok::Newline, "", 0});
      ++i;
    } else if (s[i] == ' ') {
      flush();
      out.push_back({Tok::Space, " ", 0});
      ++i;
    } else if (rich && s[i] == '<' && spriteTag(s, i, n, len)) {
      flush();
      out.push_back({Tok::Icon, "", n});
      i += len;
    } else {
      word += s[i++];
    }
  }
  flush();
  return out;
}

std::size_t nextCodePoint(const std::string& s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0U) == 0x80U) ++i;
  return i;
}

}  // namespace

std::vector<TextLine> layoutText(const std::string& text, bool rich, float maxWidth,
                                 const std::function<float(const std::string&)>& measure, float iconWidth) {
  const std::vector<Token> tokens = tokenize(text, rich);
  const float spaceW = measure(" ");
  std::vector<std::vector<Token>> lines(1);
  float width = 0;
  int pendingSpaces = 0;
  auto newLine = [&] {
    lines.emplace_back();
    width = 0;
    pendingSpaces = 0;
  };
  for (std::size_t i = 0; i < tokens.size();) {
    const Token& t = tokens[i];
    if (t.kind == Tok::Newline) {
      newLine();
      ++i;
      continue;
    }
    if (t.kind == Tok::Space) {
      ++pendingSpaces;
      ++i;
      continue;
    }
    // A group: words and icons with no space between them break together.
    std::size_t end = i;
    float groupW = 0;
    while (end < tokens.size() && (tokens[end].kind == Tok::Word || tokens[end].kind == Tok::Icon)) {
      groupW += tokens[end].kind == Tok::Icon ? iconWidth : measure(tokens[end].text);
      ++end;
    }
    const bool wraps = maxWidth > 0;
    if (wraps && !lines.back().empty() && width + static_cast<float>(pendingSpaces) * spaceW + groupW > maxWidth) {
      newLine();
    }
    if (!lines.back().empty() || width > 0) {
      for (int s = 0; s < pendingSpaces; ++s) lines.back().push_back({Tok::Space, " ", 0});
      width += static_cast<float>(pendingSpaces) * spaceW;
    }
    pendingSpaces = 0;
    if (wraps && lines.back().empty() && groupW > maxWidth) {
      // Too long for any line: cut it where the line is full.
      for (std::size_t k = i; k < end; ++k) {
        const Token& g = tokens[k];
        if (g.kind == Tok::Icon) {
          if (width > 0 && width + iconWidth > maxWidth) newLine();
          lines.back().push_back(g);
          width += iconWidth;
          continue;
        }
        std::string piece;
        for (std::size_t c = 0; c < g.text.size();) {
          const std::size_t n = nextCodePoint(g.text, c);
          const std::string cp = g.text.substr(c, n - c);
          if ((!piece.empty() || width > 0) && width + measure(piece + cp) > maxWidth) {
            if (!piece.empty()) lines.back().push_back({Tok::Word, piece, 0});
            newLine();
            piece = cp;
          } else {
            piece += cp;
          }
          c = n;
        }
        if (!piece.empty()) {
          lines.back().push_back({Tok::Word, piece, 0});
          width += measure(piece);
        }
      }
    } else {
      for (std::size_t k = i; k < end; ++k) lines.back().push_back(tokens[k]);
      width += groupW;
    }
    i = end;
  }

  std::vector<TextLine> out;
  for (auto& toks : lines) {
    while (!toks.empty() && toks.back().kind == Tok::Space) toks.pop_back();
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
    for (const Token& t : toks) {
      if (t.kind == Tok::Icon) {
        flushRun();
        TextPiece p;
        p.icon = true;
        p.sprite = t.sprite;
        p.x = x;
        p.width = iconWidth;
        x += iconWidth;
        line.pieces.push_back(std::move(p));
      } else {
        run += t.text;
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
    log.error("window: no font with Latin and Cyrillic letters was found (install fonts-dejavu-core)");
    return;
  }
  if (boldPath_ == regularPath_) boldPath_.clear();  // bold is then made by the font engine
  log.info("window: font " + regularPath_ + (boldPath_.empty() ? "" : ", bold " + boldPath_));
}

Fonts::~Fonts() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
}

TTF_Font* Fonts::get(int px, bool bold) {
  px = std::clamp(px, 6, 400);
  auto key = std::make_pair(px, bold);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const std::string& path = bold && !boldPath_.empty() ? boldPath_ : regularPath_;
  TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
  if (font != nullptr) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (bold && boldPath_.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  open_[key] = font;
  return font;
}

// ---- rendered text ----

RenderedText::~RenderedText() {
  for (auto& l : lines) {
    for (SDL_Texture* t : l.runs) {
      if (t != nullptr) SDL_DestroyTexture(t);
    }
  }
}

SDL_Surface* TextCache::renderLine(const std::string& text, int px, bool bold) {
  TTF_Font* font = fonts_.get(px, bold);
  if (font == nullptr || text.empty()) return nullptr;
  return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
}

std::unique_ptr<RenderedText> TextCache::build(const TextRequest& req) {
  auto out = std::make_unique<RenderedText>();
  int px = req.px;
  const int smallest = std::max(8, static_cast<int>(std::lround(req.px * 0.6)));
  TTF_Font* font = nullptr;
  std::vector<TextLine> lines;
  for (;;) {
    font = fonts_.get(px, req.bold);
    if (font == nullptr) return out;
    auto measure = [font](const std::string& s) {
      int w = 0;
      int h = 0;
      if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
      return static_cast<float>(w);
    };
    const float wrap = req.wrapWidth > 0 ? req.wrapWidth : 0;
    lines = layoutText(req.text, req.rich, wrap, measure, static_cast<float>(px) * 1.1F);
    const float lineH = static_cast<float>(TTF_FontLineSkip(font));
    float widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    const float height = lineH * static_cast<float>(lines.size());
    const bool tooTall = req.fitHeight > 0 && height > req.fitHeight * 1.08F && lines.size() > 1;
    const bool tooWide = req.fitWidth > 0 && widest > req.fitWidth * 1.02F;
    if ((!tooTall && !tooWide) || px <= smallest) {
      out->lineHeight = lineH;
      out->width = widest;
      out->height = height;
      break;
    }
    px = std::max(smallest, static_cast<int>(std::floor(px * 0.92)));
  }
  out->px = px;
  for (auto& l : lines) {
    RenderedText::Line line;
    for (const auto& piece : l.pieces) {
      SDL_Texture* tex = nullptr;
      if (!piece.icon && piece.text.find_first_not_of(' ') != std::string::npos) {
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255})) {
          tex = SDL_CreateTextureFromSurface(renderer_, s);
          if (tex != nullptr) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
          SDL_FreeSurface(s);
        }
      }
      line.runs.push_back(tex);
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
         std::to_string(std::lround(req.wrapWidth)) + "|" + std::to_string(std::lround(req.fitWidth)) + "|" +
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
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    entries_.erase(oldest);
  }
}

}  // namespace kv::window
