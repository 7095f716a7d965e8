// SPDX-License-Identifier: MIT
// The renderer on an off-screen software target: what ends up in which pixel.
#include "app/window/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app/window/GameTheme.h"

namespace kv::window {
namespace {

// The tests build a small tree under root, draw it through a Renderer into an off-screen SDL
// texture and judge the pixels read back. A test calls open first, because that makes the renderer
// and sets the frame size. Then draw paints the tree and copies the result to pixels_, which at
// reads and near compares with a colour, so a change to the tree shows after another draw. place
// and panel position objects by their top-left corner, with y counted downwards.
void place(ViewObject& o, float x, float y, float w, float h) {
  o.rect.anchorMin = {0, 1};
  o.rect.anchorMax = {0, 1};
  // Both anchors sit at the parent's top-left corner and y grows upwards there, so y is negated: y
  // 200 with h 40 gives offsets from -240 to -200.
  o.rect.offsetMin = {x, -(y + h)};
  o.rect.offsetMax = {x + w, -y};
}

ViewObject& panel(ViewObject& parent, const char* name, float x, float y, float w, float h,
                  unsigned rgb, float alpha = 1) {
  ViewObject& o = parent.addChild(name);
  place(o, x, y, w, h);
  o.image = Image{};
  o.image->color = Color::rgb(rgb, alpha);
  return o;
}

// Channels are signed so that tests can subtract them and take the absolute value.
struct Pixel {
  int r, g, b;
};

class RendererTest : public ::testing::Test {
 protected:
  // SDL and its font library start once for the suite; the window, the renderer and the tree are
  // made anew for each test.
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_EQ(TTF_Init(), 0);
  }
  static void TearDownTestSuite() {
    TTF_Quit();
    SDL_Quit();
  }

  // Called by each test instead of SetUp, because the tests need different frame sizes.
  void open(int w, int h) {
    window_ = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    target_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    // SDL_RenderReadPixels reads whichever target is current, so this texture has to be bound
    // again when a frame ends.
    SDL_SetRenderTarget(sdl_, target_);
    w_ = w;
    h_ = h;
    renderer_ = std::make_unique<Renderer>(sdl_, log_, SpriteBook{}, gameTheme());
    renderer_->setOutput(w, h);
  }
  // Goes backwards through open: the Renderer before the SDL renderer it was given, and the
  // texture before that renderer, which frees its own textures when destroyed. The null checks
  // cover an open that stopped partway.
  void TearDown() override {
    renderer_.reset();
    if (target_ != nullptr) SDL_DestroyTexture(target_);
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
  }
  void draw(const UiInput* input = nullptr) {
    renderer_->drawFrame(root, input);
    renderer_->endFrame();
    pixels_.assign(static_cast<std::size_t>(w_) * h_, 0);
    // The row length is four bytes a pixel with no padding, which is what lets at index by y * w_
    // + x.
    SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w_ * 4);
  }
  // x and y are output pixels and must lie inside the frame. They equal logical points when the
  // frame is 540 by 960, as the scale is then 1.
  Pixel at(int x, int y) const {
    const Uint32 p = pixels_[static_cast<std::size_t>(y) * w_ + x];
    return Pixel{static_cast<int>((p >> 16U) & 0xFFU), static_cast<int>((p >> 8U) & 0xFFU),
                 static_cast<int>(p & 0xFFU)};
  }
  // Each channel is compared on its own, so with the default tolerance a red of 0x2B (43) accepts
  // 40 to 46.
  static bool near(Pixel p, unsigned rgb, int tolerance = 3) {
    return std::abs(p.r - static_cast<int>((rgb >> 16U) & 0xFFU)) <= tolerance &&
           std::abs(p.g - static_cast<int>((rgb >> 8U) & 0xFFU)) <= tolerance &&
           std::abs(p.b - static_cast<int>(rgb & 0xFFU)) <= tolerance;
  }

  ViewObject root{"Canvas"};
  Log log_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* target_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  int w_ = 0;
  int h_ = 0;
  std::vector<Uint32> pixels_;
};

