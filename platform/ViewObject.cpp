// SPDX-License-Identifier: MIT
#include "platform/ViewObject.h"

#include <algorithm>
#include <stdexcept>

namespace kv {

// Keeps the tree of UI nodes and starts their animation clips. A parent owns its children, while
// each child holds a plain pointer back that adopt() sets and detach() clears. Changes to the
// tree's shape raise two counters shared by all trees; shown() compares one of them with the value
// it last saw to decide whether its cached answer still holds.
void AnimationPlayer::play(const std::string& name) {
  // Lets playDefault() do nothing on an object without a default clip.
  if (name.empty()) return;
  if (playing && clip == name) return;  // a clip already playing runs on
  clip = name;
  time = 0;
  playing = true;
}

ViewObject::ViewObject(std::string name) : name(std::move(name)) {}

ViewObject::~ViewObject() {
  ++visibilityVersion_;
  ++treeVersion_;
}  // whatever kept this object must look again

bool ViewObject::shown() const {
  // The counter starts at 1 and shownAt_ at 0, so the first call computes the answer.
  if (shownAt_ == visibilityVersion_) return shownCache_;
  bool all = true;
  for (const ViewObject* node = this; node != nullptr && all; node = node->parent_)
    all = node->active_;
  shownCache_ = all;
  shownAt_ = visibilityVersion_;
  return all;
}

ViewObject& ViewObject::child(std::size_t index) const {
  if (index >= children_.size()) {
    throw std::out_of_range("object '" + path() + "' has no child " + std::to_string(index));
  }
  return *children_[index];
}

ViewObject& ViewObject::addChild(std::string childName) {
  return adopt(std::make_unique<ViewObject>(std::move(childName)));
}

ViewObject& ViewObject::adopt(std::unique_ptr<ViewObject> node) {
  node->parent_ = this;
  ++visibilityVersion_;
  ++treeVersion_;
  children_.push_back(std::move(node));
  return *children_.back();
}

std::unique_ptr<ViewObject> ViewObject::detach(ViewObject& node) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == &node; });
  if (it == children_.end()) return nullptr;
  // Ownership moves out before the erase, which would otherwise destroy the node.
  std::unique_ptr<ViewObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  ++visibilityVersion_;
  ++treeVersion_;
  return owned;
}

void ViewObject::destroyChildren() {
  children_.clear();
  ++visibilityVersion_;
  ++treeVersion_;
}

ViewObject* ViewObject::find(std::string_view childName) const {
  for (const auto& c : children_) {
    if (c->name == childName) return c.get();
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a later direct child.
    if (ViewObject* deeper = c->find(childName)) return deeper;
  }
  return nullptr;
}

ViewObject* ViewObject::childNamed(std::string_view childName) const {
  for (const auto& c : children_) {
    if (c->name == childName) return c.get();
  }
  return nullptr;
}

std::size_t ViewObject::siblingIndex() const {
  // A root answers 0, as a first child does.
  if (parent_ == nullptr) return 0;
  const auto& sibs = parent_->children_;
  for (std::size_t i = 0; i < sibs.size(); ++i) {
    if (sibs[i].get() == this) return i;
  }
  return 0;
}

// Parts are listed by hand, so a new field must be added here or copies lose it. Callbacks are
// copied too, along with whatever they captured, and an animation keeps its current time. The copy
// has no parent until it is adopted.
std::unique_ptr<ViewObject> ViewObject::cloneTree() const {
  auto copy = std::make_unique<ViewObject>(name);
  copy->tag = tag;
  copy->localPosition = localPosition;
  copy->scale = scale;
  copy->rect = rect;
  copy->blocksInput = blocksInput;
  copy->scrolls = scrolls;
  copy->clips = clips;
  copy->image = image;
  copy->text = text;
  copy->richText = richText;
  copy->input = input;
  copy->button = button;
  copy->dropdown = dropdown;
  copy->pointer = pointer;
  copy->animation = animation;
  copy->sound = sound;
  copy->active_ = active_;
  for (const auto& c : children_) copy->adopt(c->cloneTree());
  return copy;
}

ViewObject& ViewObject::instantiate(const ViewObject& source, ViewObject& parent) {
  // The copy is complete before it is attached, so `parent` may be `source` itself without endless
  // copying.
  return parent.adopt(source.cloneTree());
}

const std::string* ViewObject::readableText() const {
  if (text) return &text->text;
  if (richText) return &richText->text;
  if (input) return &input->text;
  return nullptr;
}

std::string ViewObject::path() const {
  if (parent_ == nullptr) return name;
  return parent_->path() + "/" + name;
}

}  // namespace kv
