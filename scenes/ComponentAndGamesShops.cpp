// SPDX-License-Identifier: MIT
// The components shop and the games shop with its buy dialog: their cards and the
// layout each takes at a larger text size. The screen panels themselves come from
// the screen builder.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "controller/Controller.h"
#include "economy/PriceMark.h"
#include "economy/ShopLayout.h"
#include "economy/Shops.h"
#include "economy/VisualShop.h"
#include "platform/NumberFormat.h"
#include "scenes/LargerText.h"
#include "scenes/ShopScreens.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace layout = shop_layout;

namespace {

AnimationPlayer player() {
  return AnimationPlayer{};
}

// The parts of a component card that its layout moves.
struct ComponentCard {
  ViewObject* card;
  ViewObject* kind;
  ViewObject* buy;
  ViewObject* buyText;
  ViewObject* owned;
  ViewObject* ownedPicture;
  ViewObject* divider;
  ViewObject* product;
  ViewObject* cost;
  ViewObject* costLabel;
  ViewObject* points;
  ViewObject* pointsLabel;
  ViewObject* overlay;
  ViewObject* fill;
  ViewObject* badge;
  ViewObject* badgeText;
};

constexpr float kComponentCardH = 150;

// At the normal size the product and its price share a line above the Buy pill;
// at a larger one the product takes two lines of the text column, the price a
// line of its own beside the part owned, and the pill (or, for a complete kind,
// the top-model badge) the column's width, so the card grows.
float layoutComponentCard(const ComponentCard& c, float s) {
  float h = kComponentCardH;
  if (s <= 1) {
    c.product->text->valign = VAlign::Middle;
    place(*c.kind, 130, 8, 246, 32);
    place(*c.buy, 306, 94, 184, 44);
    place(*c.buyText, 12, 0, 80, 44);
    place(*c.owned, 186, 86, 116, 56);
    place(*c.ownedPicture, -56, 4, 48, 48);
    place(*c.divider, 130, 80, 358, 2);
    place(*c.product, 130, 40, 250, 36);
    place(*c.cost, 330, 38, 160, 40);
    place(*c.costLabel, 0, 0, 160, 40);
    place(*c.points, 400, 94, 80, 44);
    place(*c.pointsLabel, 0, 0, 80, 44);
    place(*c.badge, 308, 10, 180, 34);
    place(*c.badgeText, 6, 0, 168, 34);
  } else {
    float y = 8;
    place(*c.kind, 130, y, 358, lineHeight(21, s));
    y += lineHeight(21, s);
    c.product->text->valign = VAlign::Top;
    place(*c.product, 130, y, 358, 2 * lineHeight(24, s));
    y += 2 * lineHeight(24, s);
    place(*c.divider, 130, y, 358, 2);
    y += 6;
    const float rowH = std::max(lineHeight(26, s), 2 * lineHeight(14, s));
    place(*c.owned, 186, y, 110, rowH);
    place(*c.ownedPicture, -56, (rowH - 48) / 2, 48, 48);
    place(*c.cost, 298, y, 190, rowH);
    place(*c.costLabel, 0, 0, 190, rowH);
    y += rowH + 6;
    const float pillH = std::ceil(44 * s);
    place(*c.buy, 130, y, 358, pillH);
    place(*c.buyText, 12, 0, 200, pillH);
    place(*c.points, 366, y, 110, pillH);
    place(*c.pointsLabel, 0, 0, 110, pillH);
    place(*c.badge, 130, y, 358, pillH);
    place(*c.badgeText, 8, 0, 342, pillH);
    h = y + pillH + 10;
  }
  place(*c.overlay, 0, 0, 500, h);
  place(*c.fill, 0, h - 6, 500, 6);
  return h;
}

}  // namespace

