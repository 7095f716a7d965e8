// SPDX-License-Identifier: MIT
// The shops, the shops menu, the library and the partner and advertiser lists at
// a larger text size: every card holds what it lays out and stays clear of the
// next one, and back at the normal size every box and every text's alignment is
// where it was built.
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Layout.h"
#include "support/MainSceneFixture.h"

namespace kv::test {

namespace {

constexpr float kW = Runtime::kScreenWidth;
constexpr float kH = Runtime::kScreenHeight;

// The screens, and the lists of cards in them (each child of a list is a card).
const char* const kScreens[] = {"PanelSelectShop", "PanelShop",        "PanelShopGames",
                                "PanelCarShop",    "ClothesPanelShop", "LibraryPanel",
                                "PartnersPanel",   "ADPanel"};
const char* const kCardLists[] = {
    "PanelSelectShop/Cards/Content",       "PanelShop/Components/Content",
    "PanelShopGames/Games/Content",        "PanelCarShop/Cars/Content",
    "ClothesPanelShop/OutfitList/Outfits", "LibraryPanel/Slots/Content",
    "PartnersPanel/Partners/Content",      "ADPanel/Advertisers/Content"};

bool inside(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - 0.5F && inner.y >= outer.y - 0.5F &&
         inner.x + inner.w <= outer.x + outer.w + 0.5F &&
         inner.y + inner.h <= outer.y + outer.h + 0.5F;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class ShopsTextSize : public MainSceneFixture {
 protected:
  // The box and, for a text, the alignment of every object of the screens, by path.
  using Look = std::tuple<float, float, float, float, int, int>;
  std::map<std::string, Look> looks() {
    std::map<std::string, Look> out;
    for (const char* screen : kScreens) collect(obj(screen), out);
    return out;
  }

  Rect box(const ViewObject& o) { return screenRect(o, kW, kH); }
  Controller& c() { return controller(); }

 private:
  void collect(const ViewObject& o, std::map<std::string, Look>& out) {
    const Rect r = box(o);
    const Label* l = o.text ? &*o.text : o.richText ? &*o.richText : nullptr;
    out[o.path()] = {r.x,
                     r.y,
                     r.w,
                     r.h,
                     l ? static_cast<int>(l->halign) : -1,
                     l ? static_cast<int>(l->valign) : -1};
    for (const auto& c : o.children()) collect(*c, out);
  }
};

TEST_F(ShopsTextSize, EveryBoxComesBackAtTheNormalSize) {
  launch();
  const auto normal = looks();
  for (const float scale : {1.25F, 1.5F}) {
    rt->setTextScale(scale);
    EXPECT_NE(looks(), normal) << "nothing moved at " << scale;
    rt->setTextScale(1);
    for (const auto& [path, look] : looks()) {
      ASSERT_EQ(normal.count(path), 1U) << path << " appeared at " << scale;
      EXPECT_EQ(look, normal.at(path)) << path << " after " << scale;
    }
  }
}

// Each card's parts lie on the card (its badges and marks too), the cards of a
// list keep clear of one another, and a list taller than its area scrolls to its
// last card.
TEST_F(ShopsTextSize, CardsHoldTheirPartsAndKeepApartAtEverySize) {
  launch();
  for (const float scale : {1.0F, 1.25F, 1.5F}) {
    rt->setTextScale(scale);
    for (const char* listPath : kCardLists) {
      ViewObject& list = obj(listPath);
      ViewObject& area = *list.parent();
      std::vector<Rect> cards;
      for (const auto& card : list.children()) {
        const Rect c = box(*card);
        const std::function<void(const ViewObject&)> check = [&](const ViewObject& o) {
          for (const auto& part : o.children()) {
            const Rect r = box(*part);
            if (r.w >= 1 && r.h >= 1) {
              EXPECT_TRUE(inside(c, r)) << part->path() << " leaves its card at " << scale;
            }
            check(*part);
          }
        };
        check(*card);
        for (const Rect& other : cards) {
          EXPECT_FALSE(overlap(c, other)) << card->path() << " runs into a card at " << scale;
        }
        cards.push_back(c);
        EXPECT_TRUE(inside(box(list), c)) << card->path() << " lies past its list at " << scale;
      }
      // Scrolled to its end, the list shows its last card whole.
      scrollBy(area, 100000, kW, kH);
      if (!cards.empty()) {
        EXPECT_TRUE(inside(box(area), box(*list.children().back())))
            << listPath << " hides its last card at " << scale;
      }
      scrollBy(area, -100000, kW, kH);
    }
  }
}

// At the largest size the buy dialog's texts scroll above the price; a dialog
// opened after one scrolled down starts at its top, with the title in view.
TEST_F(ShopsTextSize, ABuyDialogOpensAtTheTopOfItsSheet) {
  launch();
  c().SelectLanguagePanel->setActive(false);
  c().ChannelAndCharacterMenuCreating->setActive(false);
  c().PanelShopGames->setActive(true);
  rt->setTextScale(1.5F);
  ViewObject& sheet = obj("PanelShopGame/Texts/Sheet");
  c().BuyBTN(obj("PanelShopGames/Games/Content/0"));
  run(0.5);
  ASSERT_GT(scrollRange(sheet, kW, kH), 0) << "the sheet scrolls at 150 %";
  scrollBy(sheet, 100000, kW, kH);
  ASSERT_GT(sheet.child(0).localPosition.y, 0);
  c().BuyBTN(obj("DeclineBuyGame"));
  run(1);
  c().BuyBTN(obj("PanelShopGames/Games/Content/1"));
  EXPECT_EQ(sheet.child(0).localPosition.y, 0);
  EXPECT_TRUE(inside(box(sheet), box(obj("PanelShopGame/Texts/Sheet/Content/Title"))));
}

}  // namespace
}  // namespace kv::test
