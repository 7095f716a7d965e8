// SPDX-License-Identifier: MIT
#include "platform/KeyInput.h"

#include <algorithm>
#include <utility>

#include "platform/Layout.h"

namespace kv {

namespace {

struct KeyName {
  const char* name;
  Key key;
};

constexpr KeyName kKeyNames[] = {
    {"Escape", Key::Escape},
    {"Tab", Key::Tab},
    {"Enter", Key::Enter},
    {"Space", Key::Space},
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Home", Key::Home},
    {"End", Key::End},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"F11", Key::F11},
    {"A", Key::A},
    {"C", Key::C},
    {"V", Key::V},
};

struct PadName {
  const char* name;
  PadButton button;
};

constexpr PadName kPadNames[] = {
    {"A", PadButton::A},
    {"B", PadButton::B},
    {"X", PadButton::X},
    {"Y", PadButton::Y},
    {"Back", PadButton::Back},
    {"Start", PadButton::Start},
    {"LeftShoulder", PadButton::LeftShoulder},
    {"RightShoulder", PadButton::RightShoulder},
    {"DpadUp", PadButton::Up},
    {"DpadDown", PadButton::Down},
    {"DpadLeft", PadButton::Left},
    {"DpadRight", PadButton::Right},
};

bool inTree(const ViewObject& root, const ViewObject* target) {
  if (&root == target) return true;
  for (const auto& c : root.children()) {
    if (inTree(*c, target)) return true;
  }
  return false;
}

// A control the focus may land on: something a tap would operate.
bool takesFocus(const ViewObject& obj) {
  if (obj.button) return obj.button->enabled && obj.button->interactable;
  if (obj.dropdown) return !obj.dropdown->options.empty();
  if (obj.input) return true;
  return obj.pointer.has_value() && obj.pointer->onDown != nullptr;
}

void collect(ViewObject& obj, std::vector<ViewObject*>& out) {
  if (!obj.activeSelf()) return;
  if (takesFocus(obj)) out.push_back(&obj);
  for (const auto& c : obj.children()) collect(*c, out);
}

// Whether a tap at the centre of `obj` would reach it once its scroll views
// show it; the scroll positions are left as they were.
bool tapReaches(ViewObject& root, ViewObject& obj, float w, float h) {
  const auto areas = scrollAreasAround(obj);
  std::vector<float> kept;
  kept.reserve(areas.size());
  for (ViewObject* area : areas) kept.push_back(area->child(0).localPosition.y);
  if (!areas.empty()) scrollIntoView(obj, w, h);
  const Rect r = screenRect(obj, w, h);
  const bool reaches = hitTest(root, w, h, r.x + r.w / 2, r.y + r.h / 2) == &obj;
  for (std::size_t i = 0; i < areas.size(); ++i) areas[i]->child(0).localPosition.y = kept[i];
  return reaches;
}

void pressOnce(ViewObject& obj) {
  if (obj.pointer && obj.pointer->onDown) {
    auto fn = obj.pointer->onDown;
    fn(obj);
  }
  if (obj.pointer && obj.pointer->onUp) {
    auto fn = obj.pointer->onUp;
    fn(obj);
  }
  if (obj.button && obj.button->enabled && obj.button->interactable && obj.button->onClick) {
    auto fn = obj.button->onClick;  // the click may rebuild the panel that holds it
    fn(obj);
  }
}

}  // namespace

std::optional<KeyChord> parseKeyChord(const std::string& name) {
  KeyChord chord;
  std::string rest = name;
  for (;;) {
    const auto plus = rest.find('+');
    if (plus == std::string::npos || plus == 0) break;
    const std::string mod = rest.substr(0, plus);
    if (mod == "Shift") {
      chord.shift = true;
    } else if (mod == "Ctrl") {
      chord.ctrl = true;
    } else if (mod == "Alt") {
      chord.alt = true;
    } else {
      return std::nullopt;
    }
    rest = rest.substr(plus + 1);
  }
  for (const auto& k : kKeyNames) {
    if (rest == k.name) {
      chord.key = k.key;
      return chord;
    }
  }
  return std::nullopt;
}

