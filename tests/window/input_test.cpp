// SPDX-License-Identifier: MIT
// The window's mouse, keyboard and wheel input on small trees of its own.
#include "app/window/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Layout.h"

namespace kv::window {
namespace {

// Places `o` at (x, y, w, h) in a 540×960 parent, y down from the top.
void place(ViewObject& o, float x, float y, float w, float h) {
  o.rect.anchorMin = {0, 1};
  o.rect.anchorMax = {0, 1};
  o.rect.offsetMin = {x, -(y + h)};
  o.rect.offsetMax = {x + w, -y};
}

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    button = &root.addChild("Button");
    place(*button, 100, 100, 200, 80);
    button->button = Button{};
    button->button->onClick = [this](ViewObject&) { ++clicks; };
    button->pointer = PointerHandler{};
    button->pointer->onDown = [this](ViewObject&) { ++downs; };
    button->pointer->onUp = [this](ViewObject&) { ++ups; };
    ViewObject& caption = button->addChild("Text");
    place(caption, 0, 0, 200, 80);
    caption.text = Label{};
  }
  void tap(float x, float y) {
    in.pointerDown(root, x, y);
    in.pointerUp(root, x, y);
  }

  ViewObject root{"Canvas"};
  ViewObject* button = nullptr;
  UiInput in{540, 960};
  int clicks = 0;
  int downs = 0;
  int ups = 0;
};

TEST_F(InputTest, ClickNeedsPressAndReleaseOverTheSameButton) {
  tap(150, 120);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);

  // Dragged off before release: the pointer still hears the release, but no click.
  in.pointerDown(root, 150, 120);
  EXPECT_EQ(in.pressed(), button);
  in.pointerUp(root, 450, 600);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(in.pressed(), nullptr);

  // Pressed elsewhere and released over the button: nothing.
  in.pointerDown(root, 450, 600);
  in.pointerUp(root, 150, 120);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 2);
}

// Every press is told before the control hears it, with what it landed on (a
// latched stepper lets go when something else is pressed), also on nothing.
TEST_F(InputTest, APressIsToldBeforeTheControlHearsIt) {
  std::vector<std::string> heard;
  in.onPress = [&](ViewObject* target) {
    heard.push_back(target != nullptr ? target->name : "(nothing)");
  };
  button->pointer->onDown = [&](ViewObject&) { heard.emplace_back("down"); };
  tap(150, 120);
  tap(450, 600);
  EXPECT_EQ(heard, (std::vector<std::string>{"Button", "down", "(nothing)"}));
}

TEST_F(InputTest, ButtonsThatCannotBeUsedDoNotClick) {
  button->button->interactable = false;
  tap(150, 120);
  button->button->interactable = true;
  button->button->enabled = false;
  tap(150, 120);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(downs, 2) << "the pointer handler works on a button that does not click";

  button->button->enabled = true;
  button->setActive(false);
  tap(150, 120);
  EXPECT_EQ(downs, 2) << "a hidden button takes no input";
}

TEST_F(InputTest, AShownInputBlockerOnTopTakesThePress) {
  ViewObject& overlay = root.addChild("Zastavka");  // full screen, drawn last
  overlay.blocksInput = true;
  tap(150, 120);
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(clicks, 0);
  overlay.setActive(false);
  tap(150, 120);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, AClickThatRebuildsThePanelLeavesNoDanglingTarget) {
  ViewObject& panel = root.addChild("Panel");
  place(panel, 0, 300, 540, 300);
  ViewObject& inner = panel.addChild("Inner");
  place(inner, 10, 10, 200, 80);
  inner.button = Button{};
  inner.button->onClick = [&panel](ViewObject&) { panel.destroyChildren(); };
  in.pointerMove(root, 50, 330);
  EXPECT_EQ(in.hovered(), &inner);
  tap(50, 330);
  in.validate(root);
  EXPECT_EQ(in.hovered(), nullptr);
  EXPECT_EQ(in.pressed(), nullptr);
  tap(50, 330);  // nothing there any more
  EXPECT_EQ(panel.childCount(), 0U);
}

