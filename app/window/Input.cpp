// SPDX-License-Identifier: MIT
#include "app/window/Input.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/Layout.h"
#include "platform/Utf8.h"

namespace kv::window {

namespace {

// Turns pointer, wheel, key and text events into changes on a tree of view objects. The pointer,
// wheel and text handlers first run validate, then look for a target with hitTest. pointerDown
// remembers its target in pressed_ so that pointerUp can match the release with it, and in both an
// open dropdown list is dealt with before the tree. Handlers may rebuild the tree, so they are
// called through a copy, and a pointer is checked again before it is used after such a call. Text
// and caret work goes to the TextEditor.
bool isContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// Compares addresses and does not read through `target`, so validate can ask about an object that
// a handler has already destroyed.
bool inTree(const ViewObject& root, const ViewObject* target) {
  if (&root == target) return true;
  for (const auto& c : root.children()) {
    if (inTree(*c, target)) return true;
  }
  return false;
}

// The node itself counts as within. A null node gives false, so a release over nothing does not
// click.
bool within(const ViewObject* node, const ViewObject* ancestor) {
  for (; node != nullptr; node = node->parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

// The innermost shown scroll area under (x, y), respecting clipping.
ViewObject* scrollAreaAt(ViewObject& obj, float x, float y, float w, float h, bool isRoot) {
  if (!obj.activeSelf()) return nullptr;
  const Rect r = screenRect(obj, w, h);
  if (!isRoot && obj.clips && !r.contains(x, y)) return nullptr;
  const auto& kids = obj.children();
  // Last child first, since later children are drawn on top. An inner area is found before the one
  // around it.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (ViewObject* found = scrollAreaAt(**it, x, y, w, h, false)) return found;
  }
  // The child count matters because wheel moves child(0) without asking.
  if (!isRoot && obj.scrolls && obj.childCount() > 0 && r.contains(x, y)) return &obj;
  return nullptr;
}

}  // namespace

// Counts the bytes that start a character: "é€" has 2 + 3 bytes and gives 2.
std::size_t codePointCount(const std::string& s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return !isContinuation(c); }));
}

DropdownList placeDropdownList(ViewObject& owner, const Rect& ownerRect, float screenW,
                               float screenH) {
  (void)screenW;
  DropdownList list;
  list.owner = &owner;
  const std::size_t n = owner.dropdown ? owner.dropdown->options.size() : 0;
  list.rowHeight = std::clamp(ownerRect.h, 44.0F, 64.0F);
  const float height = list.rowHeight * static_cast<float>(n);
  float top = ownerRect.y + ownerRect.h + 4;
  // With a screen 960 high, a dropdown at y 800, 50 high, with 4 options: below, the list would
  // run from 854 to 1054, so it goes to 800 - 4 - 200 = 596. If it fits on neither side it stays
  // below.
  if (top + height > screenH && ownerRect.y - 4 - height >= 0) top = ownerRect.y - 4 - height;
  list.area = Rect{ownerRect.x, top, ownerRect.w, height};
  return list;
}

void UiInput::reset() {
  editor_->drop();
  hovered_ = pressed_ = nullptr;
  for (ViewObject*& held : heldByKey_) held = nullptr;
  list_ = DropdownList{};
  listPressed_ = -1;
}

void UiInput::holdKey(ViewObject& root, HoldKey key, bool down) {
  if (key == HoldKey::None) return;
  // The enum value is the index, so the hold keys must stay within the three slots of heldByKey_.
  ViewObject*& held = heldByKey_[static_cast<int>(key)];
  if (down) {
    // A repeated key-down does not call onDown again.
    if (held != nullptr && inTree(root, held)) return;  // already held
    ViewObject* target = findHoldKeyTarget(root, key);
    if (target == nullptr) return;
    // As with a tap, a cover over the control (the fade of a screen change) takes the key.
    const Rect r = screenRect(*target, w_, h_);
    if (hitTest(root, w_, h_, r.x + r.w / 2, r.y + r.h / 2) != target) return;
    held = target;
    if (target->pointer->onDown) {
      // A copy is called: the handler may destroy the object that owns the function while it runs.
      auto fn = target->pointer->onDown;
      fn(*target);
    }
    return;
  }
  ViewObject* target = held;
  held = nullptr;
  // A control hidden while held still hears the release, so it lets go.
  if (target == nullptr || !inTree(root, target) || !target->pointer || !target->pointer->onUp)
    return;
  auto fn = target->pointer->onUp;
  fn(*target);
}

void UiInput::validate(ViewObject& root) {
  auto keep = [&](ViewObject*& p) {
    if (p != nullptr && (!inTree(root, p) || !p->shown())) p = nullptr;
  };
  keep(hovered_);
  // A control hidden or disabled while pressed still hears the release of its
  // press (so a held flag never outlives it); only one that left the tree is dropped.
  if (pressed_ != nullptr && !inTree(root, pressed_)) pressed_ = nullptr;
  editor_->validate(root);
  // Closes without choosing. listPressed_ goes too, so a later release cannot match an old row.
  if (list_.owner != nullptr &&
      (!inTree(root, list_.owner) || !list_.owner->shown() || !list_.owner->dropdown)) {
    list_ = DropdownList{};
    listPressed_ = -1;
  }
}

void UiInput::pointerMove(ViewObject& root, float x, float y) {
  validate(root);
  pointer_ = Vec2{x, y};
  hovered_ = hitTest(root, w_, h_, x, y);
}

void UiInput::endEdit() {
  editor_->end();
}