std::optional<PadButton> parsePadButton(const std::string& name) {
  for (const auto& p : kPadNames) {
    if (name == p.name) return p.button;
  }
  return std::nullopt;
}

bool scrollIntoView(ViewObject& target, float w, float h) {
  scrollTowards(target, w, h);
  return areaHiding(target, w, h) == nullptr;
}

std::vector<ViewObject*> focusOrder(ViewObject& root, float w, float h) {
  std::vector<ViewObject*> all;
  for (const auto& c : root.children()) collect(*c, all);
  struct Placed {
    Rect at;  // where it is read: in its scroll view's content, unscrolled
    ViewObject* obj;
    ViewObject* area;  // its outermost scroll view, if any
    Rect areaAt;       // where that scroll view lies
  };
  std::vector<Placed> placed;
  for (ViewObject* obj : all) {
    if (!tapReaches(root, *obj, w, h)) continue;
    const auto areas = scrollAreasAround(*obj);
    std::vector<float> kept;
    for (ViewObject* area : areas) kept.push_back(area->child(0).localPosition.y);
    // Entries of a scroll view are read where they lie in its content.
    for (ViewObject* area : areas) area->child(0).localPosition.y = 0;
    Placed p{screenRect(*obj, w, h), obj, areas.empty() ? nullptr : areas.back(), {}};
    if (p.area != nullptr) p.areaAt = screenRect(*p.area, w, h);
    placed.push_back(p);
    for (std::size_t i = 0; i < areas.size(); ++i) areas[i]->child(0).localPosition.y = kept[i];
  }
  // Reading order: rows from the top (controls whose tops lie within half a row
  // of each other share a row), then left to right. A scroll view's entries are
  // read together, where the view lies: an entry scrolled below the view's
  // bottom still comes before a button under the view.
  auto before = [](const Rect& a, const Rect& b) {
    const float rowSlack = std::min(a.h, b.h) / 2;
    if (a.y + rowSlack < b.y) return true;
    if (b.y + rowSlack < a.y) return false;
    return a.x < b.x;
  };
  std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
    if (a.area != nullptr && a.area == b.area) return before(a.at, b.at);
    return before(a.area != nullptr ? a.areaAt : a.at, b.area != nullptr ? b.areaAt : b.at);
  });
  std::vector<ViewObject*> order;
  order.reserve(placed.size());
  for (const auto& p : placed) order.push_back(p.obj);
  return order;
}

void KeyInput::reset() {
  editor_.drop();
  focused_ = spaceHeld_ = listOwner_ = nullptr;
  for (ViewObject*& held : heldByKey_) held = nullptr;
  listRow_ = 0;
}

bool KeyInput::reachable(ViewObject& root, ViewObject& obj) const {
  return inTree(root, &obj) && obj.shown() && takesFocus(obj) && tapReaches(root, obj, w_, h_);
}

ViewObject* KeyInput::focused(ViewObject& root) {
  if (focused_ != nullptr && !reachable(root, *focused_)) focused_ = nullptr;
  return focused_;
}

bool KeyInput::move(ViewObject& root, int step) {
  const auto order = focusOrder(root, w_, h_);
  if (order.empty()) return false;
  ViewObject* current = focused(root);
  auto it = std::find(order.begin(), order.end(), current);
  std::size_t next = 0;
  if (it == order.end()) {
    // The first key on a screen lands on its first (or, going back, last) control.
    next = step > 0 ? 0 : order.size() - 1;
  } else {
    const auto i = static_cast<std::ptrdiff_t>(it - order.begin());
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    next = static_cast<std::size_t>(((i + step) % n + n) % n);
  }
  focused_ = order[next];
  scrollIntoView(*focused_, w_, h_);
  // A text field is typed into as soon as the focus is on it.
  if (focused_->input) editor_.begin(*focused_);
  return true;
}

void KeyInput::pressBegins(ViewObject& target) const {
  if (onPress) onPress(&target);
}