TEST_F(RendererTest, LetterboxesTheLogicalScreenAndMapsThePointerBack) {
  open(1000, 1000);  // wider than 9:16: bars left and right
  panel(root, "Ground", 0, 0, 540, 960, 0x2BB673);
  draw();
  EXPECT_TRUE(near(at(500, 500), 0x2BB673));
  EXPECT_FALSE(near(at(20, 500), 0x2BB673)) << "the bars are not part of the screen";
  EXPECT_FALSE(near(at(980, 500), 0x2BB673));
  // The height limits the scale to 1000 / 960, so the screen is 562.5 px wide with bars of 218.75
  // px. The middle of the output is therefore the middle of the logical screen, (270, 480).
  const Vec2 centre = renderer_->toLogical(500, 500);
  EXPECT_NEAR(centre.x, 270, 1);
  EXPECT_NEAR(centre.y, 480, 1);
  const float s = renderer_->scale();
  EXPECT_NEAR(s, 1000.0F / 960.0F, 1e-4);
  const Vec2 corner = renderer_->toLogical((1000 - 540 * s) / 2, 0);
  EXPECT_NEAR(corner.x, 0, 1.0) << "the screen starts at the bar's edge (to a whole pixel)";
}

TEST_F(RendererTest, BlendsAlphaFillsPartlyAndSkipsWhatIsNotShown) {
  open(540, 960);
  // Drawn first, so the later panels lie over it and a spot where nothing else is drawn reads as
  // white.
  panel(root, "White", 0, 0, 540, 960, 0xFFFFFF);
  panel(root, "Half", 0, 0, 100, 100, 0x000000, 0.5F);
  ViewObject& bar = panel(root, "Bar", 0, 200, 400, 40, 0xE5484D);
  bar.image->filled = true;
  // A quarter of 400 is 100, so the sample at x 50 is bar and the one at x 150 is ground.
  bar.image->fillAmount = 0.25F;
  ViewObject& off = panel(root, "Off", 0, 300, 100, 100, 0x3D7BFF);
  off.image->enabled = false;
  ViewObject& hidden = panel(root, "Hidden", 200, 300, 100, 100, 0x3D7BFF);
  hidden.setActive(false);
  // It covers x 20 to 60 and y 320 to 360, so (40, 340) is its centre while (10, 310) belongs to
  // its parent alone.
  ViewObject& child = panel(off, "Child", 20, 20, 40, 40, 0x2BB673);
  (void)child;
  draw();
  const Pixel grey = at(50, 50);
  EXPECT_NEAR(grey.r, 128, 2) << "half-transparent black over white";
  EXPECT_TRUE(near(at(50, 220), 0xE5484D));
  EXPECT_TRUE(near(at(150, 220), 0xFFFFFF)) << "a quarter fill ends at 100 px";
  EXPECT_TRUE(near(at(10, 310), 0xFFFFFF)) << "a disabled image is not drawn";
  EXPECT_TRUE(near(at(40, 340), 0x2BB673)) << "but its children are";
  EXPECT_TRUE(near(at(250, 350), 0xFFFFFF)) << "a hidden object is not drawn";
}

TEST_F(RendererTest, ClipsChildrenOfClippingObjects) {
  open(540, 960);
  ViewObject& area = panel(root, "Area", 100, 100, 200, 200, 0xFFFFFF);
  // The area ends at y 300 and its content runs from 250 to 450, so the samples at 280 and 320
  // fall on either side of the cut.
  area.clips = true;
  ViewObject& inside =
      panel(area, "Content", 0, 150, 200, 200, 0x3D7BFF);  // half of it below the area
  (void)inside;
  draw();
  EXPECT_TRUE(near(at(200, 280), 0x3D7BFF));
  EXPECT_FALSE(near(at(200, 320), 0x3D7BFF)) << "cut at the area's bottom edge";
}