void UiInput::pointerDown(ViewObject& root, float x, float y) {
  validate(root);
  if (list_.owner != nullptr) {
    // -2 marks a press outside the rows; pointerUp needs a row of at least 0, so it cannot choose.
    listPressed_ = -2;
    if (list_.area.contains(x, y)) {
      // With the list at y 100 and rows of 50, a press at y 170 gives 70 / 50, row 1.
      listPressed_ = static_cast<int>((y - list_.area.y) / list_.rowHeight);
    }
    return;
  }
  ViewObject* hit = hitTest(root, w_, h_, x, y);
  if (editor_->target() != nullptr && hit != editor_->target()) {
    endEdit();
    validate(root);
    // Ending the edit can run a handler that rebuilds the tree, so the first hit may be gone.
    hit = hitTest(root, w_, h_, x, y);
  }
  if (hit != nullptr && hit->input) {
    // Read before begin, which starts the edit. Without caretAt, a second press in the same input
    // leaves the caret alone.
    const bool started = !editor_->editing(*hit);
    editor_->begin(*hit);
    if (caretAt) {
      editor_->placeCaret(caretAt(*hit, x));
    } else if (started) {
      editor_->placeCaret(hit->input->text.size());
    }
  }
  pressed_ = hit;
  if (onPress) onPress(hit);
  if (hit != nullptr && hit->pointer && hit->pointer->onDown) {
    auto fn = hit->pointer->onDown;
    fn(*hit);
  }
}

void UiInput::pointerUp(ViewObject& root, float x, float y) {
  validate(root);
  if (list_.owner != nullptr) {
    const int row =
        list_.area.contains(x, y) ? static_cast<int>((y - list_.area.y) / list_.rowHeight) : -2;
    ViewObject* owner = list_.owner;
    // Press and release must fall on the same row: down on 1 and up on 2 just closes the list.
    const bool chose = row >= 0 && row == listPressed_;
    list_ = DropdownList{};
    listPressed_ = -1;
    if (chose && owner->dropdown &&
        static_cast<std::size_t>(row) < owner->dropdown->options.size() &&
        owner->dropdown->value != row) {
      owner->dropdown->value = row;
      if (owner->dropdown->onValueChanged) {
        auto fn = owner->dropdown->onValueChanged;
        fn(*owner, row);
      }
    }
    return;
  }
  ViewObject* target = pressed_;
  pressed_ = nullptr;
  if (target == nullptr) return;
  if (target->pointer && target->pointer->onUp) {
    auto fn = target->pointer->onUp;
    fn(*target);
    validate(root);
    // onUp may have removed the target, so it must be looked for before it is read again.
    if (!inTree(root, target)) return;
  }
  if (!target->shown()) return;  // released, but a hidden control does not click
  ViewObject* over = hitTest(root, w_, h_, x, y);
  if (!within(over, target)) return;
  if (target->button) {
    if (!target->button->enabled || !target->button->interactable) return;
    if (target->button->onClick) {
      auto fn = target->button->onClick;
      fn(*target);
    }
  } else if (target->dropdown && !target->dropdown->options.empty()) {
    list_ = placeDropdownList(*target, screenRect(*target, w_, h_), w_, h_);
  }
}

void UiInput::wheel(ViewObject& root, float x, float y, float notches) {
  validate(root);
  ViewObject* area = scrollAreaAt(root, x, y, w_, h_, true);
  if (area == nullptr) return;
  ViewObject& content = area->child(0);
  const float range = scrollRange(*area, w_, h_);
  // Turning away lowers y: from 100 one notch gives 40, the next stops at 0.
  content.localPosition.y = std::clamp(content.localPosition.y - notches * kWheelStep, 0.0F, range);
}

void UiInput::text(ViewObject& root, const std::string& utf8) {
  validate(root);
  // Controls and malformed UTF-8 from the keyboard or an input method are dropped there.
  editor_->text(utf8);
}

void UiInput::backspace(ViewObject& root) {
  validate(root);
  editor_->key(KeyChord{Key::Backspace});
}

void UiInput::enter(ViewObject& root) {
  validate(root);
  endEdit();
}

void UiInput::focusLost(ViewObject& root) {
  validate(root);
  endEdit();
  validate(root);
  // The button goes up with the window's focus: the press it held ends, without a click.
  if (ViewObject* target = std::exchange(pressed_, nullptr);
      target != nullptr && target->pointer && target->pointer->onUp) {
    auto fn = target->pointer->onUp;
    fn(*target);
  }
  hovered_ = nullptr;
}

void UiInput::addDrawState(DrawHash& hash) const {
  hash.add(static_cast<const void*>(hovered_));
  hash.add(static_cast<const void*>(pressed_));
  hash.add(static_cast<const void*>(editor_->target()));
  hash.add(caretLit());
  if (editor_->target() != nullptr) {
    hash.add(static_cast<std::uint64_t>(editor_->caret()));
    hash.add(static_cast<std::uint64_t>(editor_->anchor()));
    hash.add(editor_->composition());
  }
  hash.add(static_cast<const void*>(ring));
  hash.add(static_cast<const void*>(list_.owner));
  if (list_.owner == nullptr) return;
  hash.add(Vec2{list_.area.x, list_.area.y});
  hash.add(Vec2{list_.area.w, list_.area.h});
  hash.add(list_.rowHeight);
  // The row under the pointer is lit.
  const bool inside = list_.area.contains(pointer_.x, pointer_.y);
  // The row is hashed, not the position, so moving within a row leaves the hash as it was.
  const float row =
      list_.rowHeight > 0 ? std::floor((pointer_.y - list_.area.y) / list_.rowHeight) : 0;
  hash.add(inside ? row : -1.0F);
}

}  // namespace kv::window
