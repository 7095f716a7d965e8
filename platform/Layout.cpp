// SPDX-License-Identifier: MIT
#include "platform/Layout.h"

#include <algorithm>
#include <vector>

namespace kv {

namespace {

// Rectangle of `obj` inside its parent rectangle `p` (screen pixels, y down).
Rect placeIn(const ViewObject& obj, const Rect& p) {
  const RectLayout& l = obj.rect;
  // Layout coordinates have y up from the parent's bottom edge.
  const float left = p.x + l.anchorMin.x * p.w + l.offsetMin.x + obj.localPosition.x;
  // Anchors are fractions of the parent's size and offsets are pixels added to them, so equal
  // anchors give a fixed size and differing ones stretch with the parent.
  const float right = p.x + l.anchorMax.x * p.w + l.offsetMax.x + obj.localPosition.x;
  const float bottomUp = l.anchorMin.y * p.h + l.offsetMin.y + obj.localPosition.y;
  const float topUp = l.anchorMax.y * p.h + l.offsetMax.y + obj.localPosition.y;
  // Flips y: in a parent at y 0 with height 100, bottomUp 10 and topUp 30 give y 70 and height 20.
  Rect r{left, p.y + p.h - topUp, right - left, topUp - bottomUp};
  // Scaling keeps the centre fixed: x 0 and width 100 at scale 0.5 become x 25 and width 50.
  // Children are then placed in the scaled rectangle, but their pixel offsets are not scaled.
  if (obj.scale.x != 1.0F || obj.scale.y != 1.0F) {
    const float cx = r.x + r.w / 2;
    const float cy = r.y + r.h / 2;
    r.w *= obj.scale.x;
    r.h *= obj.scale.y;
    r.x = cx - r.w / 2;
    r.y = cy - r.h / 2;
  }
  return r;
}

Rect rectOf(const ViewObject& obj, float width, float height) {
  // The root always fills the screen; its own layout, position and scale are ignored, as in hitIn.
  if (obj.parent() == nullptr) return Rect{0, 0, width, height};
  return placeIn(obj, rectOf(*obj.parent(), width, height));
}

ViewObject* hitIn(ViewObject& obj, const Rect& parentRect, float x, float y, bool isRoot) {
  if (!obj.activeSelf()) return nullptr;
  const Rect r = isRoot ? parentRect : placeIn(obj, parentRect);
  // Only a clipping object cuts off its subtree; otherwise a child lying outside its parent can
  // still be hit.
  if (obj.clips && !r.contains(x, y)) return nullptr;
  const auto& kids = obj.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (ViewObject* hit = hitIn(**it, r, x, y, false)) return hit;
  }
  if (!isRoot && takesPointerInput(obj) && r.contains(x, y)) return &obj;
  return nullptr;
}

}  // namespace

Rect screenRect(const ViewObject& obj, float width, float height) {
  return rectOf(obj, width, height);
}

bool takesPointerInput(const ViewObject& obj) {
  return obj.blocksInput || obj.button.has_value() || obj.input.has_value() ||
         obj.dropdown.has_value() || obj.pointer.has_value();
}

ViewObject* hitTest(ViewObject& root, float width, float height, float x, float y) {
  return hitIn(root, Rect{0, 0, width, height}, x, y, true);
}

float scrollRange(const ViewObject& area, float width, float height) {
  if (area.childCount() == 0) return 0;
  const Rect view = screenRect(area, width, height);
  const Rect content = screenRect(area.child(0), width, height);
  return std::max(0.0F, content.h - view.h);
}

std::vector<ViewObject*> scrollAreasAround(ViewObject& target) {
  std::vector<ViewObject*> areas;
  for (ViewObject* node = &target; node->parent() != nullptr; node = node->parent()) {
    ViewObject* p = node->parent();
    // Only the first child is scrolled content, so a target below another child, such as a scroll
    // bar, does not count as inside the area.
    if (p->scrolls && p->childCount() > 0 && &p->child(0) == node) areas.push_back(p);
  }
  return areas;
}

namespace {

bool fullyInside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.5F;  // layout sums in floats
  return inner.y >= outer.y - kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

}  // namespace

void scrollBy(ViewObject& area, float dy, float width, float height) {
  ViewObject& content = area.child(0);
  // Layout y points up, so a larger localPosition.y raises the content and shows what lies further
  // down. The area must have a child.
  content.localPosition.y =
      std::clamp(content.localPosition.y + dy, 0.0F, scrollRange(area, width, height));
}

int scrollTowards(ViewObject& target, float w, float h) {
  int moved = 0;
  // Innermost first: moving an outer area carries the inner one and the target alike.
  for (ViewObject* area : scrollAreasAround(target)) {
    const Rect view = screenRect(*area, w, h);
    const Rect t = screenRect(target, w, h);
    if (t.y < view.y) {
      scrollBy(*area, t.y - view.y, w, h);
      ++moved;
    } else if (t.y + t.h > view.y + view.h) {
      // The smaller distance wins so a tall target keeps its top in view: at y 50 with height 300
      // in a view from 0 to 200, it moves by 50, not 150.
      scrollBy(*area, std::min(t.y + t.h - (view.y + view.h), t.y - view.y), w, h);
      ++moved;
    }
  }
  return moved;
}

ViewObject* areaHiding(ViewObject& target, float w, float h) {
  for (ViewObject* area : scrollAreasAround(target)) {
    // Only the vertical extent is compared, since scrolling moves content only up and down.
    if (!fullyInside(screenRect(target, w, h), screenRect(*area, w, h))) return area;
  }
  return nullptr;
}

ViewObject* findHoldKeyTarget(ViewObject& obj, HoldKey key) {
  if (!obj.activeSelf()) return nullptr;
  if (obj.pointer && obj.pointer->key == key) return &obj;
  for (const auto& c : obj.children()) {
    if (ViewObject* found = findHoldKeyTarget(*c, key)) return found;
  }
  return nullptr;
}

}  // namespace kv
