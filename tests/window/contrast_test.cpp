// SPDX-License-Identifier: MIT
// Every text of every screen reads against what it sits on: the label tour opens
// each screen in every language, and after each step every shown label's colour is
// measured against the colour under its box (the nearest drawn plain panel above
// it in the tree, blended over the panels beneath). Normal text needs 4.5:1,
// large text (24 px and up, or 19 px bold) 3:1, as the common readability rule
// for screens has it. The worst pairs are printed so that a palette change shows
// what it moved.
//
// The same tour is also drawn by the window's renderer, off screen, once as it
// is and once with every text made invisible: the pixels that differ are the
// glyphs, the second picture holds what is drawn under them (pictures, fades,
// a dimmed panel), and each label's contrast is its ink as drawn against those
// pixels. That run is made in the normal look and in the high-contrast one,
// where every text needs 7:1.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "app/window/GameTheme.h"
#include "app/window/Renderer.h"
#include "core/StoreKeys.h"
#include "platform/ColourVision.h"
#include "platform/Layout.h"
#include "platform/ScriptDriver.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

using vision::contrast;

Color over(Color top, Color below) {
  const float a = top.a;
  return Color{top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
               top.b * a + below.b * (1 - a), 1};
}

std::string hex(Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", static_cast<unsigned>(std::lround(c.r * 255)),
                static_cast<unsigned>(std::lround(c.g * 255)),
                static_cast<unsigned>(std::lround(c.b * 255)));
  return buf;
}

struct Pair {
  double ratio = 0;
  double needed = 0;
  std::string where;
};

class ContrastTest : public MainSceneFixture {
 protected:
  class Host final : public ScriptHost {
   public:
    explicit Host(ContrastTest& t) : t_(t) {}
    Runtime& runtime() override { return *t_.rt; }
    void advance(double seconds) override { t_.run(seconds); }
    void afterCommand() override {}
    void background() override {}
    void foreground() override {}
    void restart() override { t_.relaunch(); }

   private:
    ContrastTest& t_;
  };

  // Walks the shown tree in drawing order (a node, then its children), keeping
  // every plain panel drawn so far: the colour under a label is those panels
  // that cover its box's centre, each blended over the ones drawn before it,
  // on the game's background.
  void checkTree(const ViewObject& node) {
    if (!node.activeSelf()) return;
    if (node.image && node.image->enabled && !node.image->filled && node.image->color.a > 0.01F) {
      // A picture's colours are not known here: a text on one is left unmeasured.
      Color c = node.image->color;
      if (!node.image->sprite.empty()) c.a = -1;
      drawn.push_back({screenRect(node, 540, 960), c});
      veils.push_back(node.blocksInput && !node.button);
    }
    drawnAt[&node] = drawn.size();
    const Label* l = node.text ? &*node.text : node.richText ? &*node.richText : nullptr;
    if (l != nullptr && !l->text.empty() && l->color.a > 0.5F && std::abs(node.scale.y) >= 0.5F &&
        node.parent() != nullptr)
      labels.push_back({&node, l});
    for (const auto& c : node.children()) checkTree(*c);
  }

