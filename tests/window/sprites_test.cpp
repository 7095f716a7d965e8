// SPDX-License-Identifier: MIT
// Pictures from data: the sprite table's rules, the rasterizer, the stand-in for
// unknown names, and that the shipped table draws every picture the game names.
#include "app/window/Sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "support/MainSceneFixture.h"
#include "video/RecordingChip.h"
#include "video/VideoViews.h"

namespace kv::window {
namespace {

// The tests turn JSON sprite tables into layer definitions, rasterize these onto a float canvas
// and probe single pixels. Faults in a table come back as messages in a list and do not stop the
// reading, so both the book and the list are checked. alphaAt takes a position as fractions of the
// canvas, which must stay below 1, while colorAt takes pixels. The last test gathers picture names
// from the launched scene, the content tables and a few fixed lists, and looks each one up in the
// shipped table.
float alphaAt(const Canvas& c, float fx, float fy) {
  return c.alphaAt(static_cast<int>(fx * static_cast<float>(c.width)),
                   static_cast<int>(fy * static_cast<float>(c.height)));
}

Color colorAt(const Canvas& c, int x, int y) {
  const float* p = &c.px[(static_cast<std::size_t>(y) * c.width + x) * 4];
  // The canvas stores colour multiplied by alpha, so it is divided out: a stored red of 0.5 at
  // alpha 0.5 reads as full red. A clear pixel is answered apart to avoid dividing by zero.
  return p[3] > 0 ? Color{p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]} : Color{0, 0, 0, 0};
}

TEST(SpriteTableTest, BadEntriesAreReportedAndSkipped) {
  std::vector<std::string> problems;
  const SpriteBook book = SpriteBook::fromJson(R"({"sprites": [
    {"name": "good", "shape": "ellipse", "fill": "#FF0000"},
    {"name": "badColour", "shape": "rect", "fill": "red"},
    {"name": "badShape", "layers": [{"shape": "blob"}]},
    {"name": "thinPolygon", "layers": [{"shape": "polygon", "points": [[0,0],[1,1]]}]},
    {"name": "loopA", "use": "loopB"},
    {"name": "loopB", "use": "loopA"},
    {"name": "missingBase", "use": "nothing"},
    {"name": "good", "shape": "rect"},
    {"shape": "rect"},
    {"name": "numberShape", "layers": [{"shape": 3}]},
    {"name": "numberGlyph", "fill": "#FF0000", "glyph": 7},
    {"name": "textBadge", "use": "good", "badge": 2},
    {"name": "stringX", "layers": [{"shape": "rect", "x": "left"}]},
    {"name": "hugeY", "layers": [{"shape": "rect", "y": 1e300}]},
    {"name": "textAtop", "layers": [{"shape": "rect", "atop": "yes"}]},
    {"name": "farPoint", "layers": [{"shape": "polygon", "points": [[0,0],[1,1e40],[0,1]]}]},
    {"name": "pointsNumber", "layers": [{"shape": "line", "points": 5}]},
    {"name": 12}
  ]})",
                                               problems);
  EXPECT_NE(book.find("good"), nullptr);
  // Of the 18 entries one survives. The second "good" is refused as a duplicate, and "textBadge"
  // fails although the sprite it uses is valid.
  EXPECT_EQ(book.size(), 1U);
  // One message for each refused entry, so both halves of the loop are reported.
  EXPECT_EQ(problems.size(), 17U);
  for (const char* want :
       {"numberShape: 'shape' must be a text", "numberGlyph: 'glyph' must be a text",
        "textBadge: 'badge' must be a text", "stringX: 'x' must be a number",
        "hugeY: 'y' must be a number from -1000 to 1000", "textAtop: 'atop' must be true or false",
        "farPoint: points must be", "pointsNumber: points must be a list",
        "/sprites/17: a sprite needs a name"}) {
    // Searching backwards from position 0 can match nowhere else, so this asks whether the message
    // starts with the wanted words.
    EXPECT_NE(std::find_if(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.rfind(want, 0) == 0; }),
              problems.end())
        << want;
  }
  std::vector<std::string> none;
  SpriteBook::fromJson("not json", none);
  // Text that is not JSON at all gives a single message and no exception.
  EXPECT_EQ(none.size(), 1U);
}

