// Small helpers shared by the video production files.
#pragma once

#include <string>

#include "controller/Controller.h"
#include "video/VideoViews.h"

namespace kv {

// The picture and name of a game number; a number that names no game (100, the
// nothing-chosen mark) shows the nothing-picked picture and no name.
inline std::string gamePicture(const Controller& c, int game) {
  return video::gamePicture(c.gamesShops, game, c.nonePicked);
}
inline std::string gameName(const Controller& c, int game) {
  return video::gameName(c.gamesShops, game);
}

namespace video {

inline ViewObject* element(const std::vector<ViewObject*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}
// Element `i` of group `g` of the setup panel, or null.
inline ViewObject* group(const Controller& c, std::size_t g, std::size_t i) {
  return g < c.createVideo.divs_.size() ? element(c.createVideo.divs_[g].gameObjects, i) : nullptr;
}
// A whole number from a to b, both ends included.
inline int drawInt(Controller& c, int a, int b) {
  return drawInt(c.runtime().random(), a, b);
}

}  // namespace video
}  // namespace kv