TEST_F(RendererTest, ButtonsShowPressedAndUnusableStates) {
  open(540, 960);
  ViewObject& a = panel(root, "A", 100, 100, 200, 100, 0x3D7BFF);
  a.button = Button{};
  ViewObject& b = panel(root, "B", 100, 300, 200, 100, 0x3D7BFF);
  b.button = Button{};
  b.button->interactable = false;
  UiInput input(540, 960);
  draw(&input);
  const Pixel normal = at(200, 150);
  const Pixel greyed = at(200, 350);
  EXPECT_TRUE(near(normal, 0x3D7BFF));
  // Red and blue of 0x3D7BFF are 194 apart, so the unusable button must bring them within 97.
  EXPECT_LT(std::abs(greyed.r - greyed.b), std::abs(normal.r - normal.b) / 2)
      << "greyed out, not blue";
  // What covers the unusable button and takes input on its own is drawn as it is.
  ViewObject& cover = panel(b, "Cover", 0, 0, 100, 100, 0x232A3D);
  // The cover lies on the left half of the button, with its centre at (150, 350).
  cover.blocksInput = true;
  draw(&input);
  EXPECT_TRUE(near(at(150, 350), 0x232A3D, 6)) << "the cover is not faded with the button";

  // The pointer is not released, so the next draw still finds the button held.
  input.pointerDown(root, 200, 150);
  draw(&input);
  const Pixel pressed = at(200, 150);
  EXPECT_LT(pressed.b, normal.b - 20) << "darker while held";
  // This point is 2 px inside the button's corner at full size. The wide tolerance lets a slightly
  // darkened blue still count as button, so darkening a little is not enough to pass.
  EXPECT_FALSE(near(at(102, 102), 0x3D7BFF, 40)) << "and a little smaller";
}

TEST_F(RendererTest, DrawsTextInsideItsLabel) {
  open(540, 960);
  panel(root, "White", 0, 0, 540, 960, 0xFFFFFF);
  ViewObject& title = root.addChild("Title");
  place(title, 20, 100, 500, 60);
  title.text = Label{};
  title.text->text = "Привет, Kelvane";
  title.text->size = 32;
  draw();
  if (!renderer_->fontsOk()) GTEST_SKIP() << "no font on this machine";
  int ink = 0;
  int outside = 0;
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 540; ++x) {
      // Pixels within 40 of white count as ground, which leaves out the faintest edges of the
      // letters. The rest are sorted by row: 100 to 159 belong to the label.
      if (near(at(x, y), 0xFFFFFF, 40)) continue;
      (y >= 100 && y < 160 ? ink : outside)++;
    }
  }
  EXPECT_GT(ink, 300);
  EXPECT_EQ(outside, 0);
}