class TextEntryTest : public InputTest {
 protected:
  TextEntryTest() {
    field = &root.addChild("Name");
    place(*field, 100, 400, 300, 60);
    field->input = TextInput{};
    field->input->characterLimit = 5;
    field->input->onEndEdit = [this](ViewObject&, const std::string& text) {
      ended.push_back(text);
    };
  }
  ViewObject* field = nullptr;
  std::vector<std::string> ended;
};

TEST_F(TextEntryTest, TypingCountsCodePointsAndEndsOnEnter) {
  tap(150, 420);
  ASSERT_EQ(in.focused(), field);
  EXPECT_TRUE(in.wantsText());
  in.text(root, "Жё");
  in.text(root, "a");
  in.text(root, "ЯЮЭ");  // two of the three fit under the limit of five
  EXPECT_EQ(field->input->text, "ЖёaЯЮ");
  in.backspace(root);
  EXPECT_EQ(field->input->text, "ЖёaЯ") << "backspace removes the whole two-byte letter";
  in.backspace(root);
  in.backspace(root);
  in.backspace(root);
  in.backspace(root);
  in.backspace(root);  // on an empty field: nothing
  EXPECT_EQ(field->input->text, "");
  in.text(root, "ok");
  in.enter(root);
  EXPECT_EQ(ended, std::vector<std::string>{"ok"});
  EXPECT_EQ(in.focused(), nullptr);
  in.text(root, "x");
  EXPECT_EQ(field->input->text, "ok") << "without focus typing goes nowhere";
}

TEST_F(TextEntryTest, PressingElsewhereOrLosingTheWindowEndsTheEdit) {
  tap(150, 420);
  in.text(root, "abc");
  tap(150, 120);  // the button: the edit ends on the press, then the button clicks
  EXPECT_EQ(ended, std::vector<std::string>{"abc"});
  EXPECT_EQ(clicks, 1);

  tap(150, 420);
  tap(150, 420);  // pressing the focused field again keeps the edit going
  EXPECT_EQ(ended.size(), 1U);
  in.focusLost(root);
  EXPECT_EQ(ended.size(), 2U);
  EXPECT_FALSE(in.wantsText());
}

// A press puts the caret where the renderer says the pointer is in the text;
// a second press inside the field moves it without ending the edit.
TEST_F(TextEntryTest, APressPlacesTheCaretAndTypingGoesThere) {
  field->input->characterLimit = 0;
  field->input->text = "abcd";
  std::vector<float> asked;
  in.caretAt = [&asked](const ViewObject&, float x) {
    asked.push_back(x);
    return x < 200 ? std::size_t{1} : std::size_t{3};
  };
  tap(150, 420);
  in.text(root, "X");
  EXPECT_EQ(field->input->text, "aXbcd");
  tap(300, 420);
  in.text(root, "Y");
  EXPECT_EQ(field->input->text, "aXbYcd");
  EXPECT_EQ(asked, (std::vector<float>{150, 300}));
  EXPECT_TRUE(ended.empty()) << "a press inside the field keeps its edit";
}

// Controls and malformed UTF-8 from the keyboard never reach the field.
TEST_F(TextEntryTest, ControlsAndMalformedBytesAreDroppedAsTyped) {
  field->input->characterLimit = 0;
  tap(150, 420);
  in.text(root, "A\tB\x01\x7f\u0085C");
  in.text(root, "\xff\xc3(\xed\xa0\x80Ж");  // a stray byte, a cut sequence, a surrogate
  EXPECT_EQ(field->input->text, "ABC(Ж");
}

TEST_F(InputTest, AHoldKeyPressesAndReleasesTheControlThatNamesIt) {
  button->pointer->key = HoldKey::Right;
  in.holdKey(root, HoldKey::Left, true);  // no control names this key
  in.holdKey(root, HoldKey::Right, true);
  in.holdKey(root, HoldKey::Right, true);  // still held: no second press
  EXPECT_EQ(downs, 1);
  button->setActive(false);  // hidden while held, it still lets go
  in.holdKey(root, HoldKey::Right, false);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0) << "holding is not a click";
  button->setActive(true);
  ViewObject& cover = root.addChild("Cover");  // a fade over everything takes the key
  place(cover, 0, 0, 540, 960);
  cover.blocksInput = true;
  in.holdKey(root, HoldKey::Right, true);
  in.holdKey(root, HoldKey::Right, false);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

