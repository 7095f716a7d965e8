// Line breaking of plain and rich text, with a measure of 10 px per code point.
#include <gtest/gtest.h>

#include "app/window/Input.h"
#include "app/window/Text.h"

namespace kv::window {
namespace {

float tenPerLetter(const std::string& s) { return 10.0F * static_cast<float>(codePointCount(s)); }

std::vector<std::string> texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    std::string s;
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
  const Case cases[] = {
      {"fits", "one two", false, 100, {"one two"}},
      {"breaks at the space", "one two three", false, 80, {"one two", "three"}},
      {"no wrapping without a width", "one two three", false, 0, {"one two three"}},
      {"line breaks stay", "a\nb", false, 0, {"a", "b"}},
      {"blank line kept", "a\n\nb", false, 100, {"a", "", "b"}},
      {"spaces at a break go", "aaaa    bbbb", false, 50, {"aaaa", "bbbb"}},
      {"a long word is cut", "abcdefghij", false, 40, {"abcd", "efgh", "ij"}},
      {"cut between Cyrillic letters", "приветствие", false, 50, {"приве", "тстви", "е"}},
      {"icons are pieces", "12 <sprite=0>", true, 0, {"12 [0]"}},
      {"an icon glued to a number breaks with it", "aaaa 12<sprite=1>", true, 60, {"aaaa", "12[1]"}},
      {"plain text keeps the tag", "12 <sprite=0>", false, 0, {"12 <sprite=0>"}},
      {"a broken tag is text", "<sprite=x> <sprite=>", true, 0, {"<sprite=x> <sprite=>"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(texts(layoutText(c.text, c.rich, c.width, tenPerLetter, 12)), c.want) << c.name;
  }
}

TEST(TextLayoutTest, PiecesArePlacedLeftToRight) {
  const auto lines = layoutText("Cost: 5 <sprite=0> each", true, 0, tenPerLetter, 12);
  ASSERT_EQ(lines.size(), 1U);
  const auto& p = lines[0].pieces;
  ASSERT_EQ(p.size(), 3U);
  EXPECT_EQ(p[0].text, "Cost: 5 ");
  EXPECT_FLOAT_EQ(p[1].x, 80);
  EXPECT_TRUE(p[1].icon);
  EXPECT_FLOAT_EQ(p[2].x, 92);
  EXPECT_FLOAT_EQ(lines[0].width, 92 + 50);
}

}  // namespace
}  // namespace kv::window
