// SPDX-License-Identifier: MIT
// Small helpers the video screens share: they tolerate a missing object, so a
// scene without one of the parts still plays.
#pragma once

#include <string>
#include <vector>

#include "core/GameContent.h"
#include "platform/Random.h"
#include "platform/ViewObject.h"

namespace kv::video {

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
// A whole number from a to b, both ends included.
inline int drawInt(Random& random, int a, int b) {
  return random.range(a, b + 1);
}

// The picture and name of a game number; a number that names no game (100, the
// nothing-chosen mark) shows the nothing-picked picture and no name.
inline std::string gamePicture(const std::vector<GamesShop>& games, int game,
                               const std::string& nonePicked) {
  if (game < 0 || game >= static_cast<int>(games.size())) return nonePicked;
  return games[static_cast<std::size_t>(game)].img;
}
inline std::string gameName(const std::vector<GamesShop>& games, int game) {
  if (game < 0 || game >= static_cast<int>(games.size())) return {};
  return games[static_cast<std::size_t>(game)].nameProduct;
}

// A video or stream of a type that needs no game (types 1 to 8) carries the no-game
// entry as its game; it shows its type's own picture and name instead of that entry's.
inline bool showsItsType(int game, int type) {
  return game == GameContent::kNoGameVideo && type >= 1 && type <= 8;
}
inline std::string typePicture(int type) {
  return "type_" + std::to_string(type);
}

}  // namespace kv::video
