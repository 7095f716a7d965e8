// SPDX-License-Identifier: MIT
#include "onboarding/KeysAndControls.h"

namespace kv {

// Open and Close run the two routes registered here, so both do nothing until this has been
// called.
void KeysAndControls::addRoutes(Navigator& nav) {
  nav_ = &nav;
  nav.add({"KeysAndControls", {&refs.KeysPanel}, {}, [this] { refs.hint.show(texts_, device_); }});
  nav.add({"ExitKeysAndControls", {}, {&refs.KeysPanel}, nullptr});
}

void KeysAndControls::inputDeviceUsed(InputDevice device) {
  // Kept even while the panel is hidden, so the next opening shows the right hint.
  device_ = device;
  if (refs.KeysPanel != nullptr && refs.KeysPanel->activeSelf()) refs.hint.show(texts_, device_);
}

void KeysAndControls::Open() {
  if (nav_ != nullptr) nav_->run("KeysAndControls");
}

void KeysAndControls::Close() {
  if (nav_ != nullptr) nav_->run("ExitKeysAndControls");
}

}  // namespace kv