void buildComponentShop(MainSceneBuild& b, VisualShop& shop) {
  Controller& c = b.controller;
  constexpr float kCardH = kComponentCardH;
  ViewObject& list = scrollList(*c.PanelShop, "Components", 20, 180, 500, 680, 10 * (kCardH + 10));
  c.shops().refs.ComponentCards.clear();
  std::vector<ComponentCard> cards;
  for (std::size_t k = 0; k < c.ShopStruct.size(); ++k) {
    const Shop& kind = c.ShopStruct[k];
    const std::string name = std::to_string(k);
    ViewObject& btn =
        buyCard(c, list, name, "Component", 0, static_cast<float>(k) * (kCardH + 10), 500, kCardH);
    // 0 kind name, 1 picture of the part for sale, 2 the Buy pill, 3 the part owned,
    // 4 divider; 5 product name, 6 cost, 7 what the part adds, 8 purchase overlay.
    ViewObject& kindLabel = b.translate(
        label(btn, "Kind", kind.nameProduct, 130, 8, 246, 32, 21, palette::kInkSoft, HAlign::Left),
        kind.textKey);
    const std::string sprite =
        kind.dateProduct.empty() ? std::string() : kind.dateProduct.front().img;
    ViewObject& pic = picture(btn, k == 9 ? "MontageIcon" : "Picture", sprite, 14, 14, 100, 100);
    if (k == 9) c.shops().refs.MontageIcon = &pic;
    // "Buy" as a button, with what the part adds beside it (child 7).
    ViewObject& buy = panel(btn, "BuyCaption", 306, 94, 184, 44, palette::kPositive, 22);
    ViewObject& buyText =
        b.translate(label(buy, "Text", "Buy", 12, 0, 80, 44, 19, palette::kInkOnDark, HAlign::Left),
                    "UI_SHOP_BUY");
    buyText.text->bold = true;
    // The part owned now, by its picture beside a short word.
    ViewObject& owned =
        label(btn, "Owned", "", 186, 86, 116, 56, 14, palette::kInkSoft, HAlign::Left);
    ViewObject& ownedPicture = picture(owned, "Picture", "", -56, 4, 48, 48);
    ownedPicture.setActive(false);
    ViewObject& divider = panel(btn, "Divider", 130, 80, 358, 2, palette::kBackground);
    ViewObject& product =
        label(btn, "ProductName", "", 130, 40, 250, 36, 24, palette::kInk, HAlign::Left);
    product.text->bold = true;
    ViewObject& cost = node(btn, "Cost", 330, 38, 160, 40);
    ViewObject& points = node(btn, "Points", 400, 94, 80, 44);
    ViewObject& costLabel =
        richLabel(cost, name, "", 0, 0, 160, 40, 26, palette::kInk, HAlign::Right);
    ViewObject& pointsLabel =
        richLabel(points, name, "", 0, 0, 80, 44, 19, palette::kInkOnDark, HAlign::Right);
    pointsLabel.richText->bold = true;
    product.name = name;
    product.tag = "ShopNameProduct";
    costLabel.tag = "ShopCost";
    b.scene.add<PriceMark>(costLabel, c.context(), &btn, palette::kNegative);
    pointsLabel.tag = "ShopPoints";
    pointsLabel.richText->icons = {"inline_points"};
    // Greys the card out when the kind is complete; a green sweep plays on a purchase.
    ViewObject& overlay = panel(btn, "Overlay", 0, 0, 500, kCardH, palette::kSettingOff, 18);
    overlay.image->color.a = 0;
    overlay.animation = player();
    ViewObject& fill = panel(overlay, "Fill", 0, kCardH - 6, 500, 6, palette::kPositive, 3);
    fill.image->filled = true;
    fill.image->fillAmount = 0;
    fill.image->color.a = 0.92F;
    fill.animation = player();
    // Over the veil once the kind is complete, where the price was.
    ViewObject& badge = panel(overlay, "TopModel", 308, 10, 180, 34, palette::kGold, 17);
    ViewObject& badgeText = b.translate(
        label(badge, "Text", "Top model", 6, 0, 168, 34, 19, palette::kInk), "UI_SHOP_MAXED");
    badgeText.text->bold = true;
    badge.setActive(false);
    for (ViewObject* o : {&product, &costLabel, &pointsLabel})
      shop.objs[VisualShop::kComponentGroup].push_back(o);
    c.shops().refs.ComponentCards.push_back(&btn);
    cards.push_back({&btn, &kindLabel, &buy, &buyText, &owned, &ownedPicture, &divider, &product,
                     &cost, &costLabel, &points, &pointsLabel, &overlay, &fill, &badge,
                     &badgeText});
  }
  b.scene.onTextScale([&list, cards](float s) { stackCards(list, cards, s, layoutComponentCard); });
}

