// SPDX-License-Identifier: MIT
// The pause menu and the keys screen over the consent screen, the first screen
// of a new game, where nothing goes back either: its own navigator for their
// routes, and no settings to open yet.
#pragma once

#include "core/Effects.h"
#include "core/FeatureContext.h"
#include "core/Navigator.h"
#include "onboarding/KeysAndControls.h"
#include "onboarding/PauseMenu.h"
#include "platform/Scene.h"

namespace kv {

class OpeningPause final : public Behaviour {
 public:
  OpeningPause(ViewObject& object, Runtime& runtime, const GameContent& content,
               LanguagesManager& texts, PauseHooks hooks)
      : Behaviour(object),
        effects_(runtime),
        navigator_(runtime, effects_),
        context_{runtime, runtime.store(), runtime.random(), runtime.log(), content, effects_},
        pause_(context_, texts, std::move(hooks)),
        keys_(texts) {
    pause_.addRoutes(navigator_);
    keys_.addRoutes(navigator_);
  }

  bool pauseRequested() override { return pause_.pauseRequested(); }
  void inputDeviceUsed(InputDevice device) override {
    pause_.inputDeviceUsed(device);
    keys_.inputDeviceUsed(device);
  }
  void update(float /*dt*/) override { noFrameStep(); }
  void fixedUpdate() override { noTickStep(); }

  PauseMenu& pause() { return pause_; }
  KeysAndControls& keys() { return keys_; }

 private:
  Effects effects_;
  Navigator navigator_;
  FeatureContext context_;
  PauseMenu pause_;
  KeysAndControls keys_;
};

}  // namespace kv
