// SPDX-License-Identifier: MIT
// The accessibility screen: a card over the settings panel with its title, a
// list of rows and the close button back to the settings. The rows stack top
// to bottom in a scroll area; the card grows with them until it would leave
// the screen, and from there the list scrolls.
//
// A row is one call in `addRows` below:
//   rows.volume(channel, captionKey)            a caption, "-", the value, "+"
//   rows.toggle(name, captionKey, storeKey)     a caption and an "On"/"Off" button
//   rows.choice(name, captionKey, storeKey, {{value, textKey or "", plain}, ...})
//                                               a caption and one button per value
// Each takes an optional `apply(int value)`, run when the player changes the
// value and at every launch with the stored one. A stored choice also needs its
// key in core/StoreKeys.h, its rule in core/KeyCatalogue.cpp and its texts in
// every language file.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "controller/Controller.h"
#include "core/StoreKeys.h"
#include "core/TextSize.h"
#include "onboarding/AccessibilityMenu.h"
#include "onboarding/SettingsLayout.h"
#include "platform/Layout.h"
#include "scenes/Looks.h"
#include "scenes/MainScene.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

constexpr float kCardW = 480;
constexpr float kInset = 24;
constexpr float kInner = kCardW - 2 * kInset;
constexpr float kListW = kCardW - kInset - 8;
constexpr float kTitleH = 100;  // the title and the space below it
constexpr float kCloseH = 64;   // the close button
constexpr float kFootH = 28 + kCloseH + 28;
constexpr float kScreenMargin = 24;  // between the card and the screen's edges
constexpr float kRowGap = 16;
constexpr float kCaptionH = 40;
constexpr float kCaptionSize = 24;
constexpr float kSwitchCaptionSize = 22;
constexpr float kControlH = 56;
constexpr float kWordChoiceH = 64;  // a word at 150 % and the underline
constexpr float kStepperW = 72;
constexpr float kSwitchW = 132;
constexpr float kSwitchRowH = 72;
constexpr float kLineSkip = 1.4F;  // a line's height to its text's size

// The height of `count` lines of `size` at text size `scale`.
float lines(int count, float size, float scale) {
  return std::ceil(static_cast<float>(count) * size * scale * kLineSkip);
}

// A caption above its controls: one line at the normal size, room for a second
// at a larger one, where the longest captions wrap.
float captionHeight(float scale) {
  return scale > 1 ? lines(2, kCaptionSize, scale) : kCaptionH;
}

// Places a caption above its controls and answers its height. At a larger size
// the room for a second line opens above a caption of one, which keeps to its
// controls.
float placeCaption(ViewObject& text, float scale) {
  const float h = captionHeight(scale);
  place(text, 0, 0, kInner, h);
  text.text->valign = scale > 1 ? VAlign::Bottom : VAlign::Middle;
  return h;
}

// A switch's row: its caption beside the switch takes two lines at 125 % and
// three at 150 %, where the longest captions wrap twice.
float switchRowHeight(float scale) {
  if (scale <= 1) return kSwitchRowH;
  return lines(scale >= 1.5F ? 3 : 2, kSwitchCaptionSize, scale) + 4;
}