namespace {

// The parts of the buy dialog that its layout moves.
struct BuyDialog {
  ViewObject* card;
  ViewObject* sheet;  // the scroll area of the texts above the price
  ViewObject* title;
  ViewObject* gameName;
  ViewObject* recommended;
  struct Row {
    ViewObject* holder;
    ViewObject* caption;
    ViewObject* rule;
    ViewObject* name;
  };
  std::array<Row, 3> rows;
  ViewObject* priceCaption;
  ViewObject* price;
  ViewObject* accept;
  ViewObject* decline;
};

// At the normal size the dialog is the card it was drawn as. At a larger one the
// card takes the height of the screen, the title, the game's name and each
// product's name get two lines, the buttons stand one above the other at the
// card's foot with the price over them, and the texts above the price scroll
// where they are taller than the room left.
void layoutBuyDialog(const BuyDialog& d, float s) {
  if (s <= 1) {
    place(*d.card, 40, 200, 460, 600);
    place(*d.sheet->parent(), 0, 0, 540, 960);
    place(*d.sheet, 0, 0, 540, 960);
    place(*d.title, 60, 220, 420, 44);
    place(*d.gameName, 60, 268, 420, 48);
    place(*d.recommended, 60, 330, 420, 36);
    for (std::size_t r = 0; r < d.rows.size(); ++r) {
      const float y = 380 + static_cast<float>(r) * 86;
      place(*d.rows[r].holder, 64, y + 14, 52, 52);
      place(*d.rows[r].caption, 130, y, 350, 30);
      place(*d.rows[r].rule, 64, y + 78, 416, 2);
      place(*d.rows[r].name, 130, y + 30, 350, 40);
    }
    place(*d.priceCaption, 64, 640, 200, 44);
    place(*d.price, 260, 640, 220, 44);
    place(*d.accept, 64, 706, 196, 74);
    place(*d.decline, 284, 706, 196, 74);
    return;
  }
  constexpr float kTop = 104;
  constexpr float kBottom = 946;
  place(*d.card, 20, kTop, 500, kBottom - kTop);
  const float declineY = kBottom - 20 - 74;
  const float acceptY = declineY - 10 - 74;
  place(*d.decline, 44, declineY, 452, 74);
  place(*d.accept, 44, acceptY, 452, 74);
  const float priceH = lineHeight(30, s);
  const float priceY = acceptY - 12 - priceH;
  place(*d.priceCaption, 44, priceY, 200, priceH);
  place(*d.price, 244, priceY, 252, priceH);
  // The sheet lies over the card from its top to the price; its content's
  // coordinates are the card's.
  place(*d.sheet->parent(), 20, kTop + 10, 500, priceY - 8 - (kTop + 10));
  float y = 6;
  place(*d.title, 20, y, 460, 2 * lineHeight(30, s));
  y += 2 * lineHeight(30, s);
  place(*d.gameName, 20, y, 460, 2 * lineHeight(28, s));
  y += 2 * lineHeight(28, s);
  place(*d.recommended, 20, y, 460, lineHeight(22, s));
  y += lineHeight(22, s) + 6;
  for (const BuyDialog::Row& row : d.rows) {
    const float captionH = lineHeight(20, s);
    const float nameH = 2 * lineHeight(26, s);
    place(*row.caption, 90, y, 390, captionH);
    place(*row.name, 90, y + captionH, 390, nameH);
    place(*row.holder, 24, y + (captionH + nameH - 52) / 2, 52, 52);
    place(*row.rule, 24, y + captionH + nameH + 4, 456, 2);
    y += captionH + nameH + 10;
  }
  place(*d.sheet, 0, 0, 500, y);
}

void buildBuyDialog(MainSceneBuild& b, ViewObject& gamesShop) {
  Controller& c = b.controller;
  ViewObject& dim = screenPanel(gamesShop, "PanelShopGame", palette::kOverlay);
  dim.image->color.a = 0.6F;
  dim.animation = player();
  dim.setActive(false);
  std::vector<ViewObject*> e(layout::kDialogElements, nullptr);
  e[0] = &panel(dim, "Card", 40, 200, 460, 600, palette::kPanel, 24);
  // The texts above the price, in a scroll area that covers the screen at the
  // normal size (nothing in it scrolls there) and the card above the price at a
  // larger one. It lies in a holder of its own: what it clips at its foot is
  // neither drawn nor pressed, so it never meets the price and the buttons.
  ViewObject& texts = node(dim, "Texts", 0, 0, 540, 960);
  ViewObject& sheet = scrollList(texts, "Sheet", 0, 0, 540, 960, 960);
  // The dim takes the taps while the dialog is up and lets them through while it
  // fades out; the sheet over it leaves that to the dim (the wheel finds it all the same).
  sheet.parent()->blocksInput = false;
  e[1] = &b.translate(label(sheet, "Title", "Buy this game?", 60, 220, 420, 44, 30),
                      "UI_GAMESHOP_DIALOGTITLE");
  e[1]->text->bold = true;
  e[layout::kDialogGameName] =
      &label(sheet, "GameName", "", 60, 268, 420, 48, 28, palette::kAccentAlt);
  ViewObject& recommended = b.translate(
      label(sheet, "Recommended", "Recommended hardware", 60, 330, 420, 36, 22, palette::kInkSoft),
      "UI_GAMESHOP_RECOMMENDED");
  e[5] = &recommended;
  struct Requirement {
    std::size_t first;
    const char* name;
    const char* key;
    const char* caption;
  };
  static const Requirement rows[] = {
      {layout::kDialogCpuStatus, "Processor", "UI_GAMESHOP_PROCESSOR", "Processor"},
      {layout::kDialogGpuStatus, "Graphics", "UI_GAMESHOP_GRAPHICSCARD", "Graphics card"},
      {layout::kDialogRamStatus, "Memory", "UI_GAMESHOP_MEMORY", "Memory"}};
  static_assert(layout::kDialogCpuName == layout::kDialogCpuStatus + 4 &&
                layout::kDialogGpuName == layout::kDialogGpuStatus + 4 &&
                layout::kDialogRamName == layout::kDialogRamStatus + 4);
  BuyDialog dialog{};
  for (std::size_t r = 0; r < 3; ++r) {
    const Requirement& row = rows[r];
    const float y = 380 + static_cast<float>(r) * 86;
    const std::string n = row.name;
    // Element first: the status holder (its child 0 the met / not-met mark); +1 caption;
    // +3 the row's rule; +4 the recommended product's name.
    ViewObject& holder = node(sheet, n + "State", 64, y + 14, 52, 52);
    picture(holder, "State", c.states[0], 0, 0, 52, 52);
    e[row.first] = &holder;
    e[row.first + 1] = &b.translate(label(sheet, n + "Caption", row.caption, 130, y, 350, 30, 20,
                                          palette::kInkSoft, HAlign::Left),
                                    row.key);
    e[row.first + 2] = &node(sheet, n + "Spacer", 130, y, 1, 1);
    e[row.first + 3] = &panel(sheet, n + "Rule", 64, y + 78, 416, 2, palette::kBackground);
    e[row.first + 4] =
        &label(sheet, n + "Name", "", 130, y + 30, 350, 40, 26, palette::kInk, HAlign::Left);
    if (r < 2) e[row.first + 5] = &node(sheet, n + "Gap", 130, y, 1, 1);
    dialog.rows[r] = {e[row.first], e[row.first + 1], e[row.first + 3], e[row.first + 4]};
  }
  e[20] = &b.translate(
      label(dim, "PriceCaption", "Price", 64, 640, 200, 44, 26, palette::kInkSoft, HAlign::Left),
      "UI_GAMESHOP_PRICE");
  e[layout::kDialogPrice] =
      &richLabel(dim, "Price", "", 260, 640, 220, 44, 30, palette::kInk, HAlign::Right);
  ViewObject& accept = button(dim, "AcceptBuyGame", "Buy", 64, 706, 196, 74, palette::kPositive);
  b.translate(accept.child(0), "UI_GAMESHOP_BUY");
  bindBuy(c, accept);
  ViewObject& decline =
      button(dim, "DeclineBuyGame", "Cancel", 284, 706, 196, 74, palette::kPanelDark);
  b.translate(decline.child(0), "UI_GAMESHOP_CANCEL");
  bindBuy(c, decline);
  e[layout::kDialogAccept] = &accept;
  e[layout::kDialogDecline] = &decline;
  // Everything in the dialog fades, the requirement marks and the buttons' captions
  // too, so it fades as one when it closes (the card, opaque at once, only fades out).
  const std::function<void(ViewObject&)> fades = [&fades](ViewObject& o) {
    if (o.image || o.text || o.richText) o.animation = player();
    for (std::size_t i = 0; i < o.childCount(); ++i) fades(o.child(i));
  };
  for (std::size_t i = 0; i < dim.childCount(); ++i) fades(dim.child(i));
  ShopRefs& refs = c.shops().refs;
  refs.PanelShopGame = &dim;
  refs.PanelBuyGame = e;
  dialog.card = e[0];
  dialog.sheet = &sheet;
  dialog.title = e[1];
  dialog.gameName = e[layout::kDialogGameName];
  dialog.recommended = &recommended;
  dialog.priceCaption = e[20];
  dialog.price = e[layout::kDialogPrice];
  dialog.accept = &accept;
  dialog.decline = &decline;
  b.scene.onTextScale([dialog](float s) { layoutBuyDialog(dialog, s); });
}

// The parts of a games shop card that its layout moves.
struct GameCard {
  ViewObject* card;
  ViewObject* icon;
  ViewObject* name;
  ViewObject* price;
  ViewObject* priceLabel;
  ViewObject* owned;
  float trendX;  // where the newspaper's trending pill lies on a card of the normal size
};

// Three cards to a row at the normal size; two at a larger one, where a name
// has two lines of a wider card and the owned mark the width of its word.
void layoutGamesShop(ViewObject& list, const std::vector<GameCard>& cards, float s) {
  const std::size_t columns = s <= 1 ? 3 : 2;
  const float w = s <= 1 ? 160 : 245;
  const float nameH = s <= 1 ? 70 : 2 * lineHeight(17, s);
  const float priceH = s <= 1 ? 36 : lineHeight(22, s);
  const float h = s <= 1 ? 190 : 80 + nameH + priceH + 6;
  for (std::size_t at = 0; at < cards.size(); ++at) {
    const GameCard& g = cards[at];
    place(*g.card, static_cast<float>(at % columns) * (w + 10),
          static_cast<float>(at / columns) * (h + 10), w, h);
    place(*g.icon, (w - 70) / 2, 8, 70, 70);
    place(*g.name, 8, 80, w - 16, nameH);
    place(*g.price, 0, s <= 1 ? 150 : 80 + nameH, w, priceH);
    place(*g.priceLabel, 0, 0, w, priceH);
    place(*g.owned, 0, 0, w, priceH);
    // The trending pill, added with the newspaper's marks, keeps its place on a
    // card of the normal size and the middle of a wider one.
    if (ViewObject* trend = g.card->childNamed("Trending")) {
      const float tw = trend->rect.offsetMax.x - trend->rect.offsetMin.x;
      const float th = trend->rect.offsetMax.y - trend->rect.offsetMin.y;
      const float x = s <= 1 ? g.trendX : (w - tw) / 2;
      place(*trend, x, -trend->rect.offsetMax.y, tw, th);
    }
  }
  const std::size_t rows = (cards.size() + columns - 1) / columns;
  place(list, 0, 0, 500, static_cast<float>(rows) * (h + 10));
}

}  // namespace

