// SPDX-License-Identifier: MIT
// What every feature of the game is handed at set-up: the runtime (clock, timed
// tasks, log, device), the store, the random source, the content tables and the
// shared feedback. Features keep these references instead of reaching back
// through the controller, so each one can be built and tested on its own.
#pragma once

#include "core/Effects.h"
#include "core/GameContent.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/Runtime.h"

namespace kv {

struct FeatureContext {
  Runtime& runtime;
  PrefStore& store;
  Random& random;
  Log& log;
  const GameContent& content;
  Effects& effects;
};

}  // namespace kv
