// SPDX-License-Identifier: MIT
// Every line of the tutorial fits the guide's speech bubble in every language,
// at its full size and at every text size the player can choose: laid out with
// the window's fonts and line breaking in the box of the scene's label, no line
// may need more height than the box has, nor a word more width (the window
// would cut it).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "FontsFixture.h"
#include "app/window/Text.h"
#include "core/StoreKeys.h"
#include "localization/TextKeys.h"
#include "onboarding/Tutorial.h"
#include "platform/Layout.h"

namespace kv::test {
namespace {

// The lines of one language file whose key starts with `prefix` and a digit.
std::vector<std::pair<std::string, std::string>> familyLines(const std::string& code,
                                                             const std::string& prefix) {
  std::ifstream in(std::string(KELVANE_RESOURCE_DIR) + "/Languages/" + code + ".txt");
  std::vector<std::pair<std::string, std::string>> out;
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos || line.rfind(prefix, 0) != 0 || eq <= prefix.size()) continue;
    if (std::isdigit(static_cast<unsigned char>(line[prefix.size()])) == 0) continue;
    out.emplace_back(line.substr(0, eq), line.substr(eq + 1));
  }
  return out;
}

class TutorialLines : public FontsFixture, public testing::WithParamInterface<int> {};

TEST_P(TutorialLines, EveryLineFitsTheBubbleAtFullSize) {
  store.setInt(keys::TextSize, GetParam());
  launch();
  Tutorial& tutorial = controller().tutorial();
  ASSERT_TRUE(tutorial.LineChanged) << "the panel lays itself out for each line";
  ViewObject& label = obj("TutorialPanel/Bubble/Line");
  const ViewObject& hint = obj("TutorialPanel/Bubble/TapHint");
  const int px = static_cast<int>(std::lround(label.text->size * rt->textScale()));
  TTF_Font* font = fonts->get(px, label.text->bold);
  ASSERT_NE(font, nullptr);
  const auto measure = widthAt(px, label.text->bold);
  const float lineHeight = static_cast<float>(TTF_FontLineSkip(font));
  std::ostringstream problems;
  int checked = 0;
  const auto& languages = testContent().languages;
  for (const LanguageRow& row : languages) {
    const std::string& code = row.languageCode;
    for (const auto& [key, text] : familyLines(code, std::string(textkeys::kTutorial))) {
      ++checked;
      // As the tutorial puts a line in.
      label.text->text = text;
      tutorial.LineChanged();
      const Rect box = screenRect(label, Runtime::kScreenWidth, Runtime::kScreenHeight);
      const Rect under = screenRect(hint, Runtime::kScreenWidth, Runtime::kScreenHeight);
      const std::string where = "\n  " + code + " " + key + ": ";
      const auto lines = window::layoutText(text, false, box.w, measure,
                                            static_cast<float>(px) * window::kIconSlot);
      const float height = lineHeight * static_cast<float>(lines.size());
      if (height > box.h) {
        problems << where << lines.size() << " lines need " << height << " px of " << box.h;
      }
      if (box.y < 0 || box.y + box.h > under.y + 0.5F)
        problems << where << "off the screen or over the hint";
      std::istringstream words(text);
      for (std::string word; words >> word;) {
        if (measure(word) > box.w) problems << where << "'" << word << "' is wider than the box";
      }
    }
  }
  EXPECT_GE(checked, static_cast<int>(43 * languages.size())) << "43 lines in each language";
  EXPECT_TRUE(problems.str().empty())
      << "lines that do not fit at " << px << " px (shorten them):" << problems.str();
}

INSTANTIATE_TEST_SUITE_P(TextSizes, TutorialLines, testing::Values(100, 125, 150));

}  // namespace
}  // namespace kv::test
