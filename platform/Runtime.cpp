// SPDX-License-Identifier: MIT
#include "platform/Runtime.h"

#include <stdexcept>

namespace kv {

Runtime::Runtime(RuntimeServices services, ClipLibrary clips, float fixedDelta)
    : services_(services), clips_(std::move(clips)), fixedDelta_(fixedDelta) {
  if (fixedDelta_ <= 0) throw std::invalid_argument("the fixed tick interval must be above 0");
}

Runtime::~Runtime() {
  // Tasks may hold references into the scene: drop them first.
  tasks_.clear();
  scene_.reset();
}

void Runtime::registerScene(const std::string& name, SceneBuilder builder) {
  builders_[name] = std::move(builder);
}

void Runtime::loadScene(const std::string& name) {
  if (builders_.count(name) == 0) throw std::invalid_argument("no scene named '" + name + "'");
  pendingScene_ = name;
  // With a scene running, the switch waits for a frame boundary: the caller (a
  // button of that scene, a start step of a loader) must not be destroyed under
  // its own feet.
  if (!scene_ && !switching_) switchScene();
}

void Runtime::switchScene() {
  switching_ = true;
  while (!pendingScene_.empty()) {
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    tasks_.clear();  // tasks of the old scene die with it
    held_ = false;
    scene_.reset();
    scene_ = builders_.at(name)(*this);
    // Laid out for the text size before any start step reads a box.
    scene_->applyTextScale(textScale_);
    scene_->begin();
  }
  switching_ = false;
}

void Runtime::setTextScale(float scale) {
  const bool changed = scale != textScale_;
  textScale_ = scale;
  if (changed && scene_) scene_->applyTextScale(scale);
}

void Runtime::frame(float dt) {
  if (!pendingScene_.empty()) switchScene();  // asked for between frames
  if (held_) return;
  ++frame_;
  lastUnscaledDt_ = dt;
  lastDt_ = dt * timeScale;
  unscaledTime_ += dt;
  time_ += lastDt_;
  tasks_.setClock(time_, frame_);
  if (scene_) {
    // Same slack as the task clock: fifty 0.02 s ticks must fit in one second.
    while (fixedTime_ + fixedDelta_ <= time_ + 1e-5) {
      fixedTime_ += fixedDelta_;
      scene_->fixedUpdate();
    }
    scene_->update(lastDt_);
  }
  tasks_.runDue(time_, frame_);
  if (scene_) advanceAnimations(scene_->root(), clips_, lastDt_, animated_, reduceMotion_);
  if (!pendingScene_.empty()) switchScene();  // asked for during this frame
}

void Runtime::applicationPause(bool paused) {
  if (scene_) scene_->applicationPause(paused);
}

}  // namespace kv
