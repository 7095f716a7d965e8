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
#include <utility>

#include "controller/Controller.h"
#include "core/StoreKeys.h"
#include "core/TextSize.h"
#include "onboarding/AccessibilityMenu.h"
#include "onboarding/SettingsLayout.h"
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
constexpr float kControlH = 56;
constexpr float kWordChoiceH = 64;  // a word at 150 % and the underline
constexpr float kStepperW = 72;
constexpr float kSwitchW = 132;
constexpr float kSwitchRowH = 72;

ViewObject* at(const std::vector<ViewObject*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

// One value of a choice row: the number or word its button shows.
struct Option {
  int value = 0;
  std::string textKey;  // empty: `plain` is shown in every language ("125 %")
  std::string plain;
};

class AccessRows {
 public:
  AccessRows(MainSceneBuild& b, AccessibilityMenu& menu, ViewObject& content)
      : b_(b), menu_(menu), content_(content) {}

  // A volume: its caption above, then the lower stepper, the value and the higher one.
  ViewObject& volume(const std::string& channel, const std::string& captionKey) {
    AccessibilityMenu& menu = menu_;
    ViewObject& row = next(channel + "Volume", kCaptionH + 8 + kControlH);
    caption(row, captionKey, kInner, kCaptionH);
    ViewObject& lower =
        button(row, "Lower", "-", 0, kCaptionH + 8, kStepperW, kControlH, palette::kPanelDark);
    ViewObject& value = label(row, "Value", "", kStepperW + 12, kCaptionH + 8,
                              kInner - 2 * (kStepperW + 12), kControlH, 28, palette::kInk);
    value.text->bold = true;
    ViewObject& higher = button(row, "Higher", "+", kInner - kStepperW, kCaptionH + 8, kStepperW,
                                kControlH, palette::kAccentAlt);
    lower.button->onClick = [&menu, channel](ViewObject&) {
      menu.StepVolume(channel, -AccessibilityMenu::kStep);
    };
    higher.button->onClick = [&menu, channel](ViewObject&) {
      menu.StepVolume(channel, AccessibilityMenu::kStep);
    };
    return value;
  }

  // A switch: the caption beside one button that says "On" or "Off".
  void toggle(const std::string& name, const std::string& captionKey, std::string_view storeKey,
              std::function<void(int)> apply = {}) {
    AccessibilityMenu& menu = menu_;
    ViewObject& row = next(name, kSwitchRowH);
    ViewObject& text = caption(row, captionKey, kInner - kSwitchW - 12, kSwitchRowH);
    text.text->size = 22;
    ViewObject& sw = button(row, "Switch", "", kInner - kSwitchW, (kSwitchRowH - kControlH) / 2,
                            kSwitchW, kControlH, kLook.idleFill);
    ViewObject& word = label(sw, "Text", "", 0, 0, kSwitchW, kControlH, 24, kLook.idleInk);
    stretch(word);
    word.text->bold = true;
    const std::string key(storeKey);
    sw.button->onClick = [&menu, key](ViewObject&) { menu.Toggle(key); };
    menu.addChoice({key, {0, 1}, std::move(apply), {&sw}, kLook});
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
    ViewObject& row = next(name, kCaptionH + 8 + (words ? n * h + (n - 1) * gap : h));
    caption(row, captionKey, kInner, kCaptionH);
    const std::string key(storeKey);
    AccessChoice stored{key, {}, std::move(apply), {}, kLook};
    for (std::size_t i = 0; i < options.size(); ++i) {
      const Option& o = options[i];
      const auto at = static_cast<float>(i) * ((words ? h : w) + gap);
      ViewObject& pick = button(
          row, "Option" + std::to_string(i), o.plain.empty() ? o.textKey : o.plain, words ? 0 : at,
          kCaptionH + 8 + (words ? at : 0), w, h, kLook.idleFill, kLook.idleInk);
      if (words) pick.child(0).text->size = 22;
      if (!o.textKey.empty()) b_.translate(pick.child(0), o.textKey);
      // The chosen value's underline: its shape, not only its colour, marks it.
      const float markW = words ? 160 : w - 32;
      panel(pick, "Mark", (w - markW) / 2, h - 8, markW, 4, kLook.chosenInk, 2).setActive(false);
      const int value = o.value;
      pick.button->onClick = [&menu, key, value](ViewObject&) { menu.Choose(key, value); };
      stored.values.push_back(o.value);
      stored.options.push_back(&pick);
    }
    menu.addChoice(std::move(stored));
  }

  // The rows' height, with room below the last for its buttons' shadows.
  float height() const { return y_ > 0 ? y_ - kRowGap + 8 : 0; }

 private:
  static constexpr ChoiceLook kLook{palette::kPanelDark, palette::kInkOnDark, palette::kSlot,
                                    palette::kInk};

  ViewObject& next(const std::string& name, float h) {
    ViewObject& row = node(content_, name, 0, y_, kInner, h);
    y_ += h + kRowGap;
    return row;
  }

  ViewObject& caption(ViewObject& row, const std::string& key, float w, float h) {
    ViewObject& text = label(row, "Caption", "", 0, 0, w, h, 24, palette::kInk, HAlign::Left);
    text.text->bold = true;
    b_.translate(text, key);
    return text;
  }

  MainSceneBuild& b_;
  AccessibilityMenu& menu_;
  ViewObject& content_;
  float y_ = 0;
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
  AccessRows rows(b, menu, content);
  addRows(rows, menu, b.runtime);
  const float contentH = rows.height();
  const float listH = std::min(contentH, 960 - 2 * kScreenMargin - kTitleH - kFootH);
  place(content, 0, 0, kListW, contentH);
  place(list, kInset, kTitleH, kListW, listH);

  const float closeY = kTitleH + listH + 28;
  ViewObject& close = button(card, "ExitAccessibilityBtn", "Close", (kCardW - 240) / 2, closeY, 240,
                             kCloseH, palette::kPanelDark, palette::kInkOnDark);
  b.translate(close.child(0), "UI_ACCESS_CLOSE");
  close.button->onClick = [&c](ViewObject&) { c.ButtonsCall("ExitAccessibility"); };
  const float cardH = closeY + kCloseH + 28;
  place(card, (540 - kCardW) / 2, (960 - cardH) / 2, kCardW, cardH);

  refs.musicSource = at(c.Audio, settingslayout::kMusicSource);
  for (std::size_t i = 0; i < refs.effectSources.size(); ++i) {
    refs.effectSources[i] = at(c.Audio, settingslayout::kEffectSources[i]);
  }
}

}  // namespace kv
