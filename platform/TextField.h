// SPDX-License-Identifier: MIT
// Editing a text input as desktop text fields do: a caret that Left/Right and
// Home/End move, Backspace and Delete at the caret, Shift to select and Ctrl+A
// to select everything, Ctrl+C/Ctrl+V through a clipboard, and an input
// method's composition shown at the caret until it is committed. The text's
// rules never change: whatever is typed or pasted goes through `typedText`
// (no controls, no malformed UTF-8) and stops at the input's characterLimit,
// counted in code points.
//
// The window and the script driver share one editor (KeyInput's), so a play
// script's `key Ctrl+V` edits exactly as a player's keys do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/KeyChord.h"
#include "platform/ViewObject.h"

namespace kv {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
};

// The clipboard of a game without a desktop (headless play, tests).
class MemoryClipboard final : public Clipboard {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

// A text and its caret; `anchor` is the other end of the selection (equal to
// `caret` when nothing is selected). Both are byte offsets on code point boundaries.
struct EditBuffer {
  std::string text;
  std::size_t caret = 0;
  std::size_t anchor = 0;

  bool hasSelection() const { return caret != anchor; }
  std::size_t selectionStart() const { return caret < anchor ? caret : anchor; }
  std::size_t selectionEnd() const { return caret < anchor ? anchor : caret; }
};

// Inserts typed or pasted text at the caret, replacing the selection: only the
// code points `typedText` keeps, and only as many as `limit` leaves room for
// (0 = no limit). Returns whether anything changed.
bool insertText(EditBuffer& buf, std::string_view typed, int limit);

// Applies one editing key (moves, deletions, Ctrl+A/C/V); false when the key
// is not one, and then nothing changed.
bool editKey(EditBuffer& buf, const KeyChord& key, int limit, Clipboard& clipboard);

class TextEditor {
 public:
  TextEditor() : clipboard_(&own_) {}

  // Starts editing `obj` (a text input) with the caret at the end; a field
  // already being edited keeps its caret.
  void begin(ViewObject& obj);
  // Ends the edit and tells the input (onEndEdit), which may rebuild its panel.
  void end();
  // Forgets the edit without telling anyone (the field left the screen).
  void drop();
  // Drops the edit when its field is no longer in `root` or no longer shown.
  void validate(const ViewObject& root);

  ViewObject* target() const { return target_; }
  bool editing(const ViewObject& obj) const { return target_ == &obj; }

  // While editing: an editing key edits; Enter and Escape end the edit. Any
  // other key is swallowed (it arrives as typed text), so it presses nothing.
  bool key(const KeyChord& key);
  void text(std::string_view utf8);
  // The caret at a byte offset of the text (snapped back to a code point boundary).
  void placeCaret(std::size_t offset);
  void selectAll();
  // An input method's text not yet committed, shown at the caret; empty ends it.
  void compose(const std::string& text);
  const std::string& composition() const { return composition_; }

  std::size_t caret() const { return buf_.caret; }
  std::size_t anchor() const { return buf_.anchor; }

  void useClipboard(Clipboard& clipboard) { clipboard_ = &clipboard; }
  Clipboard& clipboard() const { return *clipboard_; }

  // Seconds since the caret last moved or the text changed; the caret blinks from there.
  float caretClock = 0;
  bool caretLit() const;

 private:
  // Copies the field's text in (it may have changed under the edit) and back out.
  void load();
  void store();

  ViewObject* target_ = nullptr;
  EditBuffer buf_;
  std::string composition_;
  MemoryClipboard own_;
  Clipboard* clipboard_;
};

}  // namespace kv
