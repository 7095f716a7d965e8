// SPDX-License-Identifier: MIT
// HoldLatch: "toggle instead of hold" for a control that acts while held (the
// stream's press areas, a stepper's repeat). While `toggles` says so, a press
// latches the control (its press handler runs) and its release is ignored; the
// next press lets go (its release handler runs). Otherwise the control is held
// and let go as always. The mouse, the keys, a controller and the script driver
// all reach it through the same press and release, so each of them latches.
//
// Latches that share a group hold one at a time: latching one lets the other go
// (the stream's two areas push one way or the other). A control hidden while
// latched lets go, so it starts unlatched when it shows again.
#pragma once

#include <functional>
#include <memory>

#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace kv {

class HoldLatch;

struct LatchGroup {
  HoldLatch* latched = nullptr;
};

class HoldLatch final : public Behaviour {
 public:
  // Wraps the object's pointer handlers, which must be set already.
  HoldLatch(ViewObject& object, const Runtime& runtime, std::function<bool()> toggles,
            std::shared_ptr<LatchGroup> group = nullptr);
  ~HoldLatch() override;
  HoldLatch(const HoldLatch&) = delete;
  HoldLatch& operator=(const HoldLatch&) = delete;
  HoldLatch(HoldLatch&&) = delete;
  HoldLatch& operator=(HoldLatch&&) = delete;

  void update(float dt) override;
  bool latched() const { return latched_; }
  // Lets go of a latched control (its release handler runs).
  void letGo();

 private:
  void press();
  void release();

  const Runtime& runtime_;
  std::function<bool()> toggles_;
  std::shared_ptr<LatchGroup> group_;
  std::function<void(ViewObject&)> down_;
  std::function<void(ViewObject&)> up_;
  bool latched_ = false;
  bool swallowRelease_ = false;
  double seenAt_ = -1;  // game time of the last frame the control was shown
};

}  // namespace kv