  // The colour of the panels drawn before the `before`-th covering (x, y); nullopt
  // when an opaque panel drawn after it covers the point (the text is not seen).
  std::optional<Color> groundAt(float x, float y, std::size_t before) const {
    Color c = Color::rgb(0xEEF1F7);
    bool picture = false;  // the topmost thing under the point is a picture
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const auto& [r, colour] = drawn[i];
      if (x < r.x || x > r.x + r.w || y < r.y || y > r.y + r.h) continue;
      if (i >= before && colour.a > 0.99F) return std::nullopt;
      if (i < before) {
        if (colour.a < 0) {
          picture = true;
          continue;
        }
        picture = false;
        c = over(colour, c);
      }
    }
    if (picture) return std::nullopt;
    return c;
  }

  void measure(const ViewObject& obj, const Label& label) {
    const Rect box = screenRect(obj, 540, 960);
    if (box.w < 1 || box.h < 1) return;
    // A row scrolled out of its list is not drawn there: nothing to read.
    for (const ViewObject* o = obj.parent(); o != nullptr; o = o->parent())
      if (o->clips && !screenRect(*o, 540, 960).contains(box.x + box.w / 2, box.y + box.h / 2))
        return;
    const auto under = groundAt(box.x + box.w / 2, box.y + box.h / 2, drawnAt.at(&obj));
    if (!under) return;
    const Color ground = *under;
    const Color ink = over(label.color, ground);
    const bool large = label.size >= 24 || (label.bold && label.size >= 19);
    Pair p;
    p.ratio = contrast(ink, ground);
    p.needed = large ? 3.0 : 4.5;
    std::ostringstream w;
    w << obj.path() << " \"" << label.text.substr(0, 40) << "\" #" << hex(ink) << " on #"
      << hex(ground) << " " << (large ? "large" : "normal");
    p.where = w.str();
    auto& kept = pairs[p.where];
    if (kept.where.empty()) kept = p;
  }

  std::vector<std::pair<Rect, Color>> drawn;
  std::vector<bool> veils;  // by drawn panel: it takes the pointer over what lies below
  std::map<const ViewObject*, std::size_t> drawnAt;  // panels drawn up to and with this node
  std::vector<std::pair<const ViewObject*, const Label*>> labels;

  // Plays the label tour; after each step, `step` looks at the scene.
  void tour(const std::function<void()>& step, bool highContrast = false) {
    store = PrefStore{};
    store.setString("SelectedLanguage_", "en");
    if (highContrast) store.setInt(keys::HighContrast, 1);
    boot();
    Host host(*this);
    std::ostringstream out;
    ScriptDriver driver(host, out);
    std::vector<std::string> lines = {"press onYesClickBtn", "press onCloseClickBtn", "wait 0.1",
                                      "press LanguageContent/0", "press ApplyLanguageBtn"};
    std::ifstream file(std::string(KELVANE_SOURCE_DIR) + "/tests/window/label-tour.txt");
    ASSERT_TRUE(file) << "label-tour.txt not found";
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    for (const std::string& line : lines) {
      if (line.empty() || line[0] == '#') continue;
      EXPECT_TRUE(driver.runLine(line)) << line << "\n" << out.str();
      lastStep = line;
      step();
    }
  }

  void measureTree() {
    drawn.clear();
    veils.clear();
    drawnAt.clear();
    labels.clear();
    checkTree(rt->scene()->root());
    for (const auto& [obj, l] : labels) measure(*obj, *l);
  }

  std::map<std::string, Pair> pairs;
  std::string lastStep;  // the tour's line just played
};

// Prints the worst pairs and fails on each one below what it needs.
void report(const std::map<std::string, Pair>& pairs, const std::string& what) {
  std::vector<Pair> all;
  for (const auto& [k, p] : pairs) all.push_back(p);
  ASSERT_FALSE(all.empty());
  std::sort(all.begin(), all.end(),
            [](const Pair& a, const Pair& b) { return a.ratio / a.needed < b.ratio / b.needed; });
  std::ostringstream worst;
  for (std::size_t i = 0; i < std::min<std::size_t>(10, all.size()); ++i)
    worst << "\n  " << std::fixed << std::setprecision(2) << all[i].ratio << ":1 (needs "
          << all[i].needed << ") " << all[i].where;
  std::cout << "Worst contrast pairs of " << all.size() << " texts (" << what << "):" << worst.str()
            << "\n";
  std::string failures;
  int failed = 0;
  for (const Pair& p : all)
    if (p.ratio + 1e-6 < p.needed) {
      ++failed;
      failures += "\n  " + std::to_string(p.ratio).substr(0, 4) + ":1 " + p.where;
    }
  EXPECT_EQ(failed, 0) << failed << " texts below their contrast (" << what << "):" << failures;
}

