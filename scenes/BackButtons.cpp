// SPDX-License-Identifier: MIT
// Escape and a controller's B go back one screen by pressing the screen's own
// back control, so they take the same route and are refused as the control is.
// The back controls are those calling a route that leaves a screen (the routes'
// names say "Exit") and the settings panel's close button.
#include <string>
#include <string_view>

#include "controller/Controller.h"
#include "scenes/MainScene.h"

namespace kv {

namespace {

bool leavesScreen(const Navigator& nav, const std::string& buttonName) {
  constexpr std::string_view kSuffix = "Btn";
  if (buttonName == "ExitBTN") return true;
  // The desktop's exit leads to the room, where Escape pauses instead.
  if (buttonName == "ExitMonitorPanelBtn") return false;
  if (buttonName.size() <= kSuffix.size() || !buttonName.ends_with(kSuffix)) return false;
  const std::string route = buttonName.substr(0, buttonName.size() - kSuffix.size());
  return route.find("Exit") != std::string::npos && nav.find(route) != nullptr;
}

void mark(ViewObject& obj, const Navigator& nav) {
  if (obj.button && leavesScreen(nav, obj.name)) obj.button->back = true;
  for (const auto& c : obj.children()) mark(*c, nav);
}

}  // namespace

void markBackButtons(MainSceneBuild& b) {
  mark(b.canvas, b.controller.navigator());
}

}  // namespace kv
