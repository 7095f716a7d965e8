// SPDX-License-Identifier: MIT
// Line breaking of plain and rich text, with a measure of 10 px per code point.
#include <gtest/gtest.h>

#include "app/window/Input.h"
#include "app/window/Text.h"

namespace kv::window {
namespace {

// Runs layoutText over a table of texts and widths and compares the lines as flat strings, then
// checks where pieces sit, and lastly how Fonts splits and renders a mixed string. Because the
// measure is fixed, each expected break can be counted by hand: a width of 80 holds eight code
// points. The layout tests need no font at all, while the font test must start SDL_ttf first and
// shut it down last.
float tenPerLetter(const std::string& s) {
  return 10.0F * static_cast<float>(codePointCount(s));
}

std::vector<std::string> texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    std::string s;
    // Joins a line's pieces and drops their x positions; an icon turns into its sprite number, so
    // text "12 " and sprite 0 read "12 [0]".
    for (const auto& p : l.pieces) s += p.icon ? "[" + std::to_string(p.sprite) + "]" : p.text;
    out.push_back(s);
  }
  return out;
}

TEST(TextLayoutTest, BreaksLines) {
  struct Case {
    const char* name;
    std::string text;
    bool rich;
    float width;
    std::vector<std::string> want;
  };
  // In the 190 px case "give me the money -" is 19 code points and would just fit, yet "money -"
  // moves down so that 2.5 is not left alone. In the 90 px case "aaaaaaaaa 12" needs 120 px, so
  // the number has to stand by itself.
  const Case cases[] = {
      {"fits", "one two", false, 100, {"one two"}},
      {"breaks at the space", "one two three", false, 80, {"one two", "three"}},
      {"no wrapping without a width", "one two three", false, 0, {"one two three"}},
      {"line breaks stay", "a\nb", false, 0, {"a", "b"}},
      {"blank line kept", "a\n\nb", false, 100, {"a", "", "b"}},
      {"spaces at a break go", "aaaa    bbbb", false, 50, {"aaaa", "bbbb"}},
      {"a long word is never cut", "ab abcdefghij cd", false, 40, {"ab", "abcdefghij", "cd"}},
      {"nor a Cyrillic one",
       "Креативность и Ламповость",
       false,
       60,
       {"Креативность", "и", "Ламповость"}},
      {"a hyphen may end a line", "well-known", false, 60, {"well-", "known"}},
      {"no break before closing punctuation", "aaaa (bb)", false, 60, {"aaaa", "(bb)"}},
      {"CJK breaks between ideographs",
       "\u540d\u5b57\u5f88\u957f",
       false,
       20,
       {"\u540d\u5b57", "\u5f88\u957f"}},
      {"a number wrapped alone takes the word before it along",
       "give me the money - 2.5",
       false,
       190,
       {"give me the", "money - 2.5"}},
      {"a number after a line break stays alone", "total\n2.5", false, 100, {"total", "2.5"}},
      {"a number stays alone when its word would not fit with it",
       "aaaaaaaaa 12",
       false,
       90,
       {"aaaaaaaaa", "12"}},
      {"icons are pieces", "12 <sprite=0>", true, 0, {"12 [0]"}},
      {"an icon glued to a number breaks with it",
       "aaaa 12<sprite=1>",
       true,
       60,
       {"aaaa", "12[1]"}},
      {"plain text keeps the tag", "12 <sprite=0>", false, 0, {"12 <sprite=0>"}},
      {"a broken tag is text", "<sprite=x> <sprite=>", true, 0, {"<sprite=x> <sprite=>"}},
  };
  for (const Case& c : cases) {
    // The 12 is the width an icon takes up; a width of 0 turns wrapping off.
    EXPECT_EQ(texts(layoutText(c.text, c.rich, c.width, tenPerLetter, 12)), c.want) << c.name;
  }
}

TEST(TextLayoutTest, PiecesArePlacedLeftToRight) {
  const auto lines = layoutText("Cost: 5 <sprite=0> each", true, 0, tenPerLetter, 12);
  ASSERT_EQ(lines.size(), 1U);
  const auto& p = lines[0].pieces;
  ASSERT_EQ(p.size(), 3U);
  EXPECT_EQ(p[0].text, "Cost: 5 ");
  // "Cost: 5 " is 8 code points, so the icon starts at 80 and the text after it at 80 + 12 = 92; "
  // each" then adds 50.
  EXPECT_FLOAT_EQ(p[1].x, 80);
  EXPECT_TRUE(p[1].icon);
  EXPECT_FLOAT_EQ(p[2].x, 92);
  EXPECT_FLOAT_EQ(lines[0].width, 92 + 50);
}

// Emoji and CJK in a name come from the fallback fonts, not the main font's
// missing-glyph box; the emoji keep their colours and the line's height.
TEST(TextFontsTest, FallBackForWhatTheMainFontLacks) {
  ASSERT_EQ(TTF_Init(), 0);
  {
    Log log;
    // Lives in an inner block so that it is destroyed before TTF_Quit, as SDL_ttf fonts must be
    // closed while the library is still running.
    Fonts fonts(log);
    ASSERT_TRUE(fonts.ok());
    const std::vector<FontRun> runs = fonts.runs("Mira \u540d\u5b57 \U0001F600!", 24, false);
    // The five runs are "Mira ", the two ideographs, the space, the emoji and "!"; the space
    // returns to the main font and so splits the fallback runs.
    ASSERT_EQ(runs.size(), 5U);
    EXPECT_EQ(runs[0].text, "Mira ");
    EXPECT_NE(runs[1].font, runs[0].font);  // CJK
    EXPECT_FALSE(runs[1].colour);
    EXPECT_EQ(runs[2].font, runs[0].font);
    EXPECT_TRUE(runs[3].colour);  // the emoji
    EXPECT_LT(runs[3].scale, 1.0F);
    EXPECT_EQ(runs[4].text, "!");
    // A different font alone would not prove the glyph exists, so the first ideograph is looked up
    // in it.
    EXPECT_NE(TTF_GlyphIsProvided32(runs[1].font, 0x540D), 0);
    SDL_Surface* ink = nullptr;
    SDL_Surface* colour = nullptr;
    fonts.render("Mira \U0001F600", 24, false, ink, colour);
    ASSERT_NE(ink, nullptr);
    ASSERT_NE(colour, nullptr);
    // Equal widths let the two surfaces be laid over each other without shifting the emoji.
    EXPECT_EQ(ink->w, colour->w);
    EXPECT_NEAR(static_cast<float>(ink->w), fonts.measure("Mira \U0001F600", 24, false), 2.0F);
    // The surfaces belong to the caller, which frees both.
    SDL_FreeSurface(ink);
    SDL_FreeSurface(colour);
  }
  TTF_Quit();
}

}  // namespace
}  // namespace kv::window
