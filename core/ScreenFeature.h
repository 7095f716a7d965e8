// SPDX-License-Identifier: MIT
// A screen of its own: the feature object that owns a screen's state, its
// references and its routes. Each one has a row in the list of screens
// (scenes/Screens.cpp), which makes it, hands it to the controller and builds
// its panel; the controller then adds its routes to the navigator, runs its
// start step with the others and passes it the pause key and the device used
// last. So a new screen touches no shared file but that list.
#pragma once

#include "core/Navigator.h"
#include "platform/Scene.h"

namespace kv {

class ScreenFeature {
 public:
  ScreenFeature() = default;
  virtual ~ScreenFeature() = default;
  ScreenFeature(const ScreenFeature&) = delete;
  ScreenFeature& operator=(const ScreenFeature&) = delete;
  ScreenFeature(ScreenFeature&&) = delete;
  ScreenFeature& operator=(ScreenFeature&&) = delete;

  // The rows that open and close the screen (names unique across the navigator).
  virtual void addRoutes(Navigator& nav) = 0;
  // At the controller's start, once the stored state is read and the sounds are set.
  virtual void start() {}
  // The pause key: true when this screen answered it.
  virtual bool pauseRequested() { return false; }
  virtual void inputDeviceUsed(InputDevice /*device*/) {}
};

}  // namespace kv