ViewObject* at(const std::vector<ViewObject*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

// One value of a choice row: the number or word its button shows.
struct Option {
  int value = 0;
  std::string textKey;  // empty: `plain` is shown in every language ("125 %")
  std::string plain;
};

// The rows of the list, each with the step that lays out its parts at a text
// size and answers its height; and the control the player pressed last and its
// row, which stay in view when the rows move.
struct RowList {
  struct Row {
    ViewObject* row;
    std::function<float(float scale)> layOut;
  };
  std::vector<Row> rows;
  ViewObject* pressed = nullptr;
  ViewObject* pressedRow = nullptr;

  // Stacks the rows top to bottom and answers their height, with room below
  // the last for its buttons' shadows.
  float stack(float scale) const {
    float y = 0;
    for (const Row& r : rows) {
      const float h = r.layOut(scale);
      place(*r.row, 0, y, kInner, h);
      y += h + kRowGap;
    }
    return y > 0 ? y - kRowGap + 8 : 0;
  }
};

class AccessRows {
 public:
  AccessRows(MainSceneBuild& b, AccessibilityMenu& menu, ViewObject& content,
             std::shared_ptr<RowList> list)
      : b_(b), menu_(menu), content_(content), list_(std::move(list)) {}

  // A volume: its caption above, then the lower stepper, the value and the higher one.
  ViewObject& volume(const std::string& channel, const std::string& captionKey) {
    AccessibilityMenu& menu = menu_;
    ViewObject& row = next(channel + "Volume");
    ViewObject& text = caption(row, captionKey);
    ViewObject& lower = button(row, "Lower", "-", 0, 0, kStepperW, kControlH, palette::kPanelDark);
    ViewObject& value = label(row, "Value", "", 0, 0, 0, 0, 28, palette::kInk);
    value.text->bold = true;
    ViewObject& higher =
        button(row, "Higher", "+", 0, 0, kStepperW, kControlH, palette::kAccentAlt);
    onPress(lower, row, [&menu, channel] { menu.StepVolume(channel, -AccessibilityMenu::kStep); });
    onPress(higher, row, [&menu, channel] { menu.StepVolume(channel, AccessibilityMenu::kStep); });
    add(row, [&text, &lower, &value, &higher](float scale) {
      const float captionH = placeCaption(text, scale);
      const float y = captionH + 8;
      place(lower, 0, y, kStepperW, kControlH);
      place(value, kStepperW + 12, y, kInner - 2 * (kStepperW + 12), kControlH);
      place(higher, kInner - kStepperW, y, kStepperW, kControlH);
      return y + kControlH;
    });
    return value;
  }

  // A switch: the caption beside one button that says "On" or "Off".
  void toggle(const std::string& name, const std::string& captionKey, std::string_view storeKey,
              std::function<void(int)> apply = {}) {
    AccessibilityMenu& menu = menu_;
    ViewObject& row = next(name);
    ViewObject& text = caption(row, captionKey);
    text.text->size = kSwitchCaptionSize;
    ViewObject& sw = button(row, "Switch", "", 0, 0, kSwitchW, kControlH, kLook.idleFill);
    ViewObject& word = label(sw, "Text", "", 0, 0, kSwitchW, kControlH, 24, kLook.idleInk);
    stretch(word);
    word.text->bold = true;
    const std::string key(storeKey);
    onPress(sw, row, [&menu, key] { menu.Toggle(key); });
    menu.addChoice({key, {0, 1}, std::move(apply), {&sw}, kLook});
    add(row, [&text, &sw](float scale) {
      const float h = switchRowHeight(scale);
      place(text, 0, 0, kInner - kSwitchW - 12, h);
      place(sw, kInner - kSwitchW, (h - kControlH) / 2, kSwitchW, kControlH);
      return h;
    });
  }

  // A choice of a few values: the caption above, then one button per value,
  // side by side for numbers ("125 %") and one under another for words, which
  // need the row's width in some languages at the larger text sizes.
  void choice(const std::string& name, const std::string& captionKey, std::string_view storeKey,
              const std::vector<Option>& options, std::function<void(int)> apply = {}) {
    AccessibilityMenu& menu = menu_;
    bool words = false;
    for (const Option& o : options) words = words || !o.textKey.empty();
    const float gap = words ? 8 : 12;
    const auto n = static_cast<float>(options.size());
    const float w = words ? kInner : (kInner - gap * (n - 1)) / n;
    const float h = words ? kWordChoiceH : kControlH;
    ViewObject& row = next(name);
    ViewObject& text = caption(row, captionKey);
    const std::string key(storeKey);
    AccessChoice stored{key, {}, std::move(apply), {}, kLook};
    for (std::size_t i = 0; i < options.size(); ++i) {
      const Option& o = options[i];
      ViewObject& pick =
          button(row, "Option" + std::to_string(i), o.plain.empty() ? o.textKey : o.plain, 0, 0, w,
                 h, kLook.idleFill, kLook.idleInk);
      if (words) pick.child(0).text->size = 22;
      if (!o.textKey.empty()) b_.translate(pick.child(0), o.textKey);
      // The chosen value's underline: its shape, not only its colour, marks it.
      const float markW = words ? 160 : w - 32;
      panel(pick, "Mark", (w - markW) / 2, h - 8, markW, 4, kLook.chosenInk, 2).setActive(false);
      const int value = o.value;
      onPress(pick, row, [&menu, key, value] { menu.Choose(key, value); });
      stored.values.push_back(o.value);
      stored.options.push_back(&pick);
    }
    std::vector<ViewObject*> picks = stored.options;
    menu.addChoice(std::move(stored));
    add(row, [&text, picks, words, w, normalH = h, gap](float scale) {
      const float captionH = placeCaption(text, scale);
      const float y = captionH + 8;
      // At 150 % the buttons grow, so the chosen one's underline keeps below its text.
      const float h = scale >= 1.5F ? normalH + 8 : normalH;
      for (std::size_t i = 0; i < picks.size(); ++i) {
        const auto at = static_cast<float>(i) * ((words ? h : w) + gap);
        place(*picks[i], words ? 0 : at, y + (words ? at : 0), w, h);
        ViewObject& mark = *picks[i]->childNamed("Mark");
        const float markW = mark.rect.offsetMax.x - mark.rect.offsetMin.x;
        place(mark, (w - markW) / 2, h - 8, markW, 4);
      }
      const auto n = static_cast<float>(picks.size());
      return y + (words ? n * h + (n - 1) * gap : h);
    });
  }

 private:
  static constexpr ChoiceLook kLook{palette::kPanelDark, palette::kInkOnDark, palette::kSlot,
                                    palette::kInk};

  ViewObject& next(const std::string& name) { return node(content_, name, 0, 0, kInner, 0); }

  void add(ViewObject& row, std::function<float(float)> layOut) {
    list_->rows.push_back({&row, std::move(layOut)});
  }

  // The press also marks its row as the one to keep in view.
  void onPress(ViewObject& control, ViewObject& row, std::function<void()> action) {
    control.button->onClick = [list = list_.get(), &row,
                               action = std::move(action)](ViewObject& pressed) {
      list->pressed = &pressed;
      list->pressedRow = &row;
      action();
    };
  }

  ViewObject& caption(ViewObject& row, const std::string& key) {
    ViewObject& text =
        label(row, "Caption", "", 0, 0, 0, 0, kCaptionSize, palette::kInk, HAlign::Left);
    text.text->bold = true;
    b_.translate(text, key);
    return text;
  }

  MainSceneBuild& b_;
  AccessibilityMenu& menu_;
  ViewObject& content_;
  std::shared_ptr<RowList> list_;
};

// The text size's buttons, one per choice ("125 %").
std::vector<Option> textSizes() {
  std::vector<Option> out;
  for (const int percent : textsize::kChoices)
    out.push_back({percent, "", std::to_string(percent) + " %"});
  return out;
}

// The rows, top to bottom.
void addRows(AccessRows& rows, AccessibilityMenu& menu, Runtime& runtime) {
  menu.refs.effectsValue = &rows.volume("Effects", "UI_ACCESS_EFFECTS");
  menu.refs.musicValue = &rows.volume("Music", "UI_ACCESS_MUSIC");
  rows.choice("TextSize", "UI_ACCESS_TEXT_SIZE", keys::TextSize, textSizes(),
              [&runtime](int percent) { runtime.setTextScale(textsize::scaleOf(percent)); });
  rows.toggle("ReduceMotion", "UI_ACCESS_MOTION", keys::ReduceMotion,
              [&runtime](int on) { runtime.setReduceMotion(on == 1); });
  // Both looks make one colour map; either row's change redraws it from both.
  auto look = [&runtime](int) { applyStoredLook(runtime.colours(), runtime.store()); };
  rows.toggle("HighContrast", "UI_ACCESS_HIGHCONTRAST", keys::HighContrast, look);
  rows.choice("ColourSafe", "UI_ACCESS_COLOURSAFE", keys::ColourSafePalette,
              {{static_cast<int>(ColourSafe::Off), "UI_ACCESS_OFF", ""},
               {static_cast<int>(ColourSafe::RedGreen), "UI_ACCESS_SAFE_REDGREEN", ""},
               {static_cast<int>(ColourSafe::BlueYellow), "UI_ACCESS_SAFE_BLUEYELLOW", ""}},
              look);
  // The ways to press: read by the controls at each press, so nothing to apply.
  rows.toggle("HoldRepeatsTaps", "UI_INPUT_HOLDREPEAT", keys::HoldRepeatsTaps);
  rows.toggle("ToggleInsteadOfHold", "UI_INPUT_TOGGLEHOLD", keys::ToggleInsteadOfHold);
}

// The card's parts that move with the text size.
struct AccessCard {
  ViewObject& backdrop;
  ViewObject& card;
  ViewObject& list;
  ViewObject& content;
  ViewObject& close;
  std::shared_ptr<RowList> rows;
};

// Stacks the rows at `scale`, sizes the list and the card to them, and keeps
// the control the player pressed last (the text size's, where the size was
// just chosen) under the pointer where the list can, with its row whole.
void layOut(const AccessCard& p, float scale) {
  constexpr float kW = Runtime::kScreenWidth;
  constexpr float kH = Runtime::kScreenHeight;
  const bool shown = p.backdrop.activeSelf() && p.rows->pressed != nullptr;
  ViewObject* anchor = shown ? p.rows->pressed : nullptr;
  const float anchorY = anchor != nullptr ? screenRect(*anchor, kW, kH).y : 0;

  const float contentH = p.rows->stack(scale);
  const float listH = std::min(contentH, kH - 2 * kScreenMargin - kTitleH - kFootH);
  place(p.content, 0, 0, kListW, contentH);
  place(p.list, kInset, kTitleH, kListW, listH);
  const float closeY = kTitleH + listH + 28;
  place(p.close, (kCardW - 240) / 2, closeY, 240, kCloseH);
  const float cardH = closeY + kCloseH + 28;
  place(p.card, (kW - kCardW) / 2, (kH - cardH) / 2, kCardW, cardH);

  scrollBy(p.list, anchor != nullptr ? screenRect(*anchor, kW, kH).y - anchorY : 0, kW, kH);
  if (anchor != nullptr) scrollTowards(*p.rows->pressedRow, kW, kH);
}

}  // namespace