bool KeyInput::pressDown(ViewObject& root, bool release) {
  ViewObject* target = focused(root);
  if (target == nullptr) return false;
  scrollIntoView(*target, w_, h_);
  pressBegins(*target);
  if (target->input) {
    editor_.begin(*target);
    return true;
  }
  if (target->dropdown) {
    listOwner_ = target;
    listRow_ = target->dropdown->value;
    return true;
  }
  if (release) {
    pressOnce(*target);
    return true;
  }
  spaceHeld_ = target;
  if (target->pointer && target->pointer->onDown) {
    auto fn = target->pointer->onDown;
    fn(*target);
  }
  return true;
}

bool KeyInput::pressUp(ViewObject& root) {
  ViewObject* target = spaceHeld_;
  spaceHeld_ = nullptr;
  if (target == nullptr || !inTree(root, target)) return false;
  // A control hidden while held still hears the release, so it lets go.
  if (target->pointer && target->pointer->onUp) {
    auto fn = target->pointer->onUp;
    fn(*target);
  }
  if (!inTree(root, target) || !target->shown()) return true;
  if (target->button && target->button->enabled && target->button->interactable &&
      target->button->onClick) {
    auto fn = target->button->onClick;
    fn(*target);
  }
  return true;
}

bool KeyInput::listKey(const KeyChord& key) {
  ViewObject* owner = listOwner_;
  const int count = static_cast<int>(owner->dropdown->options.size());
  switch (key.key) {
    case Key::Up:
    case Key::Left:
      listRow_ = std::max(0, listRow_ - 1);
      return true;
    case Key::Down:
    case Key::Right:
      listRow_ = std::min(count - 1, listRow_ + 1);
      return true;
    case Key::Escape:
    case Key::Tab:
      listOwner_ = nullptr;
      return true;
    case Key::Enter:
    case Key::Space: {
      listOwner_ = nullptr;
      if (listRow_ != owner->dropdown->value && listRow_ >= 0 && listRow_ < count) {
        owner->dropdown->value = listRow_;
        if (owner->dropdown->onValueChanged) {
          auto fn = owner->dropdown->onValueChanged;
          fn(*owner, listRow_);
        }
      }
      return true;
    }
    default:
      return false;
  }
}

bool KeyInput::holdKey(ViewObject& root, HoldKey key, bool down) {
  ViewObject*& held = heldByKey_[static_cast<int>(key)];
  if (down) {
    if (held != nullptr && inTree(root, held)) return true;  // already held
    ViewObject* target = findHoldKeyTarget(root, key);
    if (target == nullptr) return false;
    // As with a tap, a cover over the control (the fade of a screen change) takes the key.
    const Rect r = screenRect(*target, w_, h_);
    if (hitTest(root, w_, h_, r.x + r.w / 2, r.y + r.h / 2) != target) return false;
    held = target;
    pressBegins(*target);
    if (target->pointer->onDown) {
      auto fn = target->pointer->onDown;
      fn(*target);
    }
    return true;
  }
  ViewObject* target = held;
  held = nullptr;
  if (target == nullptr || !inTree(root, target) || !target->pointer) return false;
  if (target->pointer->onUp) {
    auto fn = target->pointer->onUp;
    fn(*target);
  }
  return true;
}

bool KeyInput::editKey(ViewObject& root, const KeyChord& key) {
  ViewObject* edited = editor_.target();
  if (key.key != Key::Tab && key.key != Key::Up && key.key != Key::Down) return editor_.key(key);
  // Leaving the field ends its edit; the focus moves on from it.
  focused_ = edited;
  editor_.end();
  return act(root, key);
}

bool KeyInput::keyDown(ViewObject& root, const KeyChord& key) {
  if (onDevice) onDevice(InputDevice::Keyboard);
  return act(root, key);
}