TEST(SpriteTableTest, FamiliesShareLayersAndTakeTheirColour) {
  std::vector<std::string> problems;
  const SpriteBook book = SpriteBook::fromJson(R"({"sprites": [
    {"name": "chip", "aspect": 2, "layers": [
      {"shape": "rect", "fill": "tint"},
      {"shape": "rect", "x": 0.4, "y": 0.4, "w": 0.2, "h": 0.2, "fill": "#000000"}]},
    {"name": "chip_3", "use": "chip", "color": "#00FF00", "badge": "3"},
    {"name": "chip_tinted", "use": "chip"}
  ]})",
                                               problems);
  // The streamed part runs when the check fails, so problems[0] is not touched while the list is
  // empty.
  ASSERT_TRUE(problems.empty()) << problems[0];
  const SpriteDef* three = book.find("chip_3");
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->aspect, 2.0F) << "the aspect comes with the family";
  EXPECT_FALSE(three->usesTint()) << "its colour is fixed";
  EXPECT_EQ(three->layers.size(), 4U) << "two family layers, the badge's pill and its text";
  EXPECT_TRUE(book.find("chip_tinted")->usesTint());

  // Twice as wide as high, like the sprite's aspect, so the tile fills the canvas without margins.
  Canvas c(200, 100);
  // White is passed as the tint and must have no effect, since this sprite's colour is fixed. No
  // text painter is given, so the badge's text is not painted.
  rasterize(*three, c, Color{1, 1, 1, 1}, nullptr);
  // The black square covers x 80 to 120 and y 40 to 60, so x 20 shows the bare tile.
  const Color edge = colorAt(c, 20, 50);
  EXPECT_FLOAT_EQ(edge.g, 1.0F);
  EXPECT_FLOAT_EQ(edge.r, 0.0F);
  EXPECT_FLOAT_EQ(colorAt(c, 100, 50).g, 0.0F) << "the black centre is drawn over the tile";
}

TEST(RasterizeTest, ShapesCoverWhatTheySayWithSoftEdges) {
  SpriteDef d;
  d.name = "dot";
  SpriteLayer circle;
  circle.shape = Shape::Ellipse;
  // The flag marks the layer as tinted, so its colour comes from the rasterize call.
  circle.fill = LayerColor{true, {}};
  d.layers.push_back(circle);
  Canvas c(64, 64);
  rasterize(d, c, Color{0, 0, 1, 1}, nullptr);
  EXPECT_FLOAT_EQ(alphaAt(c, 0.5F, 0.5F), 1.0F);
  EXPECT_FLOAT_EQ(alphaAt(c, 0.02F, 0.02F), 0.0F) << "corners stay clear";
  EXPECT_FLOAT_EQ(colorAt(c, 32, 32).b, 1.0F) << "tint layers take the image's colour";
  bool someEdgeIsPartial = false;
  // Row 12 crosses the outline at a slant, so some pixel along it is partly covered.
  for (int x = 0; x < 64; ++x) {
    const float a = c.alphaAt(x, 12);
    if (a > 0.05F && a < 0.95F) someEdgeIsPartial = true;
  }
  EXPECT_TRUE(someEdgeIsPartial) << "edges are anti-aliased";

  // Fitted to a wide rectangle the circle stays round, in the middle.
  Canvas wide(128, 64);
  rasterize(d, wide, Color{1, 1, 1, 1}, nullptr);
  // The sprite keeps to the middle 64 px, x 32 to 96, so the sample at x 12 is clear and the one
  // at x 64 is solid.
  EXPECT_FLOAT_EQ(alphaAt(wide, 0.1F, 0.5F), 0.0F);
  EXPECT_FLOAT_EQ(alphaAt(wide, 0.5F, 0.5F), 1.0F);

  // An outline leaves the inside open; an "atop" layer stays inside what is there.
  SpriteDef ring;
  SpriteLayer r = circle;
  r.shape = Shape::Ring;
  // A tenth of 64 px is a band of 6.4 px, so the samples 2 and 3 px from the border fall inside
  // it.
  r.stroke = 0.1F;
  ring.layers.push_back(r);
  SpriteLayer stripe;
  stripe.shape = Shape::Rect;
  // The stripe runs from y 28.8 to 35.2, straight across the hole, so without "atop" the centre
  // pixel would be filled.
  stripe.y = 0.45F;
  stripe.h = 0.1F;
  stripe.atop = true;
  // The order matters: an "atop" layer is held to what the layers before it have painted.
  ring.layers.push_back(stripe);
  Canvas rc(64, 64);
  rasterize(ring, rc, Color{1, 1, 1, 1}, nullptr);
  EXPECT_FLOAT_EQ(rc.alphaAt(32, 32), 0.0F) << "the stripe does not fill the ring's hole";
  EXPECT_FLOAT_EQ(rc.alphaAt(2, 32), 1.0F);
  EXPECT_FLOAT_EQ(rc.alphaAt(32, 3), 1.0F);
}

