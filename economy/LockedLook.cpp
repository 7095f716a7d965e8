// SPDX-License-Identifier: MIT
#include "economy/LockedLook.h"

#include "core/FeatureContext.h"
#include "core/StoreKeys.h"

namespace kv {

void LockedLook::update(float /*dt*/) {
  // The veil is a child of its card: the card being shown is what runs this.
  ViewObject& veil = object();
  ViewObject* card = veil.parent();
  if (card == nullptr || !card->shown()) return;
  const bool locked = context_.store.getFloat(keys::Followers) < needed_;
  for (const auto& part : veil.children()) part->setActive(locked);
  if (veil.image) veil.image->enabled = locked;
}

}  // namespace kv
