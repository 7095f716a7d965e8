// SPDX-License-Identifier: MIT
// Builders shared by the screens of the main scene.
#pragma once

#include <string>

#include "scenes/MainScene.h"

namespace kv {

// How fast every fill bar (the `Bars` component) follows its value: a change
// shows within a fraction of a second, smoothly rather than in one jump.
inline constexpr float kBarSpeed = 6;

// A full-screen screen panel (hidden) with a title bar and, unless `exitTarget`
// is empty, a back button named `exitTarget` + "Btn" that calls the navigator.
ViewObject& screen(MainSceneBuild& b, const std::string& name, const std::string& titleKey,
                   const std::string& title, const std::string& exitTarget,
                   const std::string& exitKey);

// A button named `target` + "Btn" whose click calls the navigator with `target`.
ViewObject& navButton(MainSceneBuild& b, ViewObject& parent, const std::string& target,
                      const std::string& key, const std::string& caption, float x, float y, float w,
                      float h, Color color);

}  // namespace kv