TEST(FallbackSpriteTest, IsRecognisablyGeneratedFromTheName) {
  // The first letters of the first two words between underscores, in capitals; the third word adds
  // nothing.
  EXPECT_EQ(initialsOf("product_gpu_2"), "PG");
  EXPECT_EQ(initialsOf("room"), "R");
  EXPECT_EQ(initialsOf("__"), "?");
  const SpriteDef a = fallbackSprite("game_unknown");
  const SpriteDef b = fallbackSprite("car_unknown");
  ASSERT_FALSE(a.layers.empty());
  // The text is the last layer, so it lies over the ones that colour the tile.
  EXPECT_EQ(a.layers.back().text, "GU");
  std::string painted;
  Canvas c(48, 48);
  // The callback stands where a font would draw and just notes the text, so the opaque centre
  // checked below comes from the shapes alone.
  rasterize(a, c, Color{1, 1, 1, 1},
            [&](Canvas&, const std::string& t, const Rect&, const Color&, bool) { painted = t; });
  EXPECT_EQ(painted, "GU");
  EXPECT_GT(c.alphaAt(24, 24), 0.99F) << "never a blank picture";
  const Color ca = a.layers[0].fill.color;
  const Color cb = b.layers[0].fill.color;
  EXPECT_TRUE(ca.r != cb.r || ca.g != cb.g || ca.b != cb.b) << "names get their own colours";
  const Color again = fallbackSprite("game_unknown").layers[0].fill.color;
  // The colour depends on the name alone, so a second call gives the same one.
  EXPECT_EQ(again.r, ca.r);
}

// Every picture the scene and the content tables name is drawn from the table,
// not by the stand-in. A new sprite name needs an entry in Content/sprites.json.
class ShippedSpritesTest : public test::MainSceneFixture {};

// Walks the whole tree without asking whether an object is active, so pictures in hidden screens
// count too. Images without a sprite name are skipped.
void collectSprites(const ViewObject& o, std::set<std::string>& out) {
  if (o.image && !o.image->sprite.empty()) out.insert(o.image->sprite);
  for (const auto& c : o.children()) collectSprites(*c, out);
}

TEST_F(ShippedSpritesTest, CoverEveryNamedPicture) {
  std::vector<std::string> problems;
  const auto text = test::testResources().loadText("Content/sprites.json");
  ASSERT_TRUE(text.has_value());
  const SpriteBook book = SpriteBook::fromJson(*text, problems);
  EXPECT_TRUE(problems.empty()) << problems.front();

  // The scene must be launched before its tree can be walked.
  launch();
  std::set<std::string> names;
  collectSprites(rt->scene()->root(), names);
  const GameContent& content = test::testContent();
  for (const auto& kind : content.ShopStruct) {
    // Names from the tables go in unfiltered, empty ones included; the set merges repeats.
    for (const auto& p : kind.dateProduct) names.insert(p.img);
  }
  for (const auto& g : content.gamesShops) names.insert(g.img);
  for (const auto& c : content.carShop) names.insert(c.img);
  for (const auto& t : content.clothesShop_) {
    for (const auto& g : t.gender) names.insert(g.img);
  }
  for (const auto& a : content.adTypes) names.insert(a.adIMG);
  for (const auto& i : content.channelIcons) names.insert(i.img);
  // Added by hand, so that they are checked even if neither the scene nor the tables name them.
  for (const char* inline_ : {"inline_money", "inline_rate"}) names.insert(inline_);
  // The recording chip's mark takes each phase's picture in turn.
  for (const std::string_view mark :
       {RecordingChip::kMarkRecording, RecordingChip::kMarkRendering, RecordingChip::kMarkReady})
    names.insert(std::string(mark));
  for (int type = 1; type <= 8; ++type) names.insert(video::typePicture(type));
  const auto tutorial =
      nlohmann::json::parse(*test::testResources().loadText("Content/tutorial.json"));
  for (const auto& row : tutorial["rows"]) {
    // The row is const, and indexing a const JSON object by a missing key is not allowed, so
    // contains must come first. Rows whose sprite is not a string are passed over.
    if (row.contains("sprite") && row["sprite"].is_string())
      names.insert(row["sprite"].get<std::string>());
  }
  // An empty name means no picture, so it must not be reported as missing.
  names.erase("");
  std::string missing;
  for (const auto& n : names) {
    // Gathers all the missing names, so one failing run lists everything that needs an entry.
    if (book.find(n) == nullptr) missing += " " + n;
  }
  EXPECT_TRUE(missing.empty())
      << "not in Content/sprites.json:" << missing
      << "\n(the short form will do: {\"name\": \"x\", \"fill\": \"#3D7BFF\", \"glyph\": \"AB\"})";
}

}  // namespace
}  // namespace kv::window
