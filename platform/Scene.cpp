#include "platform/Scene.h"

#include <vector>

namespace kv {

Scene::Scene(std::string name, float width, float height)
    : name_(std::move(name)), width_(width), height_(height), root_(std::make_unique<ViewObject>("Canvas")) {}

Scene::~Scene() {
  // Components refer to objects of the tree: they go first.
  frameSteps_.clear();
  tickSteps_.clear();
  components_.clear();
  root_.reset();
}

void Scene::begin() {
  // Indexes, not iterators: a creation step may add components.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->awake();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->start();
}

namespace {

// Runs `step` on every listed component whose object is shown (indexes: a step
// may add components), then drops the ones that turned out to have no step.
template <class Step, class Has>
void runSteps(std::vector<Behaviour*>& list, Step step, Has has) {
  bool dropped = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Behaviour& c = *list[i];
    if (!has(c)) {
      dropped = true;
    } else if (c.object().shown()) {
      step(c);
      dropped = dropped || !has(c);
    }
  }
  if (dropped) std::erase_if(list, [&has](Behaviour* c) { return !has(*c); });
}

}  // namespace

void Scene::update(float dt) {
  runSteps(frameSteps_, [dt](Behaviour& c) { c.update(dt); }, [](const Behaviour& c) { return c.hasFrameStep(); });
}

void Scene::fixedUpdate() {
  runSteps(tickSteps_, [](Behaviour& c) { c.fixedUpdate(); }, [](const Behaviour& c) { return c.hasTickStep(); });
}

void Scene::OnGUI(GuiOverlay& overlay) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->object().shown()) components_[i]->OnGUI(overlay);
  }
}

void Scene::applicationPause(bool paused) {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->applicationPause(paused);
}

}  // namespace kv
