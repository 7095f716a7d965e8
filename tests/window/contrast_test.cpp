// SPDX-License-Identifier: MIT
// Every text of every screen reads against what it sits on: the label tour opens
// each screen in every language, and after each step every shown label's colour is
// measured against the colour under its box (the nearest drawn plain panel above
// it in the tree, blended over the panels beneath). Normal text needs 4.5:1,
// large text (24 px and up, or 19 px bold) 3:1, as the common readability rule
// for screens has it. The worst pairs are printed so that a palette change shows
// what it moved.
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

#include "platform/Layout.h"
#include "platform/ScriptDriver.h"
#include "support/MainSceneFixture.h"

namespace kv::test {
namespace {

double channel(float c) {
  const double v = c;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(Color c) {
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(Color a, Color b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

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
  std::map<const ViewObject*, std::size_t> drawnAt;  // panels drawn up to and with this node
  std::vector<std::pair<const ViewObject*, const Label*>> labels;

  void tour() {
    store = PrefStore{};
    store.setString("SelectedLanguage_", "en");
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
      drawn.clear();
      drawnAt.clear();
      labels.clear();
      checkTree(rt->scene()->root());
      for (const auto& [obj, l] : labels) measure(*obj, *l);
    }
  }

  std::map<std::string, Pair> pairs;
};

TEST_F(ContrastTest, EveryShownTextReadsAgainstItsBackground) {
  tour();
  std::vector<Pair> all;
  for (const auto& [k, p] : pairs) all.push_back(p);
  ASSERT_FALSE(all.empty());
  std::sort(all.begin(), all.end(),
            [](const Pair& a, const Pair& b) { return a.ratio / a.needed < b.ratio / b.needed; });
  std::ostringstream worst;
  for (std::size_t i = 0; i < std::min<std::size_t>(10, all.size()); ++i)
    worst << "\n  " << std::fixed << std::setprecision(2) << all[i].ratio << ":1 (needs "
          << all[i].needed << ") " << all[i].where;
  std::cout << "Worst contrast pairs of " << all.size() << " texts:" << worst.str() << "\n";
  std::string failures;
  int failed = 0;
  for (const Pair& p : all)
    if (p.ratio + 1e-6 < p.needed) {
      ++failed;
      failures += "\n  " + std::to_string(p.ratio).substr(0, 4) + ":1 " + p.where;
    }
  EXPECT_EQ(failed, 0) << failed << " texts below their contrast:" << failures;
}

}  // namespace
}  // namespace kv::test
