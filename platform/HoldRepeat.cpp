// SPDX-License-Identifier: MIT
#include "platform/HoldRepeat.h"

#include <utility>

#include "platform/Layout.h"

namespace kv {

namespace {

// A button not seen for longer than this was hidden in between (frames are at
// most 0.1 s long).
constexpr double kUnseen = 0.25;

bool tapReaches(ViewObject& obj) {
  ViewObject* root = &obj;
  while (root->parent() != nullptr) root = root->parent();
  const float w = Runtime::kScreenWidth;
  const float h = Runtime::kScreenHeight;
  const Rect r = screenRect(obj, w, h);
  return hitTest(*root, w, h, r.x + r.w / 2, r.y + r.h / 2) == &obj;
}

bool within(const ViewObject* node, const ViewObject& ancestor) {
  for (; node != nullptr; node = node->parent()) {
    if (node == &ancestor) return true;
  }
  return false;
}

}  // namespace

HoldRepeat::HoldRepeat(ViewObject& object, RepeatPace pace, std::function<bool()> enabled)
    : Behaviour(object), pace_(pace), enabled_(std::move(enabled)) {
  hearPresses();  // a latched repeat lets go when something else is pressed
  wrapPointer(object);
}

HoldRepeat::HoldRepeat(ViewObject& object, const Runtime& runtime, Choices choices)
    : Behaviour(object),
      pace_{kFirstDelay, kInterval},
      choices_(std::move(choices)),
      runtime_(&runtime) {
  hearPresses();
  wrapPointer(object);
  if (!object.button) return;
  object.button->onClick = [this, click = std::move(object.button->onClick)](ViewObject& o) {
    if (std::exchange(dropClick_, false)) return;
    if (click) click(o);
  };
}

void HoldRepeat::wrapPointer(ViewObject& object) {
  if (!object.pointer) object.pointer = PointerHandler{};
  down_ = std::move(object.pointer->onDown);
  up_ = std::move(object.pointer->onUp);
  object.pointer->onDown = [this](ViewObject& o) { press(o); };
  object.pointer->onUp = [this](ViewObject& o) { release(o); };
}

bool HoldRepeat::unseen() const {
  return runtime_ != nullptr && seenAt_ >= 0 && runtime_->time() - seenAt_ > kUnseen;
}

void HoldRepeat::press(ViewObject& o) {
  // Hidden since it latched: it let go then, and this press starts afresh.
  if (latched_ && unseen()) stop();
  if (runtime_ != nullptr) seenAt_ = runtime_->time();
  dropClick_ = false;
  swallowRelease_ = false;
  if (latched_) {
    stop();
    swallowRelease_ = dropClick_ = true;
    return;
  }
  if (down_) down_(o);
  downHeard_ = true;
  if (choices_.tapPace)
    pace_ = choices_.tapPace() ? kStepperTapPace : RepeatPace{kFirstDelay, kInterval};
  holding_ = (!enabled_ || enabled_()) && stepFollows();
  if (holding_ && latching()) latch(o);
  coverable_ = holding_ && pressReaches(o);
  held_ = 0;
  repeats_ = 0;
}

bool HoldRepeat::pressReaches(ViewObject& o) {
  if (runtime_ == nullptr) return tapReaches(o);
  const ReachFound now{runtime_->frameCount(), ViewObject::visibilityVersion(),
                       ViewObject::treeVersion(), reach_.reaches};
  if (reach_.visibility == 0 || now.frame != reach_.frame || now.visibility != reach_.visibility ||
      now.tree != reach_.tree) {
    reach_ = now;
    reach_.reaches = tapReaches(o);
  }
  return reach_.reaches;
}

void HoldRepeat::release(ViewObject& o) {
  if (latched_) return;  // it runs on until the next press
  if (std::exchange(swallowRelease_, false)) return;
  holding_ = false;
  if (std::exchange(downHeard_, false) && up_) up_(o);
}

void HoldRepeat::latch(ViewObject& o) {
  latched_ = true;
  scaleBeforeLatch_ = o.scale;
  o.scale = Vec2{o.scale.x * kLatchedScale, o.scale.y * kLatchedScale};
}

void HoldRepeat::stop() {
  holding_ = false;
  if (!std::exchange(latched_, false)) return;
  object().scale = scaleBeforeLatch_;
  // Nothing holds a latched button: it lets go here, not at a release.
  if (std::exchange(downHeard_, false) && up_) up_(object());
}

void HoldRepeat::pressBegins(const ViewObject* target) {
  // A press on the button itself is its own to answer (it lets go, and is no step).
  if (latched_ && !within(target, object())) stop();
}

void HoldRepeat::update(float dt) {
  if (latched_ && (unseen() || !latching())) stop();
  if (runtime_ != nullptr) seenAt_ = runtime_->time();
  if (!holding_) return;
  ViewObject& obj = object();
  if (!obj.button || !obj.button->enabled || !obj.button->interactable) {
    stop();
    return;
  }
  held_ += dt;
  if (held_ >= pace_.firstDelay + static_cast<float>(repeats_) * pace_.interval && coverable_ &&
      !tapReaches(obj)) {
    // Something came over the button (a popup, a break's cover): a tap would
    // not reach it now, so neither does the repeat.
    stop();
    return;
  }
  repeatsDue();
}

void HoldRepeat::repeatsDue() {
  ViewObject& obj = object();
  // Every repeat whose time has come, even several in one long frame.
  while (held_ >= pace_.firstDelay + static_cast<float>(repeats_) * pace_.interval) {
    ++repeats_;
    const bool refused = !stepFollows();
    if (obj.button->onClick) {
      auto fn = obj.button->onClick;
      fn(obj);
    }
    if (refused) {
      stop();
      return;
    }
    if (!holding_ || !obj.shown()) break;
  }
}

}  // namespace kv