// The player's text size grows every label from the next frame on, the labels of
// a screen kept from the frame before too, while the boxes stay where they are.
TEST_F(RendererTest, TheTextScaleGrowsLabelsAtOnce) {
  open(540, 960);
  ViewObject& desk = panel(root, "Desk", 0, 0, 540, 960, 0xFFFFFF);
  ViewObject& title = desk.addChild("Title");
  place(title, 20, 100, 500, 100);
  title.text = Label{};
  title.text->text = "Kelvane";
  title.text->size = 30;
  panel(root, "Popup", 0, 800, 540, 100, 0xE8ECF4);  // keeps the desk as a steady screen
  // Measures from the leftmost to the rightmost inked column. It stops at row 300 to leave out the
  // popup at 800, and a frame without ink gives a negative width.
  auto inkWidth = [this] {
    int left = w_;
    int right = -1;
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < w_; ++x) {
        if (near(at(x, y), 0xFFFFFF, 40)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return right - left + 1;
  };
  draw();
  if (!renderer_->fontsOk()) GTEST_SKIP() << "no font on this machine";
  // The second frame lets the desk become a kept screen, so the new scale has to reach a picture
  // that already exists.
  draw();
  const int normal = inkWidth();
  renderer_->setTextScale(1.5F);
  draw();
  EXPECT_NEAR(static_cast<float>(inkWidth()) / static_cast<float>(normal), 1.5F, 0.12F);
  renderer_->setTextScale(1);
  draw();
  // Exact equality: going back to scale 1 must leave nothing of the larger text behind.
  EXPECT_EQ(inkWidth(), normal);
}

// A look chosen while a screen is kept shows at once: the kept picture is
// drawn again through the new colour map, fills and ink alike, and a map
// cleared draws the colours as built.
TEST_F(RendererTest, AColourMapChangeRedrawsKeptScreensAtOnce) {
  open(540, 960);
  ViewObject& desk = panel(root, "Desk", 0, 0, 540, 960, 0x2BB673);
  panel(root, "Popup", 0, 800, 540, 100, 0xE8ECF4);  // keeps the desk as a steady screen
  (void)desk;
  ColourMap map;
  // The renderer gets the address once and the next draw follows later changes to the map, so the
  // map must live through the last draw.
  renderer_->setColourMap(&map);
  draw();
  draw();
  EXPECT_TRUE(near(at(270, 400), 0x2BB673));
  map.set({{Color::rgb(0x2BB673), Color::rgb(0x3A86D8)}}, {});
  draw();
  EXPECT_TRUE(near(at(270, 400), 0x3A86D8)) << "swapped at once";
  // The colour pairs are gone and a function halves each channel: 43, 182 and 115 become about 22,
  // 91 and 58, which is 0x165B3A. Alpha passes through unchanged.
  map.set({}, [](Color c, ColourMap::Role) {
    return Color{c.r * 0.5F, c.g * 0.5F, c.b * 0.5F, c.a};
  });
  draw();
  EXPECT_TRUE(near(at(270, 400), 0x165B3A, 4)) << "transformed";
  EXPECT_TRUE(near(at(270, 850), 0x747678, 4)) << "the popup too";
  map.clear();
  draw();
  EXPECT_TRUE(near(at(270, 400), 0x2BB673));
}

// The screens beneath that did not change are copied from a kept picture; each
// kind of change beneath shows at once, pixel for pixel as drawn from scratch,
// and the large rounded panels drawn in pieces match too.
TEST_F(RendererTest, KeptScreensShowEveryChangeBeneath) {
  open(540, 960);
  ViewObject& desk = panel(root, "Desk", 0, 0, 540, 960, 0xE8ECF4);
  ViewObject& card = panel(desk, "Card", 40, 100, 460, 700, 0xFFFFFF);
  card.image->cornerRadius = 24;
  ViewObject& title = card.addChild("Title");
  place(title, 20, 20, 420, 60);
  title.text = Label{};
  title.text->text = "Monday";
  // Half-transparent and drawn last, so whatever is wrong in the kept picture beneath shows
  // through it.
  ViewObject& veil = panel(root, "Veil", 0, 0, 540, 960, 0x101020, 0.5F);
  // The changes run in this order and add up: the card must be shown again before it is moved, or
  // the move would not be visible.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"text", [&] { title.text->text = "Tuesday"; }},
      {"colour", [&] { card.image->color = Color::rgb(0xFFD0D0); }},
      {"hidden", [&] { card.setActive(false); }},
      {"shown", [&] { card.setActive(true); }},
      {"moved", [&] { card.localPosition.y -= 40; }},
      {"veil", [&] { veil.image->color.a = 0.3F; }},
  };
  for (int i = 0; i < 3; ++i) draw();  // the desk is kept from the second frame on
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    for (int i = 0; i < 3; ++i) {
      draw();
      // Copied because the next draw overwrites pixels_ with the reference picture.
      const std::vector<Uint32> kept = pixels_;
      // Forces the following draw to start from scratch. Nothing in the tree differs between the
      // two, so they are compared without tolerance.
      renderer_->dropSteadyScreens();
      draw();
      ASSERT_EQ(kept, pixels_) << "frame " << i << " after the change";
    }
  }
}

}  // namespace
}  // namespace kv::window
