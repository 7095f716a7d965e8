// SPDX-License-Identifier: MIT
// LockedLook: a card the channel cannot take yet (it needs more followers)
// looks locked: a veil over it with a badge saying what it takes. The card still
// takes its press, so the game can say why it is refused.
#pragma once

#include "platform/Scene.h"

namespace kv {

struct FeatureContext;

class LockedLook final : public Behaviour {
 public:
  LockedLook(ViewObject& veil, const FeatureContext& context, float followersNeeded)
      : Behaviour(veil), context_(context), needed_(followersNeeded) {}
  void update(float dt) override;

 private:
  const FeatureContext& context_;
  float needed_;
};

}  // namespace kv
