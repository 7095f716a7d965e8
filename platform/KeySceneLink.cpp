// SPDX-License-Identifier: MIT
#include "platform/KeySceneLink.h"

namespace kv {

void connectKeysToScene(KeyInput& keys, std::function<Runtime&()> runtime) {
  keys.onPause = [runtime] {
    Scene* scene = runtime().scene();
    return scene != nullptr && scene->pauseRequested();
  };
  keys.onDevice = [runtime](InputDevice device) {
    if (Scene* scene = runtime().scene()) scene->inputDeviceUsed(device);
  };
  // This is the last of the three lambdas, so it may take the callable by move; the two above had
  // to copy it and keep their own.
  keys.onPress = [runtime = std::move(runtime)](ViewObject* target) {
    if (Scene* scene = runtime().scene()) scene->pressBegins(target);
  };
}

}  // namespace kv
