// SPDX-License-Identifier: MIT
#include "platform/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/Utf8.h"

namespace kv {

namespace {

// Edits one text field at a time on a buffered copy of its text. TextEditor copies the field's
// text in with load(), lets insertText or editKey change the buffer, and writes it back with
// store(), so a change the game made to the field in between is picked up first. The helpers here
// move by whole code points, which keeps caret and anchor off the middle of a multi-byte
// character. An input method's composition stays apart from the buffer until its text is
// committed.
bool isContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

std::size_t codePoints(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return !isContinuation(c); }));
}

// Steps back one byte, then over continuation bytes to the lead byte. In "aé" (3 bytes) offset 3
// goes to 2, a continuation byte, and on to 1.
std::size_t prevBoundary(const std::string& s, std::size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && isContinuation(s[i])) --i;
  return i;
}

std::size_t nextBoundary(const std::string& s, std::size_t i) {
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && isContinuation(s[i])) ++i;
  return i;
}

// The end of the text counts as a boundary, so s[size] is never inspected.
std::size_t snapBack(const std::string& s, std::size_t i) {
  i = std::min(i, s.size());
  while (i > 0 && i < s.size() && isContinuation(s[i])) --i;
  return i;
}

void eraseSelection(EditBuffer& buf) {
  const std::size_t from = buf.selectionStart();
  buf.text.erase(from, buf.selectionEnd() - from);
  buf.caret = buf.anchor = from;
}

// Moves the caret; with Shift the anchor stays and the selection grows, without
// it a selection collapses to the side the caret moves to.
void moveTo(EditBuffer& buf, std::size_t to, bool extend) {
  buf.caret = to;
  if (!extend) buf.anchor = to;
}

}  // namespace

bool insertText(EditBuffer& buf, std::string_view typed, int limit) {
  const std::string clean = typedText(typed);
  const bool replaced = buf.hasSelection();
  // Input that filters down to nothing returns before the erase, so the selection survives it.
  if (clean.empty()) return false;
  // Erasing before the room is counted lets the replaced characters free their share of the limit:
  // with limit 5 and 2 of 5 characters selected, 3 remain and 2 fit.
  if (replaced) eraseSelection(buf);
  std::size_t room = clean.size();  // in code points, at most the bytes
  if (limit > 0) {
    const std::size_t have = codePoints(buf.text);
    // Comparing before subtracting keeps the unsigned difference from wrapping when the text is
    // already longer than the limit.
    room = have >= static_cast<std::size_t>(limit) ? 0 : static_cast<std::size_t>(limit) - have;
  }
  std::size_t end = 0;
  // Room is counted in code points and `end` in bytes, so the cut falls between characters.
  for (std::size_t n = 0; n < room && end < clean.size(); ++n) end = nextBoundary(clean, end);
  // Nothing fitted, so an erased selection is the only possible change.
  if (end == 0) return replaced;
  buf.text.insert(buf.caret, clean, 0, end);
  buf.caret += end;
  buf.anchor = buf.caret;
  return true;
}

bool editKey(EditBuffer& buf, const KeyChord& key, int limit, Clipboard& clipboard) {
  // The offsets index the text below, so both are clamped and aligned before any key uses them.
  buf.caret = snapBack(buf.text, buf.caret);
  buf.anchor = snapBack(buf.text, buf.anchor);
  const bool select = key.shift;
  if (key.ctrl) {
    switch (key.key) {
      case Key::A:
        buf.anchor = 0;
        buf.caret = buf.text.size();
        return true;
      case Key::C:
        // Copying nothing leaves the clipboard as it was, as desktop fields do.
        if (buf.hasSelection())
          clipboard.setText(
              buf.text.substr(buf.selectionStart(), buf.selectionEnd() - buf.selectionStart()));
        return true;
      case Key::V:
        insertText(buf, clipboard.text(), limit);
        return true;
      default:
        // Other Ctrl chords fall through to the plain keys: Ctrl+Left moves as Left does.
        break;
    }
  }
  switch (key.key) {
    case Key::Left:
      if (buf.hasSelection() && !select) {
        // A plain arrow only collapses the selection to its edge, without a further step.
        moveTo(buf, buf.selectionStart(), false);
      } else {
        moveTo(buf, prevBoundary(buf.text, buf.caret), select);
      }
      return true;
    case Key::Right:
      if (buf.hasSelection() && !select) {
        moveTo(buf, buf.selectionEnd(), false);
      } else {
        moveTo(buf, nextBoundary(buf.text, buf.caret), select);
      }
      return true;
    case Key::Home:
      moveTo(buf, 0, select);
      return true;
    case Key::End:
      moveTo(buf, buf.text.size(), select);
      return true;
    case Key::Backspace:
      // With no selection, one is made over the previous character and erased. At offset 0 it is
      // empty and the erase removes nothing.
      if (!buf.hasSelection()) buf.anchor = prevBoundary(buf.text, buf.caret);
      eraseSelection(buf);
      return true;
    case Key::Delete:
      if (!buf.hasSelection()) buf.anchor = nextBoundary(buf.text, buf.caret);
      eraseSelection(buf);
      return true;
    default:
      return false;
  }
}

