// SPDX-License-Identifier: MIT
#include "platform/HoldRepeat.h"

namespace kv {

HoldRepeat::HoldRepeat(ViewObject& object) : Behaviour(object) {
  object.pointer = PointerHandler{};
  object.pointer->onDown = [this](ViewObject&) {
    holding_ = true;
    held_ = 0;
    repeats_ = 0;
  };
  object.pointer->onUp = [this](ViewObject&) { holding_ = false; };
}

void HoldRepeat::update(float dt) {
  if (!holding_) return;
  ViewObject& obj = object();
  if (!obj.button || !obj.button->enabled || !obj.button->interactable) {
    holding_ = false;
    return;
  }
  held_ += dt;
  // Every repeat whose time has come, even several in one long frame.
  while (held_ >= kFirstDelay + static_cast<float>(repeats_) * kInterval) {
    ++repeats_;
    if (obj.button->onClick) {
      auto fn = obj.button->onClick;
      fn(obj);
    }
    if (!holding_ || !obj.shown()) break;
  }
}

}  // namespace kv
