// SPDX-License-Identifier: MIT
#include "platform/HoldRepeat.h"

#include <utility>

#include "platform/Layout.h"
#include "platform/Runtime.h"

namespace kv {

namespace {

bool tapReaches(ViewObject& obj) {
  ViewObject* root = &obj;
  while (root->parent() != nullptr) root = root->parent();
  const float w = Runtime::kScreenWidth;
  const float h = Runtime::kScreenHeight;
  const Rect r = screenRect(obj, w, h);
  return hitTest(*root, w, h, r.x + r.w / 2, r.y + r.h / 2) == &obj;
}

}  // namespace

HoldRepeat::HoldRepeat(ViewObject& object, RepeatPace pace, std::function<bool()> enabled)
    : Behaviour(object), pace_(pace), enabled_(std::move(enabled)) {
  if (!object.pointer) object.pointer = PointerHandler{};
  auto down = std::move(object.pointer->onDown);
  auto up = std::move(object.pointer->onUp);
  object.pointer->onDown = [this, down](ViewObject& o) {
    if (down) down(o);
    holding_ = !enabled_ || enabled_();
    coverable_ = holding_ && tapReaches(o);
    held_ = 0;
    repeats_ = 0;
  };
  object.pointer->onUp = [this, up](ViewObject& o) {
    holding_ = false;
    if (up) up(o);
  };
}

void HoldRepeat::update(float dt) {
  if (!holding_) return;
  ViewObject& obj = object();
  if (!obj.button || !obj.button->enabled || !obj.button->interactable) {
    holding_ = false;
    return;
  }
  held_ += dt;
  if (held_ >= pace_.firstDelay + static_cast<float>(repeats_) * pace_.interval && coverable_ &&
      !tapReaches(obj)) {
    // Something came over the button (a popup, a break's cover): a tap would
    // not reach it now, so neither does the repeat.
    holding_ = false;
    return;
  }
  // Every repeat whose time has come, even several in one long frame.
  while (held_ >= pace_.firstDelay + static_cast<float>(repeats_) * pace_.interval) {
    ++repeats_;
    if (obj.button->onClick) {
      auto fn = obj.button->onClick;
      fn(obj);
    }
    if (!holding_ || !obj.shown()) break;
  }
}

}  // namespace kv
