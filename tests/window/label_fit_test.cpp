// SPDX-License-Identifier: MIT
// Every label of every screen fits its box in every language of the language
// table: the tour of label-tour.txt opens each screen, and after each step every
// label of the tree is laid out with the window's own fonts and line breaking. A label
// fails when its text overflows the box even at the smallest size the window
// shrinks it to, or when it has to shrink so far that it reads as small print.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "FontsFixture.h"
#include "app/window/Text.h"
#include "platform/Layout.h"
#include "platform/ScriptDriver.h"

namespace kv::test {
namespace {

// A label may shrink to this share of its size and still read as designed.
constexpr float kSmallestShare = 0.8F;

class LabelFitTest : public FontsFixture {
 protected:
  // Plays the tour on this fixture's scene and clock.
  class Host final : public ScriptHost {
   public:
    explicit Host(LabelFitTest& t) : t_(t) {}
    Runtime& runtime() override { return *t_.rt; }
    void advance(double seconds) override { t_.run(seconds); }
    void afterCommand() override {}
    void background() override {}
    void foreground() override {}
    void restart() override { t_.relaunch(); }

   private:
    LabelFitTest& t_;
  };

  // Checks every label with a text, shown or not: hidden screens are checked with
  // the texts they were given last.
  void checkTree(ViewObject& node, const std::string& language) {
    if (const Label* l = node.text ? &*node.text : node.richText ? &*node.richText : nullptr) {
      checkLabel(node, *l, node.richText.has_value() && !node.text, language);
    }
    for (const auto& c : node.children()) checkTree(*c, language);
  }

  void checkLabel(const ViewObject& obj, const Label& label, bool rich,
                  const std::string& language) {
    if (label.text.empty() || obj.parent() == nullptr) return;
    const float f = std::abs(obj.scale.y);
    if (f < 0.5F) return;  // caught mid-animation
    const Rect box = screenRect(obj, 540, 960);
    if (box.w < 1 || box.h < 1) return;  // a holder of text, not drawn
    window::TextRequest req;
    req.text = label.text;
    req.rich = rich;
    req.px = std::max(6, static_cast<int>(std::lround(label.size)));
    req.bold = label.bold;
    req.wrapWidth = label.wrap ? std::max(box.w / f, 1.0F) : 0;
    req.fitWidth = std::max(box.w / f, 1.0F);
    req.fitHeight = std::max(box.h / f, 1.0F);
    const std::string key = obj.path() + '\x1f' + language + '\x1f' + label.text;
    if (seen.count(key) != 0) return;
    seen[key] = true;
    const window::FittedText fit = window::fitText(*fonts, req);
    std::string why;
    if (!fit.fits) {
      why = "overflows";
    } else if (static_cast<float>(fit.px) < static_cast<float>(req.px) * kSmallestShare - 0.5F) {
      why = "shrinks to " + std::to_string(fit.px) + " px of " + std::to_string(req.px);
    }
    if (why.empty()) return;
    std::ostringstream msg;
    msg << obj.path() << " [" << language << "] \"" << label.text << "\" " << why << ": needs "
        << std::lround(fit.width) << "x" << std::lround(fit.height) << " at " << fit.px
        << " px in a box of " << std::lround(req.fitWidth) << "x" << std::lround(req.fitHeight)
        << " (shorten the text or widen the box)";
    failures.push_back(msg.str());
  }

  void tour(int languageIndex, const std::string& language) {
    // The consent screen comes first, in the language a returning player chose.
    store = PrefStore{};
    store.setString("SelectedLanguage_", language);
    boot();
    Host host(*this);
    std::ostringstream out;
    ScriptDriver driver(host, out);
    std::vector<std::string> lines = {"press onYesClickBtn", "press onCloseClickBtn", "wait 0.1",
                                      "press LanguageContent/" + std::to_string(languageIndex),
                                      "press ApplyLanguageBtn"};
    std::ifstream file(std::string(KELVANE_SOURCE_DIR) + "/tests/window/label-tour.txt");
    ASSERT_TRUE(file) << "label-tour.txt not found";
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    for (const std::string& line : lines) {
      if (line.empty() || line[0] == '#') continue;
      EXPECT_TRUE(driver.runLine(line)) << "[" << language << "] " << line << "\n" << out.str();
      checkTree(rt->scene()->root(), language);
    }
  }

  std::map<std::string, bool> seen;
  std::vector<std::string> failures;
};

TEST_F(LabelFitTest, EveryLabelFitsItsBoxInEveryLanguage) {
  const auto& languages = testContent().languages;
  ASSERT_GE(languages.size(), 2U);
  for (std::size_t i = 0; i < languages.size(); ++i)
    tour(static_cast<int>(i), languages[i].languageCode);
  std::string all;
  for (const std::string& f : failures) all += "\n  " + f;
  EXPECT_TRUE(failures.empty()) << failures.size() << " labels do not fit:" << all;
}

}  // namespace
}  // namespace kv::test
