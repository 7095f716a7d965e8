// SPDX-License-Identifier: MIT
// Editing a text field at its caret: moves, deletions and the clipboard keep
// whole code points, a selection is replaced by what comes next, and the
// length limit and the character rules hold for typed and pasted text alike.
#include <gtest/gtest.h>

#include "platform/KeyInput.h"
#include "platform/TextField.h"

namespace kv {
namespace {

// "|" marks the caret and "[" the other end of a selection in the cases below.
EditBuffer parse(const std::string& marked) {
  EditBuffer buf;
  std::size_t anchor = std::string::npos;
  for (char c : marked) {
    if (c == '|') {
      buf.caret = buf.text.size();
    } else if (c == '[') {
      anchor = buf.text.size();
    } else {
      buf.text += c;
    }
  }
  buf.anchor = anchor == std::string::npos ? buf.caret : anchor;
  return buf;
}

std::string show(const EditBuffer& buf) {
  std::string out;
  for (std::size_t i = 0; i <= buf.text.size(); ++i) {
    if (i == buf.anchor && buf.hasSelection()) out += '[';
    if (i == buf.caret) out += '|';
    if (i < buf.text.size()) out += buf.text[i];
  }
  return out;
}

KeyChord k(const std::string& name) {
  const auto chord = parseKeyChord(name);
  EXPECT_TRUE(chord.has_value()) << name;
  return chord.value_or(KeyChord{});
}

TEST(TextFieldEdit, KeysEditAtTheCaret) {
  struct Case {
    std::string before;
    std::vector<std::string> keys;  // a key name, or "'text" for typed text
    int limit;
    std::string after;
    std::string clipboardAfter;
  };
  const Case cases[] = {
      {"abc|", {"Left", "Left", "'X"}, 0, "aX|bc", "paste"},
      {"|abc", {"Left", "Home", "End", "Right"}, 0, "abc|", "paste"},
      {"ab|c", {"Backspace", "Backspace", "Backspace"}, 0, "|c", "paste"},
      {"a|bc", {"Delete", "Delete", "Delete"}, 0, "a|", "paste"},
      // Multi-byte letters move and delete whole: Cyrillic, a four-byte emoji.
      {"Жё😀|", {"Left", "Backspace"}, 0, "Ж|😀", "paste"},
      {"|Жё😀", {"Right", "Delete", "Right"}, 0, "Ж😀|", "paste"},
      // Ctrl+A selects all; typing, Backspace or a paste replace the selection.
      {"old|", {"Ctrl+A", "'n"}, 0, "n|", "paste"},
      {"old|", {"Ctrl+A", "Backspace"}, 0, "|", "paste"},
      {"old|", {"Ctrl+A", "Ctrl+V"}, 0, "paste|", "paste"},
      {"old|", {"Ctrl+A", "Ctrl+C", "End", "Ctrl+V"}, 0, "oldold|", "old"},
      // Left/Right collapse a selection to its side; Shift grows it.
      {"a[bc|d", {"Left"}, 0, "a|bcd", "paste"},
      {"a[bc|d", {"Right"}, 0, "abc|d", "paste"},
      {"ab|cd", {"Shift+Left", "Shift+Left", "Ctrl+C"}, 0, "|ab[cd", "ab"},
      {"ab|cd", {"Shift+End", "Delete"}, 0, "ab|", "paste"},
      // Copying with nothing selected keeps the clipboard.
      {"ab|", {"Ctrl+C"}, 0, "ab|", "paste"},
      // The limit in code points: typing or pasting stops at it, in the middle too.
      {"ab|cd", {"'xyz"}, 5, "abx|cd", "paste"},
      {"ab|", {"Ctrl+V"}, 4, "abpa|", "paste"},
      {"ab|", {"'вгд"}, 4, "abвг|", "paste"},
      {"|", {"'€😀a"}, 2, "€😀|", "paste"},
      {"abcd|", {"'x"}, 4, "abcd|", "paste"},
      {"[abcd|", {"'xy"}, 4, "xy|", "paste"},
      // Controls and malformed bytes never enter.
      {"|", {"'A\tB\x01\x7f\u0085C"}, 0, "ABC|", "paste"},
      {"|", {"'\xff\xc3(\xed\xa0\x80Ж"}, 0, "(Ж|", "paste"},
  };
  for (const Case& c : cases) {
    EditBuffer buf = parse(c.before);
    MemoryClipboard clip;
    clip.setText("paste");
    std::string trail;
    for (const std::string& key : c.keys) {
      trail += " " + key;
      if (key.front() == '\'') {
        insertText(buf, key.substr(1), c.limit);
      } else {
        EXPECT_TRUE(editKey(buf, k(key), c.limit, clip)) << key;
      }
    }
    EXPECT_EQ(show(buf), c.after) << c.before << trail;
    EXPECT_EQ(clip.text(), c.clipboardAfter) << c.before << trail;
  }
}

TEST(TextFieldEdit, APasteOfLinesKeepsTheTextWithoutItsControls) {
  EditBuffer buf;
  MemoryClipboard clip;
  clip.setText("one\ntwo\r\n");
  editKey(buf, k("Ctrl+V"), 0, clip);
  EXPECT_EQ(buf.text, "onetwo");
  EXPECT_FALSE(editKey(buf, k("Tab"), 0, clip)) << "Tab is not an editing key";
}

// The editor ends the edit once, with the field's text, and follows a text the
// game writes while the field is edited.
TEST(TextFieldEdit, TheEditorEndsOnceAndFollowsTheGamesWrites) {
  ViewObject root("Root");
  ViewObject& field = root.addChild("Field");
  field.input = TextInput{};
  field.input->text = "12";
  std::vector<std::string> ended;
  field.input->onEndEdit = [&](ViewObject&, const std::string& t) { ended.push_back(t); };
  TextEditor editor;
  editor.begin(field);
  editor.key(k("Left"));
  editor.text("3");
  EXPECT_EQ(field.input->text, "132");
  field.input->text = "7";  // a stepper sets the amount
  editor.text("5");
  EXPECT_EQ(field.input->text, "75") << "the caret goes to the end of a text set under it";
  editor.compose("か");
  EXPECT_TRUE(editor.key(k("Backspace")));
  EXPECT_EQ(field.input->text, "75") << "keys belong to the input method while it composes";
  EXPECT_TRUE(editor.key(k("Enter")));
  EXPECT_EQ(editor.target(), nullptr);
  editor.end();
  EXPECT_EQ(ended, std::vector<std::string>{"75"});
  editor.begin(field);
  field.setActive(false);
  editor.validate(root);
  EXPECT_EQ(editor.target(), nullptr) << "a hidden field's edit is dropped";
  EXPECT_EQ(ended.size(), 1U);
}

}  // namespace
}  // namespace kv
