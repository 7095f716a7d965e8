// SPDX-License-Identifier: MIT
// The keyboard focus on a small fixture screen: the order it visits controls in,
// what it skips, scrolling a focused entry into view, a modal keeping it, and
// Enter / Space / the arrows doing what a tap or a hold would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/KeyInput.h"

namespace kv {
namespace {

constexpr float kW = 540;
constexpr float kH = 960;

// A control at (x, y) from the top left, w × h pixels.
ViewObject& place(ViewObject& parent, const std::string& name, float x, float y, float w, float h,
                  float parentH = kH) {
  ViewObject& o = parent.addChild(name);
  o.rect.anchorMin = {0, 0};
  o.rect.anchorMax = {0, 0};
  o.rect.offsetMin = {x, parentH - y - h};
  o.rect.offsetMax = {x + w, parentH - y};
  return o;
}

ViewObject& button(ViewObject& parent, const std::string& name, float x, float y,
                   std::vector<std::string>* clicks = nullptr, float parentH = kH) {
  ViewObject& b = place(parent, name, x, y, 100, 50, parentH);
  b.button.emplace();
  if (clicks != nullptr) b.button->onClick = [clicks](ViewObject& o) { clicks->push_back(o.name); };
  return b;
}

std::vector<std::string> names(const std::vector<ViewObject*>& order) {
  std::vector<std::string> out;
  for (const ViewObject* o : order) out.push_back(o->name);
  return out;
}

KeyChord chord(const char* name) {
  return *parseKeyChord(name);
}

class KeyFocus : public ::testing::Test {
 protected:
  ViewObject root{"Root"};
  KeyInput keys{kW, kH};
  std::vector<std::string> clicks;
};

TEST_F(KeyFocus, VisitsControlsInReadingOrderSkippingHiddenAndSwitchedOff) {
  // Built out of order on purpose: the order comes from where they lie.
  button(root, "BottomRight", 300, 700);
  button(root, "TopRight", 300, 100);
  button(root, "TopLeft", 40, 110);  // a little lower, still the same row
  button(root, "Hidden", 40, 400).setActive(false);
  button(root, "Off", 40, 500).button->interactable = false;
  button(root, "Disabled", 300, 500).button->enabled = false;
  button(root, "BottomLeft", 40, 700);
  ViewObject& label = place(root, "Label", 40, 300, 100, 50);
  label.text.emplace();
  EXPECT_EQ(names(focusOrder(root, kW, kH)),
            (std::vector<std::string>{"TopLeft", "TopRight", "BottomLeft", "BottomRight"}));

  // Nothing is focused until a key is used; Tab then starts at the first control.
  EXPECT_EQ(keys.focused(root), nullptr);
  std::vector<std::string> visited;
  for (const char* k : {"Tab", "Tab", "Tab", "Tab", "Tab", "Shift+Tab", "Up", "Down"}) {
    ASSERT_TRUE(keys.keyDown(root, chord(k))) << k;
    visited.push_back(keys.focused(root)->name);
  }
  EXPECT_EQ(visited,
            (std::vector<std::string>{"TopLeft", "TopRight", "BottomLeft", "BottomRight", "TopLeft",
                                      "BottomRight", "BottomLeft", "BottomRight"}));
}

TEST_F(KeyFocus, AModalKeepsTheFocusInsideIt) {
  button(root, "Behind", 40, 100);
  ViewObject& modal = place(root, "Modal", 0, 0, kW, kH);
  modal.blocksInput = true;  // covers the screen as a popup's backdrop does
  button(modal, "Yes", 40, 400);
  button(modal, "No", 300, 400);
  EXPECT_EQ(names(focusOrder(root, kW, kH)), (std::vector<std::string>{"Yes", "No"}));
  // When it closes, what lay behind it is reachable again.
  modal.setActive(false);
  EXPECT_EQ(names(focusOrder(root, kW, kH)), (std::vector<std::string>{"Behind"}));
}

TEST_F(KeyFocus, AnEntryOutOfViewIsScrolledIntoViewWhenFocused) {
  ViewObject& area = place(root, "List", 0, 100, kW, 300);
  area.scrolls = area.clips = true;
  ViewObject& content = place(area, "Content", 0, 0, kW, 1000, 300);
  for (int i = 0; i < 10; ++i)
    button(content, "Row" + std::to_string(i), 40, 100.0F * static_cast<float>(i), nullptr, 1000);
  EXPECT_EQ(focusOrder(root, kW, kH).size(), 10U);
  for (int i = 0; i < 8; ++i) keys.keyDown(root, chord("Tab"));
  ASSERT_EQ(keys.focused(root)->name, "Row7");
  // Row 7 lies 700..750 in the content: the area (300 high) shows it at its bottom.
  EXPECT_FLOAT_EQ(content.localPosition.y, 450);
  keys.keyDown(root, chord("Shift+Tab"));
  keys.keyDown(root, chord("Tab"));
  EXPECT_FLOAT_EQ(content.localPosition.y, 450);  // already in view: no jump
  keys.keyDown(root, chord("Tab"));
  keys.keyDown(root, chord("Tab"));
  keys.keyDown(root, chord("Tab"));  // wraps to the first row
  EXPECT_EQ(keys.focused(root)->name, "Row0");
  EXPECT_FLOAT_EQ(content.localPosition.y, 0);

  // A button under the list comes after all its rows, also those that lie
  // below the list's bottom until scrolled to; one above it, before them.
  button(root, "Under", 40, 450);
  button(root, "Over", 40, 20);
  const auto order = names(focusOrder(root, kW, kH));
  ASSERT_EQ(order.size(), 12U);
  EXPECT_EQ(order.front(), "Over");
  EXPECT_EQ(order[10], "Row9");
  EXPECT_EQ(order.back(), "Under");
}

TEST_F(KeyFocus, EnterClicksAndHeldSpaceHoldsUntilItsRelease) {
  button(root, "Go", 40, 100, &clicks);
  ViewObject& knob = button(root, "Knob", 40, 300, &clicks);
  std::vector<std::string> events;
  knob.pointer.emplace();
  knob.pointer->onDown = [&](ViewObject&) { events.push_back("down"); };
  knob.pointer->onUp = [&](ViewObject&) { events.push_back("up"); };

  EXPECT_FALSE(keys.keyDown(root, chord("Enter")));  // nothing focused yet
  keys.keyDown(root, chord("Tab"));
  EXPECT_TRUE(keys.keyDown(root, chord("Enter")));
  EXPECT_EQ(clicks, std::vector<std::string>{"Go"});

  keys.keyDown(root, chord("Tab"));
  keys.keyDown(root, chord("Space"));
  EXPECT_EQ(events, std::vector<std::string>{"down"});
  EXPECT_EQ(clicks.size(), 1U);  // a held control clicks on its release, as with the mouse
  keys.keyUp(root, chord("Space"));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Go", "Knob"}));
}

TEST_F(KeyFocus, ArrowsHoldTheControlsThatNameThemBeforeMovingFocus) {
  ViewObject& left = place(root, "LeftArea", 0, 500, 270, 200);
  left.pointer.emplace();
  left.pointer->key = HoldKey::Left;
  int downs = 0;
  int ups = 0;
  left.pointer->onDown = [&](ViewObject&) { ++downs; };
  left.pointer->onUp = [&](ViewObject&) { ++ups; };
  button(root, "Other", 300, 100);
  keys.keyDown(root, chord("Left"));
  keys.keyUp(root, chord("Left"));
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(keys.focused(root), nullptr);
  // A controller holds them with its shoulder buttons.
  keys.padDown(root, PadButton::LeftShoulder);
  keys.padUp(root, PadButton::LeftShoulder);
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2);
}

TEST_F(KeyFocus, ADropdownIsOpenedAndChosenFromByKeys) {
  ViewObject& drop = place(root, "Lang", 40, 100, 200, 50);
  drop.dropdown.emplace();
  drop.dropdown->options = {"en", "ru", "de"};
  int chosen = -1;
  drop.dropdown->onValueChanged = [&](ViewObject&, int v) { chosen = v; };
  keys.keyDown(root, chord("Tab"));
  keys.keyDown(root, chord("Enter"));
  EXPECT_EQ(keys.openList(), &drop);
  keys.keyDown(root, chord("Down"));
  keys.keyDown(root, chord("Down"));
  keys.keyDown(root, chord("Down"));  // stops at the last option
  keys.keyDown(root, chord("Enter"));
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(keys.openList(), nullptr);
  // Escape closes the list and keeps the value.
  keys.keyDown(root, chord("Enter"));
  keys.keyDown(root, chord("Up"));
  keys.keyDown(root, chord("Escape"));
  EXPECT_EQ(drop.dropdown->value, 2);
}

TEST(KeyNames, ParseTheDocumentedNamesAndRefuseOthers) {
  const auto shiftTab = parseKeyChord("Shift+Tab");
  ASSERT_TRUE(shiftTab);
  EXPECT_EQ(shiftTab->key, Key::Tab);
  EXPECT_TRUE(shiftTab->shift);
  const auto paste = parseKeyChord("Ctrl+V");
  ASSERT_TRUE(paste);
  EXPECT_TRUE(paste->ctrl);
  EXPECT_EQ(paste->key, Key::V);
  EXPECT_TRUE(parseKeyChord("Alt+Enter")->alt);
  for (const char* bad : {"", "Tab+", "Hyper+Tab", "tab", "Shift+"})
    EXPECT_FALSE(parseKeyChord(bad)) << bad;
  EXPECT_EQ(parsePadButton("DpadDown"), PadButton::Down);
  EXPECT_FALSE(parsePadButton("Z"));
}

}  // namespace
}  // namespace kv