bool KeyInput::act(ViewObject& root, const KeyChord& key) {
  if (key.key == Key::F11 || (key.key == Key::Enter && key.alt))
    return onFullscreen && onFullscreen();
  editor_.validate(root);
  if (editor_.target() != nullptr) return editKey(root, key);
  if (listOwner_ != nullptr) {
    if (!inTree(root, listOwner_) || !listOwner_->shown() || !listOwner_->dropdown) {
      listOwner_ = nullptr;
    } else {
      return listKey(key);
    }
  }
  switch (key.key) {
    case Key::Tab:
      return move(root, key.shift ? -1 : 1);
    case Key::Down:
      return move(root, 1);
    case Key::Up:
      return move(root, -1);
    case Key::Left:
      return holdKey(root, HoldKey::Left, true) || move(root, -1);
    case Key::Right:
      return holdKey(root, HoldKey::Right, true) || move(root, 1);
    case Key::Enter:
      return !key.alt && pressDown(root, true);
    case Key::Space:
      return pressDown(root, false);
    case Key::Escape:
      return back(root);
    default:
      return false;
  }
}

namespace {

bool anyShownBack(const ViewObject& obj) {
  if (!obj.activeSelf()) return false;
  if (obj.button && obj.button->back) return true;
  return std::any_of(obj.children().begin(), obj.children().end(),
                     [](const auto& c) { return anyShownBack(*c); });
}

}  // namespace

bool KeyInput::back(ViewObject& root) {
  // Only what a tap reaches counts, so a modal's own way back wins over the screen's.
  for (ViewObject* obj : focusOrder(root, w_, h_)) {
    if (obj->button && obj->button->back) {
      scrollIntoView(*obj, w_, h_);
      pressBegins(*obj);
      pressOnce(*obj);
      return true;
    }
  }
  if (anyShownBack(root)) return false;
  return onPause && onPause();
}

bool KeyInput::keyUp(ViewObject& root, const KeyChord& key) {
  switch (key.key) {
    case Key::Space:
      return pressUp(root);
    case Key::Left:
      return holdKey(root, HoldKey::Left, false);
    case Key::Right:
      return holdKey(root, HoldKey::Right, false);
    default:
      return false;
  }
}

namespace {

std::optional<KeyChord> keyOfPad(PadButton button) {
  switch (button) {
    case PadButton::A:
      return KeyChord{Key::Enter};
    case PadButton::B:
    case PadButton::Back:
      return KeyChord{Key::Escape};
    case PadButton::Up:
      return KeyChord{Key::Up};
    case PadButton::Down:
      return KeyChord{Key::Down};
    case PadButton::Left:
      return KeyChord{Key::Left};
    case PadButton::Right:
      return KeyChord{Key::Right};
    default:
      return std::nullopt;
  }
}

}  // namespace

bool KeyInput::padDown(ViewObject& root, PadButton button) {
  if (onDevice) onDevice(InputDevice::Pad);
  if (button == PadButton::Start) return onPause && onPause();
  if (editor_.target() != nullptr) {
    // A controller cannot type: in a field, its d-pad moves the caret and A or B end the edit.
    const auto key = keyOfPad(button);
    return key && act(root, *key);
  }
  if (button == PadButton::LeftShoulder) return holdKey(root, HoldKey::Left, true);
  if (button == PadButton::RightShoulder) return holdKey(root, HoldKey::Right, true);
  // The d-pad's sides only move the focus: holding the stream's areas is the shoulders' job.
  if (button == PadButton::Left && listOwner_ == nullptr) return move(root, -1);
  if (button == PadButton::Right && listOwner_ == nullptr) return move(root, 1);
  // A is held as Space is: the control is pressed while A is down (a stepper's
  // or the side job's repeat) and clicks on its release.
  if (button == PadButton::A) return act(root, KeyChord{Key::Space});
  const auto key = keyOfPad(button);
  return key && act(root, *key);
}

bool KeyInput::padUp(ViewObject& root, PadButton button) {
  if (button == PadButton::LeftShoulder) return holdKey(root, HoldKey::Left, false);
  if (button == PadButton::RightShoulder) return holdKey(root, HoldKey::Right, false);
  if (button == PadButton::A) return pressUp(root);
  return false;
}

}  // namespace kv
