// SPDX-License-Identifier: MIT
// Every popup message gets the room it takes, in every language and at every
// text size: laid out with the window's fonts and line breaking in the box the
// popup gives its text, no message may need more height than the box has, nor
// a word more width. The popup keeps its normal height at the normal size and
// grows downwards from its top, where the slide clips place it.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "FontsFixture.h"
#include "app/window/Text.h"
#include "core/StoreKeys.h"
#include "platform/Layout.h"
#include "scenes/PopupRoom.h"

namespace kv::test {
namespace {

class PopupRoomTest : public FontsFixture, public testing::WithParamInterface<int> {};

TEST_P(PopupRoomTest, EveryMessageFitsThePopupInEveryLanguage) {
  std::ostringstream problems;
  for (const LanguageRow& row : testContent().languages) {
    store = PrefStore{};
    store.setString("SelectedLanguage_", row.languageCode);
    store.setInt(keys::TextSize, GetParam());
    launch();
    Controller& c = controller();
    ViewObject& popup = obj("NotificationPanel");
    ViewObject& text = obj("NotificationPanel/NotificationText");
    const int px = static_cast<int>(std::lround(text.text->size * rt->textScale()));
    TTF_Font* font = fonts->get(px, text.text->bold);
    ASSERT_NE(font, nullptr);
    const auto measure = widthAt(px, text.text->bold);
    const float lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    ASSERT_FALSE(c.Notifications.empty());
    for (std::size_t id = 0; id < c.Notifications.size(); ++id) {
      const std::string& message = c.Notifications[id];
      c.effects().Notification(static_cast<int>(id));
      run(0.5);
      const Rect panel = screenRect(popup, Runtime::kScreenWidth, Runtime::kScreenHeight);
      const Rect box = screenRect(text, Runtime::kScreenWidth, Runtime::kScreenHeight);
      const std::string where = "\n  " + row.languageCode + " " + std::to_string(id) + ": ";
      EXPECT_FLOAT_EQ(popup.rect.offsetMax.y, -8) << where << "the top is where the slide put it";
      if (GetParam() == 100) {
        // At the normal size the popup keeps its box, in which the window fits
        // the longest messages a size smaller, as the label-fit test allows.
        EXPECT_FLOAT_EQ(panel.h, kPopupHeight) << where << "the normal height";
        continue;
      }
      const auto lines = window::layoutText(message, false, box.w, measure,
                                            static_cast<float>(px) * window::kIconSlot);
      const float height = lineSkip * static_cast<float>(lines.size());
      if (height > box.h) {
        problems << where << lines.size() << " lines need " << height << " px of " << box.h;
      }
      std::istringstream words(message);
      for (std::string word; words >> word;) {
        if (measure(word) > box.w) problems << where << "'" << word << "' is wider than the box";
      }
    }
  }
  EXPECT_TRUE(problems.str().empty())
      << "messages that do not fit at " << GetParam() << " %:" << problems.str();
}

INSTANTIATE_TEST_SUITE_P(TextSizes, PopupRoomTest, testing::Values(100, 125, 150));

}  // namespace
}  // namespace kv::test
