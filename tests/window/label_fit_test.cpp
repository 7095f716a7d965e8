// SPDX-License-Identifier: MIT
// Every label of every screen fits its box in every language of the language
// table: the tour of label-tour.txt opens each screen, and after each step every
// label of the tree is laid out with the window's own fonts and line breaking. A label
// fails when its text overflows the box even at the smallest size the window
// shrinks it to, or when it has to shrink so far that it reads as small print.
// A shown label also fails when its text comes closer than kButtonPadding to the
// sides of the button it sits on (or leaves it above or below), when wrapping
// leaves a number alone on a line, or when its text runs into a shown sibling.
// All of it holds at every text size the player can choose too: each label is
// laid out at its size times the text size, and may shrink no further below that
// than it does at the normal size, so a larger choice grows every text by the
// whole step chosen and never shrinks it back.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "FontsFixture.h"
#include "app/window/Text.h"
#include "core/StoreKeys.h"
#include "core/TextSize.h"
#include "platform/Layout.h"
#include "platform/ScriptDriver.h"

namespace kv::test {
namespace {

// A label may shrink to this share of its size and still read as designed.
constexpr float kSmallestShare = 0.8F;
// The room text keeps from its button's left and right edges, in pixels. Above
// and below, the line's own leading is the room: the lines stay inside the button.
constexpr float kButtonPadding = 8;
// How many levels up the tree a label's neighbours are looked for.
constexpr int kNeighbourLevels = 3;
constexpr float kScreenW = 540;
constexpr float kScreenH = 960;

// Known exceptions to the padding and overlap rules, by the end of the label's
// path, each with its reason.
struct Exception {
  const char* pathEnd;
  const char* why;
};
constexpr std::array<Exception, 0> kExceptions{};

bool excepted(const std::string& path) {
  for (const Exception& e : kExceptions) {
    if (path.ends_with(e.pathEnd)) return true;
  }
  return false;
}

// Labels that are peers though their paths differ by more than a list item's number.
constexpr std::pair<std::string_view, std::string_view> kPeerPaths[] = {
    {"GoToCreateChannelBtn/Text", "GoToCreateCharacterBtn/Text"},
};

bool overlaps(const Rect& a, const Rect& b) {
  constexpr float kSlack = 1;  // anti-aliased edges that touch
  return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
         b.y + kSlack < a.y + a.h;
}

bool contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - 0.5F && inner.y >= outer.y - 0.5F &&
         inner.x + inner.w <= outer.x + outer.w + 0.5F &&
         inner.y + inner.h <= outer.y + outer.h + 0.5F;
}

// A line that holds only a number (digits and the marks around them, icons
// aside): alone on a wrapped line it reads as a stray figure.
bool onlyANumber(const window::TextLine& line) {
  bool digit = false;
  for (const window::TextPiece& p : line.pieces) {
    if (p.icon) continue;
    for (const char ch : p.text) {
      if (ch >= '0' && ch <= '9') {
        digit = true;
      } else if (std::string_view(" .,%+-:/").find(ch) == std::string_view::npos) {
        return false;
      }
    }
  }
  return digit;
}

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
    const Rect box = screenRect(obj, kScreenW, kScreenH);
    if (box.w < 1 || box.h < 1) return;  // a holder of text, not drawn
    window::TextRequest req;
    req.text = label.text;
    req.rich = rich;
    req.px = std::max(6, static_cast<int>(std::lround(label.size * rt->textScale())));
    req.bold = label.bold;
    req.wrapWidth = label.wrap ? std::max(box.w / f, 1.0F) : 0;
    req.fitWidth = std::max(box.w / f, 1.0F);
    req.fitHeight = std::max(box.h / f, 1.0F);
    const std::string key =
        obj.path() + '\x1f' + language + '\x1f' + label.text + '\x1f' + std::to_string(percent);
    const bool shown = obj.shown();
    if (seen.count(key) != 0 && (!shown || seen[key])) return;
    seen[key] = shown;
    const window::FittedText fit = window::fitText(*fonts, req);
    std::string why;
    if (!fit.fits) {
      why = "overflows";
    } else if (static_cast<float>(fit.px) <
               smallestPx(obj.path(), language, label.text, req.px, fit.px)) {
      why = "shrinks to " + std::to_string(fit.px) + " px of " + std::to_string(req.px);
    } else if (!excepted(obj.path())) {
      why = roomProblem(obj, label, req, fit, box, f, shown);
    }
    if (fit.fits) notePeerSize(obj.path(), language, label.text, fit.px);
    if (why.empty()) return;
    std::ostringstream msg;
    msg << obj.path() << " [" << language << ' ' << percent << " %] \"" << label.text << "\" "
        << why << ": needs " << std::lround(fit.width) << "x" << std::lround(fit.height) << " at "
        << fit.px << " px in a box of " << std::lround(req.fitWidth) << "x"
        << std::lround(req.fitHeight);
    failures.push_back(msg.str());
  }

  // The smallest size the label may be drawn at. At the normal size it may shrink
  // to kSmallestShare; at a larger one, to the size it is drawn at normally times
  // the text size (one pixel given for rounding), so the player's step is whole.
  float smallestPx(const std::string& path, const std::string& language, const std::string& text,
                   int px, int fitted) {
    const std::string key = path + '\x1f' + language + '\x1f' + text;
    if (percent == textsize::kNormal) {
      normalPx.emplace(key, fitted);
      return static_cast<float>(px) * kSmallestShare - 0.5F;
    }
    const auto normal = normalPx.find(key);
    if (normal == normalPx.end()) return static_cast<float>(px) * kSmallestShare - 0.5F;
    return static_cast<float>(normal->second) * textsize::scaleOf(percent) - 1.5F;
  }

  // Labels that stand for one another (the same label of each item of a list,
  // the two creation entries' titles) are drawn at one size: one that shrinks
  // to fit while its peers keep their size looks like a different kind of text.
  void notePeerSize(const std::string& path, const std::string& language, const std::string& text,
                    int px) {
    std::string group;
    for (const auto& [a, b] : kPeerPaths) {
      if (path.ends_with(a) || path.ends_with(b)) group = a;
    }
    if (group.empty()) group = withoutItemNumbers(path);
    if (group == path) return;  // not in a list
    const std::string at = group + " [" + language + ' ' + std::to_string(percent) + " %]";
    peerSizes[at][px] = path + " \"" + text + "\"";
  }

  static std::string withoutItemNumbers(const std::string& path) {
    std::string out;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
      const bool number =
          !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
      out += (out.empty() ? "" : "/") + (number ? std::string("#") : part);
    }
    return out;
  }

  // Where the text is drawn, in screen pixels, the way the window places it in its box.
  static Rect inkRect(const Label& label, const window::FittedText& fit, const Rect& box, float f) {
    Rect r{0, 0, fit.width * f, fit.height * f};
    r.x = label.halign == HAlign::Left    ? box.x
          : label.halign == HAlign::Right ? box.x + box.w - r.w
                                          : box.x + (box.w - r.w) / 2;
    r.y = label.valign == VAlign::Top      ? box.y
          : label.valign == VAlign::Bottom ? box.y + box.h - r.h
                                           : box.y + (box.h - r.h) / 2;
    return r;
  }

  // What keeps a fitting text from reading well where it stands, or "".
  std::string roomProblem(const ViewObject& obj, const Label& label, const window::TextRequest& req,
                          const window::FittedText& fit, const Rect& box, float f, bool shown) {
    const Rect ink = inkRect(label, fit, box, f);
    if (const ViewObject* b = drawnButton(obj)) {
      const Rect r = screenRect(*b, kScreenW, kScreenH);
      const float room = std::min(ink.x - r.x, r.x + r.w - ink.x - ink.w);
      if (room < kButtonPadding - 0.5F)
        return "keeps " + std::to_string(std::lround(room)) + " px from the sides of " + b->name;
      if (ink.y < r.y - 0.5F || ink.y + ink.h > r.y + r.h + 0.5F)
        return "leaves " + b->name + " above or below";
    }
    if (const std::string lone = loneNumber(req, fit.px); !lone.empty())
      return "leaves \"" + lone + "\" alone on a line";
    // Which siblings a hidden label will meet is known only once it is shown.
    if (!shown) return "";
    const Rect body = letters(ink, fit, f);
    // The label's siblings, and what is drawn over its parent and grandparent: a
    // name in a card's header can run under a button laid beside the header.
    const ViewObject* self = &obj;
    // Screens lie over one another: a screen's neighbours are not the label's.
    for (int level = 0; level < kNeighbourLevels && self->parent() != nullptr &&
                        self->parent()->parent() != nullptr;
         ++level) {
      bool later = false;
      for (const auto& s : self->parent()->children()) {
        if (s.get() == self) later = true;
        if (s.get() == self || !s->shown()) continue;
        // Above the label's own level, what is drawn before lies under the label's
        // panel (a list under its dialog): only what is drawn over it can meet it.
        if (level > 0 && !later) continue;
        // A sibling drawn later over all of the text is a veil laid over it on purpose.
        if (later && contains(screenRect(*s, kScreenW, kScreenH), body)) continue;
        if (const ViewObject* hit = runsInto(*s, body)) return "runs into " + hit->path();
      }
      self = self->parent();
    }
    return "";
  }

  // The button the label is drawn on: the nearest drawn ancestor (or the label's
  // own object) when that is a button. A label on a badge inside a card keeps
  // to the badge, not to the card.
  static const ViewObject* drawnButton(const ViewObject& obj) {
    for (const ViewObject* o = &obj; o != nullptr; o = o->parent()) {
      if (o->image && o->image->enabled && o->image->color.a > 0.05F)
        return o->button ? o : nullptr;
    }
    return nullptr;
  }

  // A wrapped paragraph's line that holds only a number; lines the text breaks
  // itself ("\n") are the writer's choice.
  std::string loneNumber(const window::TextRequest& req, int px) {
    if (req.wrapWidth <= 0) return "";
    auto measure = [this, px, &req](const std::string& s) {
      return s.empty() ? 0.0F : fonts->measure(s, px, req.bold);
    };
    std::istringstream paragraphs(req.text);
    for (std::string para; std::getline(paragraphs, para);) {
      const auto lines = window::layoutText(para, req.rich, req.wrapWidth, measure,
                                            static_cast<float>(px) * window::kIconSlot);
      if (lines.size() < 2) continue;
      for (const auto& line : lines) {
        if (!onlyANumber(line)) continue;
        std::string text;
        for (const auto& p : line.pieces) text += p.icon ? "<icon>" : p.text;
        return text;
      }
    }
    return "";
  }

  // The first shown control or text in `node`'s tree that the ink rectangle runs
  // into. Plain panels are backgrounds: text may lie on them.
  const ViewObject* runsInto(const ViewObject& node, const Rect& ink) {
    const Rect r = screenRect(node, kScreenW, kScreenH);
    if (node.clips && !overlaps(r, ink)) return nullptr;
    const bool control = node.button || node.input || node.dropdown;
    // A control covering the whole screen is a blocker behind a dialog, not a neighbour.
    const bool blocker = r.w >= kScreenW * 0.9F && r.h >= kScreenH * 0.5F;
    if (control && !blocker && r.w >= 1 && r.h >= 1 && overlaps(r, ink)) return &node;
    if (!control && textInk(node, r) && overlaps(*textInk(node, r), ink)) return &node;
    for (const auto& c : node.children()) {
      if (!c->activeSelf()) continue;
      if (const ViewObject* hit = runsInto(*c, ink)) return hit;
    }
    return nullptr;
  }

  // Where `node`'s own text is drawn, if it has a text that is shown.
  std::optional<Rect> textInk(const ViewObject& node, const Rect& box) {
    const Label* l = node.text ? &*node.text : node.richText ? &*node.richText : nullptr;
    if (l == nullptr || l->text.empty() || l->color.a < 0.05F || box.w < 1 || box.h < 1)
      return std::nullopt;
    const float f = std::max(std::abs(node.scale.y), 0.05F);
    window::TextRequest req;
    req.text = l->text;
    req.rich = node.richText.has_value() && !node.text;
    req.px = std::max(6, static_cast<int>(std::lround(l->size * rt->textScale())));
    req.bold = l->bold;
    req.wrapWidth = l->wrap ? std::max(box.w / f, 1.0F) : 0;
    req.fitWidth = std::max(box.w / f, 1.0F);
    req.fitHeight = std::max(box.h / f, 1.0F);
    const window::FittedText fit = window::fitText(*fonts, req);
    return letters(inkRect(*l, fit, box, f), fit, f);
  }

  // The lines' letters without the font's leading above and below them: two
  // texts whose line boxes touch do not touch on the screen.
  static Rect letters(Rect ink, const window::FittedText& fit, float f) {
    const float leading = std::max(0.0F, (fit.lineHeight - static_cast<float>(fit.px)) / 2) * f;
    ink.y += leading;
    ink.h = std::max(1.0F, ink.h - 2 * leading);
    return ink;
  }

  void tour(int languageIndex, const std::string& language, int textSize) {
    // The consent screen comes first, in the language and text size a returning player chose.
    store = PrefStore{};
    store.setString("SelectedLanguage_", language);
    store.setInt(keys::TextSize, textSize);
    percent = textSize;
    boot();
    ASSERT_FLOAT_EQ(rt->textScale(), static_cast<float>(textSize) / 100) << "the stored size";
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

  // Labels checked, by path, language and text: true once checked while shown.
  std::map<std::string, bool> seen;
  // The size each label (path, language and text) is drawn at at the normal text size.
  std::map<std::string, int> normalPx;
  std::vector<std::string> failures;
  // By group of peer labels, language and text size: a label seen at each size.
  std::map<std::string, std::map<int, std::string>> peerSizes;
  int percent = textsize::kNormal;  // the text size of the tour under way
};

TEST_F(LabelFitTest, EveryLabelFitsItsBoxInEveryLanguageAtEveryTextSize) {
  const auto& languages = testContent().languages;
  ASSERT_GE(languages.size(), 2U);
  for (const int textSize : textsize::kChoices) {
    for (std::size_t i = 0; i < languages.size(); ++i)
      tour(static_cast<int>(i), languages[i].languageCode, textSize);
  }
  for (const auto& [group, sizes] : peerSizes) {
    if (sizes.size() < 2) continue;
    std::string msg = group + " peers are drawn at different sizes:";
    for (const auto& [px, who] : sizes) msg += " " + std::to_string(px) + " px (" + who + ")";
    failures.push_back(msg);
  }
  std::string all;
  for (const std::string& f : failures) all += "\n  " + f;
  EXPECT_TRUE(failures.empty()) << failures.size() << " labels do not fit:" << all;
}

}  // namespace
}  // namespace kv::test
