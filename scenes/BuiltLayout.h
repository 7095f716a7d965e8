// SPDX-License-Identifier: MIT
// The boxes a screen was built with, kept so that its text-size step can put
// them back at the normal size after a larger one moved them: the screen's
// builder stays the one place that says how the screen looks normally.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/ViewObject.h"

namespace kv {

class BuiltLayout {
 public:
  // Keeps the boxes the objects have now.
  void keep(std::initializer_list<ViewObject*> objects) {
    for (ViewObject* o : objects) boxes_.emplace_back(o, o->rect);
  }
  void keep(const std::vector<ViewObject*>& objects) {
    for (ViewObject* o : objects) {
      if (o != nullptr) boxes_.emplace_back(o, o->rect);
    }
  }
  void restore() const {
    for (const auto& [o, rect] : boxes_) o->rect = rect;
  }

 private:
  std::vector<std::pair<ViewObject*, RectLayout>> boxes_;
};

}  // namespace kv
