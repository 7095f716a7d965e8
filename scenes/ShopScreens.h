// SPDX-License-Identifier: MIT
// What the economy screens' files share: the builders their entry calls, and the
// scroll areas and cards several of the screens are made of.
#pragma once

#include <string>
#include <vector>

#include "platform/ViewObject.h"
#include "scenes/MainScene.h"
#include "scenes/Ui.h"

namespace kv {

class VisualShop;

// A scroll area over `parent`; returns the content node that scrolls inside it.
ViewObject& scrollList(ViewObject& parent, const std::string& name, float x, float y, float w,
                       float h, float contentHeight);
// Every press of a shop control goes through the one purchase handler.
void bindBuy(Controller& c, ViewObject& control);
// A white card that the purchase handler dispatches on by `tag` and name.
ViewObject& buyCard(Controller& c, ViewObject& parent, const std::string& name, const char* tag,
                    float x, float y, float w, float h);

// The room a scroll area keeps around the cards it holds, where their shadows fall.
inline constexpr float kShadowRoom = 8;

// Stacks a list's cards one under another, 10 px apart across its 500 px, each
// as tall as `layout` lays it out at the text size `s` (it returns the card's
// height and places the card's own parts), and makes the list hold them all.
template <class Card, class Layout>
void stackCards(ViewObject& list, const std::vector<Card>& cards, float s, Layout layout) {
  float y = 0;
  for (const Card& card : cards) {
    const float h = layout(card, s);
    ui::place(*card.card, 0, y, 500, h);
    y += h + 10;
  }
  ui::place(list, 0, 0, 500, y);
}

// The screens' builders, each over the panel the screen builder made for it.
void buildComponentShop(MainSceneBuild& b, VisualShop& shop);
void buildGamesShop(MainSceneBuild& b, VisualShop& shop);
void buildLibrary(MainSceneBuild& b, VisualShop& shop);
void buildCarShop(MainSceneBuild& b);
void buildClothesShop(MainSceneBuild& b);
void buildPartners(MainSceneBuild& b, VisualShop& shop);
void buildAdvertisers(MainSceneBuild& b);

}  // namespace kv