void buildGamesShop(MainSceneBuild& b, VisualShop& shop) {
  Controller& c = b.controller;
  shop.objs[VisualShop::kGamePriceGroup].assign(c.gamesShops.size(), nullptr);
  const auto& forSale = b.services.content.gamesShops;
  std::size_t shown = 0;
  for (const GamesShop& g : forSale) shown += g.forSale ? 1 : 0;
  ViewObject& list = scrollList(*c.PanelShopGames, "Games", 20, 180, 500, 680,
                                static_cast<float>((shown + 2) / 3) * 200.0F);
  std::vector<GameCard> cards;
  std::size_t at = 0;
  for (std::size_t n = 0; n < forSale.size(); ++n) {
    const GamesShop& game = forSale[n];
    if (!game.forSale) continue;
    const std::string name = std::to_string(n);
    const float x = static_cast<float>(at % 3) * 170;
    const float y = static_cast<float>(at / 3) * 200;
    ++at;
    ViewObject& btn = button(list, name, "", x, y, 160, 190, palette::kPanel);
    btn.tag = "Game";
    btn.image->cornerRadius = 16;
    bindBuy(c, btn);
    // Every name has room for two lines at one size, clear of the card's sides.
    ViewObject& icon = picture(btn, "Icon", game.img, 45, 8, 70, 70);
    ViewObject& nameLabel = label(btn, "Name", game.nameProduct, 8, 80, 144, 70, 17, palette::kInk);
    ViewObject& price = node(btn, "Price", 0, 150, 160, 36);
    ViewObject& priceLabel = richLabel(price, name, formatGeneral(game.cost) + " <sprite=0>", 0, 0,
                                       160, 36, 22, palette::kAccentAlt);
    priceLabel.tag = "GamesShopPrice";
    b.scene.add<PriceMark>(priceLabel, c.context(), &btn, palette::kNegative);
    ViewObject& owned = b.translate(
        label(price, "Owned", "Owned", 0, 0, 160, 36, 22, palette::kPositive), "UI_GAMESHOP_OWNED");
    owned.text->bold = true;
    owned.setActive(false);
    shop.objs[VisualShop::kGamePriceGroup][n] = &priceLabel;
    cards.push_back({&btn, &icon, &nameLabel, &price, &priceLabel, &owned, 0});
  }
  // The layout runs once the newspaper has added its pills, before any change of the size.
  b.scene.onTextScale([&list, cards, placed = false](float s) mutable {
    if (!placed) {
      for (GameCard& g : cards) {
        if (const ViewObject* trend = g.card->childNamed("Trending"))
          g.trendX = trend->rect.offsetMin.x;
      }
      placed = true;
    }
    layoutGamesShop(list, cards, s);
  });
  buildBuyDialog(b, *c.PanelShopGames);
}

}  // namespace kv