void TextEditor::begin(ViewObject& obj) {
  if (target_ == &obj) return;
  if (target_ != nullptr) end();
  if (!obj.input) return;
  target_ = &obj;
  composition_.clear();
  buf_.text = obj.input->text;
  buf_.caret = buf_.anchor = buf_.text.size();
  caretClock = 0;
}

void TextEditor::end() {
  ViewObject* f = target_;
  if (f == nullptr) return;
  load();
  // Cleared before the callback, so an end() called from inside it returns at once and a begin()
  // made there stays in force.
  target_ = nullptr;
  composition_.clear();
  if (f->input && f->input->onEndEdit) {
    auto fn = f->input->onEndEdit;  // the callback may rebuild the panel that holds it
    fn(*f, f->input->text);
  }
}

void TextEditor::drop() {
  target_ = nullptr;
  composition_.clear();
}

namespace {

// Compares addresses only and never reads through `target`, which may point to an object already
// destroyed.
bool contains(const ViewObject& root, const ViewObject* target) {
  if (&root == target) return true;
  return std::any_of(root.children().begin(), root.children().end(),
                     [&](const auto& c) { return contains(*c, target); });
}

}  // namespace

// The order of the tests matters: shown() and input are read only once the field has been found in
// the tree.
void TextEditor::validate(const ViewObject& root) {
  if (target_ != nullptr &&
      (!contains(root, target_) || !target_->shown() || !target_->input.has_value()))
    drop();
}

void TextEditor::load() {
  // The game may set the field's text while it is edited (a stepper writes the amount).
  if (target_ == nullptr || !target_->input) return;
  // Differing text moves the caret to the end and drops the selection, since the old offsets
  // belonged to other text.
  if (target_->input->text != buf_.text) {
    buf_.text = target_->input->text;
    buf_.caret = buf_.anchor = buf_.text.size();
  }
}

void TextEditor::store() {
  if (target_ != nullptr && target_->input) target_->input->text = buf_.text;
  caretClock = 0;
}

bool TextEditor::key(const KeyChord& key) {
  if (target_ == nullptr) return false;
  // Tested before the composition, so these two keys end the edit even while an input method is
  // composing.
  if (key.key == Key::Enter || key.key == Key::Escape) {
    end();
    return true;
  }
  // While the input method composes, the keys are its own.
  if (!composition_.empty()) return true;
  load();
  if (editKey(buf_, key, target_->input->characterLimit, *clipboard_)) store();
  return true;
}

void TextEditor::text(std::string_view utf8) {
  if (target_ == nullptr) return;
  load();
  composition_.clear();
  insertText(buf_, utf8, target_->input->characterLimit);
  store();
}

void TextEditor::placeCaret(std::size_t offset) {
  if (target_ == nullptr) return;
  load();
  buf_.caret = buf_.anchor = snapBack(buf_.text, offset);
  caretClock = 0;
}

void TextEditor::selectAll() {
  if (target_ == nullptr) return;
  load();
  buf_.anchor = 0;
  buf_.caret = buf_.text.size();
  caretClock = 0;
}

void TextEditor::compose(const std::string& text) {
  if (target_ == nullptr) return;
  // Kept out of the buffer, so it neither reaches the field nor counts towards the limit.
  composition_ = typedText(text);
  caretClock = 0;
}

bool TextEditor::caretLit() const {
  // Lit for the first 0.55 s of each second: a clock of 2.3 is lit, 2.7 is dark. Resetting the
  // clock to 0 shows the caret at once.
  return target_ != nullptr && std::fmod(caretClock, 1.0F) < 0.55F;
}

}  // namespace kv
