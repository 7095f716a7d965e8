// SPDX-License-Identifier: MIT
#include "platform/HoldLatch.h"

#include <utility>

namespace kv {

namespace {

// A control not seen for longer than this was hidden in between (frames are at
// most 0.1 s long).
constexpr double kUnseen = 0.25;

}  // namespace

HoldLatch::HoldLatch(ViewObject& object, const Runtime& runtime, std::function<bool()> toggles,
                     std::shared_ptr<LatchGroup> group)
    : Behaviour(object), runtime_(runtime), toggles_(std::move(toggles)), group_(std::move(group)) {
  if (!object.pointer) object.pointer = PointerHandler{};
  down_ = std::move(object.pointer->onDown);
  up_ = std::move(object.pointer->onUp);
  object.pointer->onDown = [this](ViewObject&) { press(); };
  object.pointer->onUp = [this](ViewObject&) { release(); };
}

HoldLatch::~HoldLatch() {
  if (group_ && group_->latched == this) group_->latched = nullptr;
}

void HoldLatch::update(float /*dt*/) {
  if (latched_ && runtime_.time() - seenAt_ > kUnseen) letGo();
  seenAt_ = runtime_.time();
  // The choice turned off while latched: the control is no longer held by anyone.
  if (latched_ && !(toggles_ && toggles_())) letGo();
}

void HoldLatch::letGo() {
  if (!latched_) return;
  latched_ = false;
  if (group_ && group_->latched == this) group_->latched = nullptr;
  if (up_) up_(object());
}

void HoldLatch::press() {
  // Hidden since it was latched: it lets go first, and this press starts afresh.
  if (latched_ && runtime_.time() - seenAt_ > kUnseen) letGo();
  seenAt_ = runtime_.time();  // a press reaches only a control on the screen
  swallowRelease_ = false;
  if (!(toggles_ && toggles_())) {
    if (down_) down_(object());
    return;
  }
  if (latched_) {
    letGo();
    swallowRelease_ = true;  // the press that lets go ends with it; its release is nothing
    return;
  }
  if (group_) {
    if (group_->latched != nullptr && group_->latched != this) group_->latched->letGo();
    group_->latched = this;
  }
  latched_ = true;
  if (down_) down_(object());
}

void HoldLatch::release() {
  if (latched_) return;  // it stays down until the next press
  if (std::exchange(swallowRelease_, false)) return;
  if (up_) up_(object());
}

}  // namespace kv
