// SPDX-License-Identifier: MIT
// What the platform services make happen in other features, wired at set-up.
#include "controller/Controller.h"

namespace kv {

void Controller::wireServices() {
  // A skipped recording has no use for the skip button any more.
  rewards_.hooks.recordingSkipped = [this] {
    if (ViewObject* skip = production_.recording.skipButton) skip->setActive(false);
  };
}

}  // namespace kv
