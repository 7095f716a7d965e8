// SPDX-License-Identifier: MIT
// The objects of the results, top videos and skills panels that the results
// fill, by what each one shows. The scene builder sets them.
//
// The results labels and the top video cards are also addressed by position;
// `resultLabels` and `topVideoObjects` lay the named objects out by the
// positions below, so the builder and the game agree on one table.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/ViewObject.h"

namespace kv {

class Denomination;

struct ResultsRefs {
  ViewObject* panel = nullptr;            // `CommentsPanel`
  std::array<ViewObject*, 6> numbers{};   // views, comments, likes, dislikes, followers, revenue
  ViewObject* name = nullptr;             // the video's name
  std::array<ViewObject*, 3> comments{};  // their parents are the coloured cards
  std::array<ViewObject*, 3> nicks{};
  ViewObject* gamePicture = nullptr;
  ViewObject* noComments = nullptr;  // the line shown when no one commented
  // What the numbers and the comments lie in: the content of a scroll area, as
  // tall as the cards shown, so that it scrolls to the last one and no further.
  ViewObject* body = nullptr;
};

// Makes `content` (the content of a scroll area, its children placed from its
// top) as tall as its shown children reach, and brings its top into view.
inline void fitToShown(ViewObject* content) {
  if (content == nullptr) return;
  float bottom = 0;
  for (const auto& child : content->children()) {
    if (child->activeSelf()) bottom = std::max(bottom, -child->rect.offsetMin.y);
  }
  content->rect.offsetMin.y = content->rect.offsetMax.y - bottom;
  content->localPosition.y = 0;
}

// A card of the three best videos.
struct TopVideoCard {
  ViewObject* card = nullptr;
  ViewObject* picture = nullptr;
  ViewObject* name = nullptr;
  std::array<ViewObject*, 6> values{};  // the six numbers, in the order of the results
  std::vector<ViewObject*> videoParts;  // what an empty rank hides (all but the rank)
  ViewObject* empty = nullptr;          // what an empty rank shows instead
};

struct TopVideosRefs {
  ViewObject* panel = nullptr;  // `PanelTop3Vids`
  std::array<TopVideoCard, 3> cards;
  ViewObject* tip = nullptr;
};

struct SkillRowRefs {
  ViewObject* row = nullptr;
  ViewObject* level = nullptr;  // the level number
  ViewObject* bar = nullptr;    // the experience bar (a fill)
  ViewObject* need = nullptr;   // the experience still needed
};

namespace results {
inline constexpr std::size_t kName = 6, kFirstComment = 7, kFirstNick = 10, kGamePicture = 13,
                             kLabels = 14;
}  // namespace results

inline std::vector<ViewObject*> resultLabels(const ResultsRefs& r) {
  using namespace results;
  std::vector<ViewObject*> e(kLabels, nullptr);
  for (std::size_t i = 0; i < r.numbers.size(); ++i) e[i] = r.numbers[i];
  e[kName] = r.name;
  for (std::size_t s = 0; s < 3; ++s) {
    e[kFirstComment + s] = r.comments[s];
    e[kFirstNick + s] = r.nicks[s];
  }
  e[kGamePicture] = r.gamePicture;
  return e;
}

// The three cards, then the tip.
inline std::vector<ViewObject*> topVideoObjects(const TopVideosRefs& r) {
  std::vector<ViewObject*> e;
  for (const TopVideoCard& c : r.cards) e.push_back(c.card);
  e.push_back(r.tip);
  return e;
}

}  // namespace kv
