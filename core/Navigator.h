// SPDX-License-Identifier: MIT
// The screen navigator: a table of routes that the screens' buttons call by name.
//
// A call fades the overlay in and clicks; half a second later, under the overlay,
// the route of the name runs (it switches panels and refreshes the one it opens);
// then the overlay fades out and is hidden half a second after that. Calls are
// neither queued nor merged: each runs its own task. A name no route has only fades.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Effects.h"
#include "platform/Runtime.h"
#include "platform/TimedTask.h"
#include "platform/ViewObject.h"

namespace kv {

struct Route {
  std::string name;
  // The panels it shows, then those it hides. They are read when the route runs,
  // so a row can name a reference that a scene builder sets later.
  std::vector<ViewObject**> opens;
  std::vector<ViewObject**> closes;
  // Run after the panels switched: the refresh of what opened, or the whole work
  // of a route whose panels depend on the game's state.
  std::function<void()> then;
};

class Navigator {
 public:
  Navigator(Runtime& runtime, Effects& effects) : rt_(runtime), effects_(effects) {}

  // Rows are matched in the order they were added; the first with the name runs.
  void add(Route route) { routes_.push_back(std::move(route)); }
  const std::vector<Route>& routes() const { return routes_; }
  const Route* find(const std::string& name) const;

  void ButtonsCall(const std::string& name);
  // The task that runs the route of `name` after `delay` and lifts the overlay.
  TimedTask Wait(const std::string& name, float delay);
  // Runs the route of `name` at once, without the overlay.
  void run(const std::string& name) const;

 private:
  Runtime& rt_;
  Effects& effects_;
  std::vector<Route> routes_;
};

// Panel switches for the rows' own steps; a panel that is not there is left alone.
void showPanel(ViewObject* panel);
void hidePanel(ViewObject* panel);

}  // namespace kv
