// Small helpers shared by the video production files.
#pragma once

#include <string>

#include "controller/Controller.h"

namespace kv {

// The picture and name of a game number; a number that names no game (100, the
// nothing-chosen mark) shows the nothing-picked picture and no name.
std::string gamePicture(const Controller& c, int game);
std::string gameName(const Controller& c, int game);

namespace video {

inline void setShown(ViewObject* o, bool shown) {
  if (o != nullptr) o->setActive(shown);
}
inline void setSprite(ViewObject* o, const std::string& sprite) {
  if (o != nullptr && o->image) o->image->sprite = sprite;
}
inline void setText(ViewObject* o, const std::string& text) {
  if (o == nullptr) return;
  if (o->text) {
    o->text->text = text;
  } else if (o->richText) {
    o->richText->text = text;
  } else if (o->input) {
    o->input->text = text;
  }
}
inline ViewObject* element(const std::vector<ViewObject*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}
// Element `i` of group `g` of the setup panel, or null.
inline ViewObject* group(const Controller& c, std::size_t g, std::size_t i) {
  return g < c.createVideo.divs_.size() ? element(c.createVideo.divs_[g].gameObjects, i) : nullptr;
}
// A whole number from a to b, both ends included.
inline int drawInt(Controller& c, int a, int b) {
  return c.runtime().random().range(a, b + 1);
}

}  // namespace video
}  // namespace kv
