#include "platform/Scene.h"

namespace kv {

Scene::Scene(std::string name, float width, float height)
    : name_(std::move(name)), width_(width), height_(height), root_(std::make_unique<ViewObject>("Canvas")) {}

Scene::~Scene() {
  // Components refer to objects of the tree: they go first.
  components_.clear();
  root_.reset();
}

void Scene::begin() {
  // Indexes, not iterators: a creation step may add components.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->awake();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->start();
}

void Scene::update(float dt) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->object().shown()) components_[i]->update(dt);
  }
}

void Scene::fixedUpdate() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->object().shown()) components_[i]->fixedUpdate();
  }
}

void Scene::applicationPause(bool paused) {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->applicationPause(paused);
}

}  // namespace kv
