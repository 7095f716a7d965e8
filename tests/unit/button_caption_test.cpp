// SPDX-License-Identifier: MIT
// A button's caption: 8 px inside the button, and dark on a light fill whatever
// ink the caller left at its default.
#include <gtest/gtest.h>

#include <optional>

#include "platform/Layout.h"
#include "scenes/Ui.h"

namespace kv {
namespace {

bool same(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST(ButtonCaption, DarkOnLightFillsUnlessTheCallerChoseItsInk) {
  struct Case {
    const char* name;
    Color fill;
    std::optional<Color> ink;  // none: the default
    Color want;
  };
  const Case cases[] = {
      {"gold takes dark text", ui::palette::kGold, std::nullopt, ui::palette::kInk},
      {"a dark fill keeps white", ui::palette::kPanelDark, std::nullopt, ui::palette::kInkOnDark},
      {"the accent keeps white", ui::palette::kAccent, std::nullopt, ui::palette::kInkOnDark},
      {"a chosen ink stays", ui::palette::kSlot, ui::palette::kPositive, ui::palette::kPositive},
  };
  for (const Case& c : cases) {
    ViewObject root("Root");
    ViewObject& b = c.ink ? ui::button(root, "B", "Go", 0, 0, 200, 60, c.fill, *c.ink)
                          : ui::button(root, "B", "Go", 0, 0, 200, 60, c.fill);
    EXPECT_TRUE(same(b.child(0).text->color, c.want)) << c.name;
  }
}

TEST(ButtonCaption, TheCaptionBoxKeepsClearOfTheSides) {
  ViewObject root("Root");
  ViewObject& b = ui::button(root, "B", "Go", 40, 100, 200, 60);
  const Rect caption = screenRect(b.child(0), 540, 960);
  const Rect button = screenRect(b, 540, 960);
  EXPECT_FLOAT_EQ(caption.x - button.x, ui::kCaptionPadding);
  EXPECT_FLOAT_EQ(button.x + button.w - caption.x - caption.w, ui::kCaptionPadding);
  EXPECT_FLOAT_EQ(caption.h, button.h);
}

}  // namespace
}  // namespace kv
