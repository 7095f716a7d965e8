// SPDX-License-Identifier: MIT
// Connects a host's key handler to whatever scene the runtime shows: the pause
// key goes to the scene's components (a pause menu answers it), and so do the
// device each key or button came from and the start of each press. The runtime is asked for at each
// key, so a relaunch that makes a new one is followed.
#pragma once

#include <functional>

#include "platform/KeyInput.h"
#include "platform/Runtime.h"

namespace kv {

void connectKeysToScene(KeyInput& keys, std::function<Runtime&()> runtime);

}  // namespace kv