TEST_F(ContrastTest, EveryShownTextReadsAgainstItsBackground) {
  tour([this] { measureTree(); });
  report(pairs, "palette");
}

// The tour drawn by the window's renderer on a software target of the screen's size.
class PixelContrastTest : public ContrastTest {
 protected:
  static constexpr int kW = 540;
  static constexpr int kH = 960;

  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    window_ = SDL_CreateWindow("contrast", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    target_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    SDL_SetRenderTarget(sdl_, target_);
    std::vector<std::string> problems;
    const auto sprites = testResources().loadText("Content/sprites.json");
    ASSERT_TRUE(sprites);
    renderer_ = std::make_unique<window::Renderer>(
        sdl_, log, window::SpriteBook::fromJson(*sprites, problems), window::gameTheme());
    renderer_->setOutput(kW, kH);
    ASSERT_TRUE(renderer_->fontsOk());
  }
  void TearDown() override {
    renderer_.reset();
    if (target_ != nullptr) SDL_DestroyTexture(target_);
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
  }

  std::vector<Uint32> draw() {
    renderer_->setColourMap(&rt->colours());
    renderer_->dropSteadyScreens();
    renderer_->drawFrame(rt->scene()->root(), nullptr);
    renderer_->endFrame();
    std::vector<Uint32> px(static_cast<std::size_t>(kW) * kH);
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4);
    return px;
  }

  static Color colourOf(Uint32 p) { return Color::rgb(p & 0xFFFFFFU); }

  // Whether a label is out of sight or out of play: a panel drawn after it
  // covers its box's centre, opaque (a screen over it) or a veil that takes the
  // pointer (a dialog's backdrop, the cover over what is not open yet), which
  // dims what is behind it on purpose, as a disabled control is.
  bool hidden(const ViewObject& obj) const {
    const Rect box = screenRect(obj, kW, kH);
    const float x = box.x + box.w / 2;
    const float y = box.y + box.h / 2;
    for (std::size_t i = drawnAt.at(&obj); i < drawn.size(); ++i) {
      const auto& [r, colour] = drawn[i];
      if (x < r.x || x > r.x + r.w || y < r.y || y > r.y + r.h) continue;
      if (colour.a > 0.99F || colour.a < 0) return true;
      if (veils[i] && colour.a >= 0.3F) return true;
    }
    return false;
  }

  // Whether a shown object is in the middle of a clip (a fade, a slide): its
  // pictures are in between, and a later step of the tour sees them settled.
  static bool moving(const ViewObject& node) {
    if (!node.activeSelf()) return false;
    if (node.animation && node.animation->enabled && node.animation->playing &&
        !node.animation->clip.empty())
      return true;
    for (const auto& c : node.children())
      if (moving(*c)) return true;
    return false;
  }

  // A control the player cannot use yet is greyed out on purpose; its text is
  // not held to the rule (its reason is, where it is a text of its own).
  static bool disabled(const ViewObject& node) {
    for (const ViewObject* o = &node; o != nullptr; o = o->parent()) {
      if (o->button && !o->button->interactable) return true;
      // A cover over a disabled control keeps its own look (the renderer's rule).
      if (o->blocksInput && !o->button) return false;
    }
    return false;
  }

  // Measures the shown texts in the look the game is in: the tour itself
  // switches high contrast on and off on the accessibility screen.
  void measurePixels() {
    const bool highContrast = store.getInt(keys::HighContrast) == 1;
    if (moving(rt->scene()->root())) return;
    drawn.clear();
    veils.clear();
    drawnAt.clear();
    labels.clear();
    checkTree(rt->scene()->root());
    if (labels.empty()) return;
    const std::vector<Uint32> with = draw();
    std::vector<std::pair<Label*, float>> inks;
    for (const auto& [obj, label] : labels) {
      auto* l = const_cast<Label*>(label);
      inks.emplace_back(l, l->color.a);
      l->color.a = 0;
    }
    const std::vector<Uint32> without = draw();
    for (auto& [l, a] : inks) l->color.a = a;
    for (const auto& [obj, label] : labels) {
      if (hidden(*obj) || disabled(*obj)) continue;
      measureLabel(*obj, *label, with, without, highContrast);
    }
  }

  void measureLabel(const ViewObject& obj, const Label& label, const std::vector<Uint32>& with,
                    const std::vector<Uint32>& without, bool highContrast) {
    Rect box = screenRect(obj, kW, kH);
    // Only what the scroll areas around it let through is drawn.
    for (const ViewObject* o = obj.parent(); o != nullptr; o = o->parent()) {
      if (!o->clips) continue;
      const Rect c = screenRect(*o, kW, kH);
      const float x = std::max(box.x, c.x);
      const float y = std::max(box.y, c.y);
      box = Rect{x, y, std::min(box.x + box.w, c.x + c.w) - x,
                 std::min(box.y + box.h, c.y + c.h) - y};
      if (box.w <= 0 || box.h <= 0) return;
    }
    const int x0 = std::max(0, static_cast<int>(box.x));
    const int y0 = std::max(0, static_cast<int>(box.y));
    const int x1 = std::min(kW, static_cast<int>(std::ceil(box.x + box.w)));
    const int y1 = std::min(kH, static_cast<int>(std::ceil(box.y + box.h)));
    // The glyphs' pixels: where the picture with the texts differs from the one without.
    struct Glyph {
      Color ink, ground;
      double ratio;
    };
    std::vector<Glyph> glyphs;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = static_cast<std::size_t>(y) * kW + x;
        if (with[i] == without[i]) continue;
        const Color a = colourOf(with[i]);
        const Color b = colourOf(without[i]);
        const double d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        if (d < 0.1) continue;
        glyphs.push_back({a, b, contrast(a, b)});
      }
    }
    if (glyphs.size() < 6) return;  // clipped away or covered: not seen
    // The ink is what the glyphs' cores are drawn in: the pixel at the 95th
    // percentile of contrast (the edges are blended with what lies under them).
    std::sort(glyphs.begin(), glyphs.end(),
              [](const Glyph& a, const Glyph& b) { return a.ratio < b.ratio; });
    const Color ink = glyphs[glyphs.size() * 95 / 100].ink;
    // The ground is the whole of what lies under the glyphs: the ink against
    // each of those pixels, and the label reads as well as its worst tenth.
    std::vector<std::pair<double, Color>> against;
    against.reserve(glyphs.size());
    for (const Glyph& g : glyphs) against.emplace_back(contrast(ink, g.ground), g.ground);
    std::sort(against.begin(), against.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto& [ratio, ground] = against[against.size() / 10];
    const bool large = label.size >= 24 || (label.bold && label.size >= 19);
    Pair p;
    p.ratio = ratio;
    p.needed = highContrast ? 7.0 : large ? 3.0 : 4.5;
    std::ostringstream w;
    w << obj.path() << " \"" << label.text.substr(0, 40) << "\" #" << hex(ink) << " on #"
      << hex(ground) << " " << (large ? "large" : "normal") << ", after \"" << lastStep << "\"";
    p.where = w.str();
    auto& kept = pixelPairs[obj.path() + "\n" + label.text];
    if (kept.where.empty() || p.ratio / p.needed < kept.ratio / kept.needed) kept = p;
  }

  std::map<std::string, Pair> pixelPairs;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* target_ = nullptr;
  std::unique_ptr<window::Renderer> renderer_;
};

TEST_F(PixelContrastTest, EveryDrawnTextReadsAgainstThePixelsUnderIt) {
  tour([this] { measurePixels(); });
  report(pixelPairs, "pixels");
}

TEST_F(PixelContrastTest, EveryDrawnTextReadsAtSevenToOneInHighContrast) {
  tour([this] { measurePixels(); }, true);
  ASSERT_EQ(store.getInt(keys::HighContrast), 1);
  report(pixelPairs, "pixels, high contrast");
}

}  // namespace
}  // namespace kv::test