void buildAccessibilityScreen(MainSceneBuild& b, AccessibilityMenu& menu) {
  Controller& c = b.controller;
  AccessibilityRefs& refs = menu.refs;
  ViewObject& backdrop = screenPanel(b.canvas, "AccessibilityPanel", Color::rgb(0x0B0E16, 0.72F));
  backdrop.setActive(false);
  refs.AccessibilityPanel = &backdrop;
  ViewObject& card = panel(backdrop, "Card", 0, 0, kCardW, 0, palette::kPanel, 28);
  card.blocksInput = true;

  ViewObject& title = label(card, "Title", "Accessibility", kInset, 28, kInner, 56, 34);
  title.text->bold = true;
  b.translate(title, "UI_ACCESS_TITLE");

  // The list reaches into the card's right margin, where its scroll bar runs
  // beside the rows instead of over their buttons.
  ViewObject& list = node(card, "Rows", kInset, kTitleH, kListW, 0);
  list.scrolls = true;
  list.clips = true;
  list.blocksInput = true;
  ViewObject& content = node(list, "Content", 0, 0, kListW, 0);
  auto rowList = std::make_shared<RowList>();
  AccessRows rows(b, menu, content, rowList);
  addRows(rows, menu, b.runtime);
  // Until the player presses a control, a change of size keeps the size's own row in view.
  rowList->pressed = rowList->pressedRow = content.childNamed("TextSize");

  ViewObject& close = button(card, "ExitAccessibilityBtn", "Close", (kCardW - 240) / 2, 0, 240,
                             kCloseH, palette::kPanelDark, palette::kInkOnDark);
  b.translate(close.child(0), "UI_ACCESS_CLOSE");
  close.button->onClick = [&c](ViewObject&) { c.ButtonsCall("ExitAccessibility"); };

  const AccessCard parts{backdrop, card, list, content, close, rowList};
  layOut(parts, 1);
  b.scene.onTextScale([parts](float scale) { layOut(parts, scale); });

  refs.musicSource = at(c.Audio, settingslayout::kMusicSource);
  for (std::size_t i = 0; i < refs.effectSources.size(); ++i) {
    refs.effectSources[i] = at(c.Audio, settingslayout::kEffectSources[i]);
  }
}

}  // namespace kv
