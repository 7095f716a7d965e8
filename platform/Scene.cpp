// SPDX-License-Identifier: MIT
#include "platform/Scene.h"

#include <vector>

namespace kv {

Scene::Scene(std::string name, float width, float height)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      root_(std::make_unique<ViewObject>("Canvas")) {}

Scene::~Scene() {
  // Components refer to objects of the tree: they go first.
  frameSteps_ = {};
  tickSteps_ = {};
  components_.clear();
  root_.reset();
}

void Scene::begin() {
  // Indexes, not iterators: a creation step may add components.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->awake();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->start();
}

// Runs `step` on every listed component whose object is shown, in creation
// order (indexes: a step may add components), then drops the ones that turned
// out to have no step.
template <class Step, class Has>
void Scene::runSteps(StepList& list, Step step, Has has) {
  if (list.builtAt != ViewObject::visibilityVersion()) {
    list.shown.clear();
    for (std::size_t i = 0; i < list.all.size(); ++i) {
      if (has(*list.all[i]) && list.all[i]->object().shown()) list.shown.push_back(i);
    }
    list.builtAt = ViewObject::visibilityVersion();
  }
  bool dropped = false;
  auto run = [&](Behaviour& c) {
    if (has(c)) step(c);
    dropped = dropped || !has(c);
  };
  std::size_t next = 0;  // the first component in `all` not yet considered this frame
  for (std::size_t k = 0; k < list.shown.size() && list.builtAt == ViewObject::visibilityVersion();
       ++k) {
    next = list.shown[k] + 1;
    run(*list.all[list.shown[k]]);
  }
  if (list.builtAt != ViewObject::visibilityVersion()) {
    // A step showed, hid, moved or added something: the rest of this frame asks
    // every remaining component, as if nothing were kept.
    for (std::size_t j = next; j < list.all.size(); ++j) {
      if (list.all[j]->object().shown()) run(*list.all[j]);
    }
    list.builtAt = 0;
  }
  if (dropped) {
    std::erase_if(list.all, [&has](Behaviour* c) { return !has(*c); });
    list.builtAt = 0;
  }
}

void Scene::update(float dt) {
  runSteps(
      frameSteps_, [dt](Behaviour& c) { c.update(dt); },
      [](const Behaviour& c) { return c.hasFrameStep(); });
}

void Scene::fixedUpdate() {
  runSteps(
      tickSteps_, [](Behaviour& c) { c.fixedUpdate(); },
      [](const Behaviour& c) { return c.hasTickStep(); });
}

void Scene::OnGUI(GuiOverlay& overlay) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->object().shown()) components_[i]->OnGUI(overlay);
  }
}

void Scene::applyTextScale(float scale) {
  // Indexes: a step may add another (a list filled for the new size).
  for (std::size_t i = 0; i < textScaleSteps_.size(); ++i) textScaleSteps_[i](scale);
}

void Scene::applicationPause(bool paused) {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->applicationPause(paused);
}

bool Scene::pauseRequested() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->pauseRequested()) return true;
  }
  return false;
}

void Scene::inputDeviceUsed(InputDevice device) {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->inputDeviceUsed(device);
}

void Scene::pressBegins(const ViewObject* target) {
  for (std::size_t i = 0; i < pressListeners_.size(); ++i) pressListeners_[i]->pressBegins(target);
}

}  // namespace kv