TEST_F(InputTest, AControlHiddenOrDisabledWhilePressedStillHearsTheRelease) {
  // A stream that ends under a held press area hides it: its flag must not outlive the press.
  in.pointerDown(root, 150, 120);
  button->setActive(false);
  in.pointerMove(root, 150, 120);  // every event checks what it still holds
  in.pointerUp(root, 150, 120);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(clicks, 0) << "a hidden control does not click";
  button->setActive(true);
  in.pointerDown(root, 150, 120);
  button->button->interactable = false;
  in.pointerUp(root, 150, 120);
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(in.pressed(), nullptr);
  // One that left the tree is forgotten, not called.
  in.pointerDown(root, 150, 120);
  root.destroyChildren();
  in.pointerUp(root, 150, 120);
  EXPECT_EQ(ups, 2);
}

TEST_F(InputTest, DropdownOpensAListAndChoosesAnOption) {
  ViewObject& dd = root.addChild("Quality");
  place(dd, 100, 500, 300, 50);
  dd.dropdown = Dropdown{};
  dd.dropdown->options = {"Low", "Medium", "High"};
  std::vector<int> changes;
  dd.dropdown->onValueChanged = [&](ViewObject&, int v) { changes.push_back(v); };

  tap(150, 520);
  const DropdownList* list = in.openList();
  ASSERT_NE(list, nullptr);
  const Rect high = list->row(2);
  EXPECT_GE(high.y, 550.0F) << "the list opens under the dropdown";

  // While open the list takes every press: the button under it does not click.
  tap(150, 120);
  EXPECT_EQ(in.openList(), nullptr);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(changes.empty());

  tap(150, 520);
  tap(high.x + 10, high.y + 10);
  EXPECT_EQ(dd.dropdown->value, 2);
  tap(150, 520);
  list = in.openList();
  ASSERT_NE(list, nullptr);
  tap(list->row(2).x + 10, list->row(2).y + 10);  // the same option again: no change event
  EXPECT_EQ(changes, std::vector<int>{2});
}

TEST(DropdownListTest, OpensAboveWhenItWouldLeaveTheScreen) {
  ViewObject owner("Dd");
  owner.dropdown = Dropdown{};
  owner.dropdown->options = {"a", "b", "c", "d"};
  const DropdownList low = placeDropdownList(owner, Rect{10, 880, 200, 50}, 540, 960);
  EXPECT_LE(low.area.y + low.area.h, 880.0F);
  const DropdownList high = placeDropdownList(owner, Rect{10, 100, 200, 50}, 540, 960);
  EXPECT_GE(high.area.y, 150.0F);
}

TEST(ScrollTest, WheelMovesTheContentWithinItsOverflow) {
  ViewObject root("Canvas");
  ViewObject& area = root.addChild("List");
  place(area, 0, 200, 540, 400);
  area.scrolls = true;
  area.clips = true;
  ViewObject& content = area.addChild("Content");
  place(content, 0, 0, 540, 1000);  // 600 px taller than the area
  ViewObject& row = content.addChild("Row");
  place(row, 0, 0, 540, 100);
  row.button = Button{};  // a press target inside still lets the wheel scroll
  ViewObject& outside = root.addChild("Other");
  place(outside, 0, 700, 540, 100);

  UiInput in(540, 960);
  in.wheel(root, 100, 250, 1);  // towards the top: already there
  EXPECT_EQ(content.localPosition.y, 0.0F);
  in.wheel(root, 100, 250, -3);
  EXPECT_EQ(content.localPosition.y, 3 * UiInput::kWheelStep);
  in.wheel(root, 100, 250, -100);
  EXPECT_EQ(content.localPosition.y, 600.0F);
  EXPECT_EQ(scrollRange(area, 540, 960), 600.0F);
  in.wheel(root, 100, 750, 5);  // not over the area
  EXPECT_EQ(content.localPosition.y, 600.0F);

  place(content, 0, 0, 540, 300);  // fits: no scrolling at all
  content.localPosition.y = 0;
  in.wheel(root, 100, 250, -2);
  EXPECT_EQ(content.localPosition.y, 0.0F);
}

}  // namespace
}  // namespace kv::window
