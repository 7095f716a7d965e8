// LockedLook: a card the channel cannot take yet (it needs more followers)
// looks locked: a veil over it with a badge saying what it takes. The card still
// takes its press, so the game can say why it is refused.
#pragma once

#include "platform/Scene.h"

namespace kv {

class Controller;

class LockedLook final : public Behaviour {
 public:
  LockedLook(ViewObject& veil, Controller& controller, float followersNeeded)
      : Behaviour(veil), controller_(controller), needed_(followersNeeded) {}
  void update(float dt) override;

 private:
  Controller& controller_;
  float needed_;
};

}  // namespace kv
