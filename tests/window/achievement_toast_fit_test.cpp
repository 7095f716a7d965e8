// SPDX-License-Identifier: MIT
// The achievement toast holds every achievement's name, and its caption, on a
// line each in every language and at every text size, laid out with the
// window's fonts, and stays in the HUD's band above the screens' titles (it
// waits for a title it would cover, so one it reached into would never show).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "FontsFixture.h"
#include "core/StoreKeys.h"
#include "localization/TextKeys.h"
#include "platform/Layout.h"

namespace kv::test {
namespace {

// The texts of one language file whose key starts with `prefix` and a digit.
std::vector<std::string> family(const std::string& code, const std::string& prefix) {
  std::ifstream in(std::string(KELVANE_RESOURCE_DIR) + "/Languages/" + code + ".txt");
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos || line.rfind(prefix, 0) != 0 || eq <= prefix.size()) continue;
    if (std::isdigit(static_cast<unsigned char>(line[prefix.size()])) == 0) continue;
    out.push_back(line.substr(eq + 1));
  }
  return out;
}

class AchievementToastFit : public FontsFixture, public testing::WithParamInterface<int> {};

TEST_P(AchievementToastFit, NamesAndCaptionTakeALineEachInTheHudBand) {
  std::ostringstream problems;
  for (const LanguageRow& row : testContent().languages) {
    store = PrefStore{};
    store.setString("SelectedLanguage_", row.languageCode);
    store.setInt(keys::TextSize, GetParam());
    launch();
    const auto box = [](const ViewObject& o) {
      return screenRect(o, Runtime::kScreenWidth, Runtime::kScreenHeight);
    };
    const ViewObject& toast = obj("AchievementToast");
    if (box(toast).y + box(toast).h > 96) problems << "\n  the toast leaves the HUD's band";
    const ViewObject& caption = obj("AchievementToast/Caption");
    const ViewObject& name = obj("AchievementToast/Name");
    const auto check = [&](const ViewObject& label, const std::string& text) {
      const int px = static_cast<int>(std::lround(label.text->size * rt->textScale()));
      TTF_Font* font = fonts->get(px, label.text->bold);
      ASSERT_NE(font, nullptr);
      int w = 0;
      int h = 0;
      TTF_SizeUTF8(font, text.c_str(), &w, &h);
      const Rect r = box(label);
      if (static_cast<float>(w) > r.w || static_cast<float>(TTF_FontLineSkip(font)) > r.h + 0.5F)
        problems << "\n  " << row.languageCode << " '" << text << "' needs " << w << "x"
                 << TTF_FontLineSkip(font) << " in " << r.w << "x" << r.h;
    };
    check(caption, caption.text->text);
    const auto names = family(row.languageCode, std::string(textkeys::kAchievementName));
    EXPECT_FALSE(names.empty()) << row.languageCode;
    for (const std::string& n : names) check(name, n);
  }
  EXPECT_TRUE(problems.str().empty()) << "at " << GetParam() << " %:" << problems.str();
}

INSTANTIATE_TEST_SUITE_P(TextSizes, AchievementToastFit, testing::Values(100, 125, 150));

}  // namespace
}  // namespace kv::test
