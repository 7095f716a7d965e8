// SPDX-License-Identifier: MIT
#include "core/Navigator.h"

namespace kv {

// Switches panels by route name, either at once or through a delayed task. ButtonsCall starts the
// task that Wait builds; that task calls run, then starts a second task that drops the background.
void showPanel(ViewObject* panel) {
  if (panel != nullptr) panel->setActive(true);
}

void hidePanel(ViewObject* panel) {
  if (panel != nullptr) panel->setActive(false);
}

const Route* Navigator::find(const std::string& name) const {
  for (const Route& route : routes_) {
    if (route.name == name) return &route;
  }
  return nullptr;
}

void Navigator::ButtonsCall(const std::string& name) {
  rt_.start(Wait(name, 0.5F));
  effects_.ZastavkaFade("Up");
  showPanel(effects_.Zastavka);
  effects_.PlaySound(0);
}

TimedTask Navigator::Wait(const std::string& name, float delay) {
  // The task keeps this and its own copy of the name, so the navigator must outlive it.
  return TimedTask{
      delay,
      [this, name] {
        run(name);
        effects_.ZastavkaFade("Down");
        rt_.start(TimedTask{0.5F, [this] { effects_.OffBackground(); }, "OffBackground"});
      },
      "Wait " + name};
}

void Navigator::run(const std::string& name) const {
  const Route* route = find(name);
  if (route == nullptr) return;
  // Opening comes first, so a panel listed in both ends up hidden.
  for (ViewObject** panel : route->opens) showPanel(*panel);
  for (ViewObject** panel : route->closes) hidePanel(*panel);
  if (route->then) route->then();
}

}  // namespace kv
