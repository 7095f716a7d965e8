// SPDX-License-Identifier: MIT
// The content of the shop screens, the game library, the partner and advertiser
// lists and the channel information panel, and the shop display that fills them
// at start. The screen panels themselves come from the screen builder.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>

#include "controller/Controller.h"
#include "core/Denomination.h"
#include "economy/LockedLook.h"
#include "economy/PriceMark.h"
#include "economy/ShopLayout.h"
#include "economy/Shops.h"
#include "economy/ShopsMenuView.h"
#include "economy/VisualShop.h"
#include "platform/NumberFormat.h"
#include "scenes/LargerText.h"
#include "scenes/MainScene.h"
#include "scenes/Panels.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace layout = shop_layout;

namespace {

// A scroll area over `parent`; returns the content node that scrolls inside it.
ViewObject& scrollList(ViewObject& parent, const std::string& name, float x, float y, float w,
                       float h, float contentHeight) {
  ViewObject& area = node(parent, name, x, y, w, h);
  area.scrolls = true;
  area.clips = true;
  area.blocksInput = true;
  return node(area, "Content", 0, 0, w, contentHeight);
}

// Every press of a shop control goes through the one purchase handler.
void bindBuy(Controller& c, ViewObject& control) {
  control.button->onClick = [&c](ViewObject& self) { c.BuyBTN(self); };
}

// A white card that the purchase handler dispatches on by `tag` and name.
ViewObject& buyCard(Controller& c, ViewObject& parent, const std::string& name, const char* tag,
                    float x, float y, float w, float h) {
  ViewObject& card = button(parent, name, "", x, y, w, h, palette::kPanel);
  card.tag = tag;
  card.image->cornerRadius = 18;
  bindBuy(c, card);
  return card;
}

// The room a scroll area keeps around the cards it holds, where their shadows fall.
constexpr float kShadowRoom = 8;

AnimationPlayer player() {
  return AnimationPlayer{};
}

// A veil over a card the channel cannot take yet, with a badge of what it takes
// at the right edge, at `badgeY`: on a line whose right side the badge may cover,
// never over the name; the card under it still takes the press.
ViewObject& lockedVeil(MainSceneBuild& b, ViewObject& card, float w, float h, float followersNeeded,
                       float badgeY) {
  // The veil dims nothing: a locked card's name and terms are what the player
  // works towards, so they stay readable; the padlock badge tells it is locked.
  ViewObject& veil = panel(card, "LockedVeil", 0, 0, w, h, Color{0.93F, 0.94F, 0.97F, 0.0F}, 18);
  ViewObject& badge = panel(veil, "Badge", w - 196, badgeY, 184, 32, palette::kPanelDark, 16);
  const std::string text = "<sprite=0> " +
                           CompactNumber(followersNeeded).value_or(formatGeneral(followersNeeded)) +
                           " <sprite=1>";
  richLabel(badge, "Needs", text, 0, 0, 184, 32, 17, palette::kInkOnDark).richText->icons = {
      "icon_lock", "inline_followers"};
  b.scene.add<LockedLook>(veil, b.controller.context(), followersNeeded);
  return veil;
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
  b.scene.onTextScale([&list, cards](float s) {
    float y = 0;
    for (const ComponentCard& card : cards) {
      const float h = layoutComponentCard(card, s);
      place(*card.card, 0, y, 500, h);
      y += h + 10;
    }
    place(list, 0, 0, 500, y);
  });
}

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

// The parts of a library slot that its layout moves.
struct LibrarySlot {
  ViewObject* entry;
  ViewObject* background;
  ViewObject* frame;
  ViewObject* nameHolder;
  ViewObject* name;
};

// Four slots to a row at the normal size; at a larger one three (125 %) or two
// (150 %), so that a name's longest word has the width of its slot, with three
// or two lines for the name under the game's picture.
void layoutLibrary(ViewObject& list, const std::vector<LibrarySlot>& slots, float s) {
  const std::size_t columns = s <= 1 ? 4 : s < 1.4F ? 3 : 2;
  const float gap = 7;
  const float w = s <= 1 ? 118 : (500 - gap * static_cast<float>(columns - 1)) / columns;
  // Three lines in the narrower slots of 125 %, two in the wider ones of 150 %.
  const float nameH = s <= 1 ? 52 : static_cast<float>(columns) * lineHeight(16, s);
  const float h = s <= 1 ? 160 : 104 + nameH + 4;
  const float step = s <= 1 ? 170 : h + 10;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const LibrarySlot& slot = slots[i];
    place(*slot.entry, static_cast<float>(i % columns) * (w + gap),
          static_cast<float>(i / columns) * step, w, h);
    place(*slot.background, 0, 0, w, h);
    place(*slot.frame, (w - 94) / 2, 8, 94, 94);
    place(*slot.nameHolder, 4, 104, w - 8, nameH);
    place(*slot.name, 0, 0, w - 8, nameH);
    // The trending pill, added with the newspaper's marks, stays centred at the top.
    if (ViewObject* trend = slot.entry->childNamed("Trending")) {
      const float tw = trend->rect.offsetMax.x - trend->rect.offsetMin.x;
      const float th = trend->rect.offsetMax.y - trend->rect.offsetMin.y;
      place(*trend, (w - tw) / 2, -trend->rect.offsetMax.y, tw, th);
    }
  }
  const std::size_t rows = (slots.size() + columns - 1) / columns;
  place(list, 0, 0, 500, static_cast<float>(rows) * step);
}

void buildLibrary(MainSceneBuild& b, VisualShop& shop) {
  Controller& c = b.controller;
  const auto slots = static_cast<std::size_t>(std::max(0, b.services.content.librarySlots));
  auto& library = c.shops().libraryGames;
  library.assign(slots, LibraryGame{});
  ViewObject& list = scrollList(*c.LibraryPanel, "Slots", 20, 180, 500, 680,
                                static_cast<float>((slots + 3) / 4) * 170.0F);
  std::vector<LibrarySlot> built;
  for (std::size_t s = 0; s < slots; ++s) {
    const float x = static_cast<float>(s % 4) * 125;
    const float y = static_cast<float>(s / 4) * 170;
    ViewObject& entry = button(list, std::to_string(s), "", x, y, 118, 160, palette::kPanel);
    entry.tag = "SelectGame";
    entry.image->color.a = 0;
    bindBuy(c, entry);
    // 0 the background that shows selection; 1 the frame (its child 0 the icon); 2 the name.
    ViewObject& background =
        panel(entry, "Background", 0, 0, 118, 160, c.clrs.empty() ? palette::kSlot : c.clrs[0], 14);
    ViewObject& frame = panel(entry, "Frame", 12, 8, 94, 94, Color::rgb(0xD5DAE6), 12);
    ViewObject& icon = picture(frame, "Icon", "", 5, 5, 84, 84);
    icon.image->enabled = false;
    ViewObject& nameHolder = node(entry, "NameHolder", 4, 104, 110, 52);
    ViewObject& name = label(nameHolder, "Name", "-", 0, 0, 110, 52, 16, palette::kInk);
    library[s].iconGame = &icon;
    library[s].textName = &name;
    shop.objs[VisualShop::kLibraryGroup].push_back(&entry);
    built.push_back({&entry, &background, &frame, &nameHolder, &name});
  }
  b.scene.onTextScale([&list, built](float s) { layoutLibrary(list, built, s); });
}

// "hatchback" -> "UI_CARTYPE_HATCHBACK".
std::string carTypeKey(const std::string& type) {
  std::string key = "UI_CARTYPE_";
  for (const char ch : type)
    key += ch == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return key;
}

// The longest car name fits its line at this size, so every car's name has the same.
constexpr float kCarNameSize = 22;

// The parts of a car card that its layout moves.
struct CarCard {
  ViewObject* card;
  ViewObject* picture;
  ViewObject* owned;
  ViewObject* ownedName;
  ViewObject* type;
  ViewObject* tag;
  ViewObject* price;
  ViewObject* priceLabel;
  ViewObject* buy;
  ViewObject* name;
};

// At a larger text size the picture gives the texts some of its width, the name
// has two lines, and the price tag (with the owned mark in its place) the
// height of its texts, so the card grows.
float layoutCarCard(const CarCard& c, float s) {
  if (s <= 1) {
    c.name->text->valign = VAlign::Middle;
    c.ownedName->text->valign = VAlign::Middle;
    place(*c.picture, 12, 12, 180, 126);
    place(*c.owned, 210, 92, 276, 44);
    place(*c.ownedName, 0, -80, 276, 38);
    place(*c.type, 210, 50, 276, 30);
    place(*c.tag, 210, 92, 276, 44);
    place(*c.price, 220, 92, 170, 44);
    place(*c.priceLabel, 0, 0, 170, 44);
    place(*c.buy, 400, 96, 86, 36);
    place(*c.name, 210, 12, 276, 38);
    return 150;
  }
  constexpr float kX = 144;
  constexpr float kW = 488 - kX;
  c.name->text->valign = VAlign::Top;
  c.ownedName->text->valign = VAlign::Top;
  float y = 10;
  const float nameH = 2 * lineHeight(22, s);
  place(*c.name, kX, y, kW, nameH);
  y += nameH;
  place(*c.type, kX, y, kW, lineHeight(18, s));
  y += lineHeight(18, s) + 6;
  const float tagH = lineHeight(24, s);
  place(*c.tag, kX, y, kW, tagH);
  place(*c.owned, kX, y, kW, tagH);
  // The owned car's name stands where the name of a car for sale does.
  place(*c.ownedName, 0, 10 - y, kW, nameH);
  place(*c.price, kX + 10, y, 190, tagH);
  place(*c.priceLabel, 0, 0, 190, tagH);
  place(*c.buy, kX + 200, y, kW - 210, tagH);
  const float h = y + tagH + 12;
  place(*c.picture, 12, (h - 124) / 2, 124, 124);
  return h;
}

void buildCarShop(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& list = scrollList(*c.PanelCarShop, "Cars", 20, 180, 500, 680,
                                static_cast<float>(c.carShop.size()) * 160.0F);
  std::vector<CarCard> cards;
  for (std::size_t n = 0; n < c.carShop.size(); ++n) {
    const CarShop& car = c.carShop[n];
    ViewObject& btn =
        buyCard(c, list, std::to_string(n), "Car", 0, static_cast<float>(n) * 160, 500, 150);
    // 0 picture, 1 owned mark, 2 body style, 3 and 5 for sale only (the tag, then "Buy" drawn
    // on it), 4 price (child 0), 6 name.
    ViewObject& pic = picture(btn, "Picture", car.img, 12, 12, 180, 126);
    ViewObject& owned = b.translate(
        label(btn, "Owned", "In garage", 210, 92, 276, 44, 26, palette::kPositive, HAlign::Left),
        "UI_CARS_OWNED");
    owned.text->bold = true;
    owned.setActive(false);
    // An owned car hides its name label with the rest of the sale; the mark carries the name
    // instead.
    ViewObject& ownedName = label(owned, "CarName", car.carName, 0, -80, 276, 38, kCarNameSize,
                                  palette::kInk, HAlign::Left);
    ownedName.text->bold = true;
    // The body style is a word of the content table: its name comes from the text tables.
    ViewObject& type = b.translate(
        label(btn, "Type", car.carType, 210, 50, 276, 30, 18, palette::kInkSoft, HAlign::Left),
        carTypeKey(car.carType));
    ViewObject& tag = panel(btn, "PriceTag", 210, 92, 276, 44, palette::kAccentAlt, 12);
    ViewObject& price = node(btn, "Price", 220, 92, 170, 44);
    ViewObject& priceLabel =
        richLabel(price, "PriceLabel", "", 0, 0, 170, 44, 24, palette::kInkOnDark, HAlign::Left);
    b.scene.add<Denomination>(priceLabel, c.counters());
    b.scene.add<PriceMark>(priceLabel, c.context(), &btn, Color::rgb(0xFFD6D6));
    ViewObject& buy = b.translate(
        label(btn, "BuyCaption", "Buy", 400, 96, 86, 36, 22, palette::kInkOnDark), "UI_CARS_BUY");
    ViewObject& name = label(btn, "Name", car.carName, 210, 12, 276, 38, kCarNameSize,
                             palette::kInk, HAlign::Left);
    name.text->bold = true;
    c.shops().refs.CarShopOBJS.push_back(&btn);
    cards.push_back(
        {&btn, &pic, &owned, &ownedName, &type, &tag, &price, &priceLabel, &buy, &name});
  }
  b.scene.onTextScale([&list, cards](float s) {
    float y = 0;
    for (const CarCard& card : cards) {
      const float h = layoutCarCard(card, s);
      place(*card.card, 0, y, 500, h);
      y += h + 10;
    }
    place(list, 0, 0, 500, y);
  });
}

// The parts of an outfit card that its layout moves.
struct OutfitCard {
  ViewObject* card;
  ViewObject* picture;
  ViewObject* status;
  ViewObject* owned;
  ViewObject* price;
  ViewObject* worn;
};

// Three outfits to a row at the normal size; two at a larger one, where the
// price and the owned mark have the width of a wider card, and the grid scrolls.
void layoutClothesShop(ViewObject& grid, const std::vector<OutfitCard>& cards, float s) {
  const std::size_t columns = s <= 1 ? 3 : 2;
  const float w = s <= 1 ? 160 : 245;
  const float statusH = s <= 1 ? 44 : lineHeight(22, s);
  const float h = s <= 1 ? 162 : 112 + statusH + 6;
  const float step = s <= 1 ? 170 : h + 10;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const OutfitCard& o = cards[i];
    place(*o.card, 20 + static_cast<float>(i % columns) * (w + 10),
          kShadowRoom + static_cast<float>(i / columns) * step, w, h);
    place(*o.picture, (w - 100) / 2, 6, 100, 100);
    place(*o.status, 0, 112, w, statusH);
    place(*o.owned, 0, 0, w, statusH);
    place(*o.price, 0, 0, w, statusH);
    place(*o.worn, w - 108, 6, 102, 28);
  }
  const std::size_t rows = (cards.size() + columns - 1) / columns;
  place(grid, 0, 0, 540, static_cast<float>(rows) * step - (step - h) + 2 * kShadowRoom);
}

void buildClothesShop(MainSceneBuild& b) {
  Controller& c = b.controller;
  // The outfits lie in an area that scrolls once they are taller than the screen.
  // It spans the screen's width with a margin above and below, so the cards' shadows are not cut.
  ViewObject& area =
      node(*c.ClothesPanelShop, "OutfitList", 0, 180 - kShadowRoom, 540, 680 + 2 * kShadowRoom);
  area.scrolls = true;
  area.clips = true;
  area.blocksInput = true;
  ViewObject& grid = node(area, "Outfits", 0, 0, 540, 680 + kShadowRoom);
  const std::size_t count = c.clothesShop_.empty() ? 0 : c.clothesShop_[0].gender.size();
  std::vector<OutfitCard> cards;
  for (std::size_t i = 0; i < count; ++i) {
    const float x = 20 + static_cast<float>(i % 3) * 170;
    const float y = kShadowRoom + static_cast<float>(i / 3) * 170;
    ViewObject& btn = button(grid, std::to_string(i), "", x, y, 160, 162, palette::kPanel);
    btn.tag = "Clothes";
    btn.image->cornerRadius = 16;
    bindBuy(c, btn);
    ViewObject& pic = picture(btn, "Picture", c.clothesShop_[0].gender[i].img, 30, 6, 100, 100);
    ViewObject& status = node(btn, "Status", 0, 112, 160, 44);
    ViewObject& owned = b.translate(
        label(status, "Owned", "Owned", 0, 0, 160, 44, 22, palette::kPositive), "UI_CLOTHES_OWNED");
    owned.text->bold = true;
    owned.setActive(false);
    ViewObject& price =
        richLabel(status, "Price", formatGeneral(c.clothesShop_[0].gender[i].cost) + " <sprite=0>",
                  0, 0, 160, 44, 22, palette::kAccentAlt);
    b.scene.add<PriceMark>(price, c.context(), &btn, palette::kNegative);
    // Child 2: the outfit being worn; the pill has room for its word at the largest text size.
    ViewObject& worn = panel(btn, "Worn", 52, 6, 102, 28, palette::kPositive, 14);
    b.translate(label(worn, "Text", "Worn", 0, 0, 102, 28, 15, palette::kInkOnDark),
                "UI_CLOTHES_WORN")
        .text->bold = true;
    worn.setActive(false);
    c.shops().refs.ClothesOBJS.push_back(&btn);
    cards.push_back({&btn, &pic, &status, &owned, &price, &worn});
  }
  b.scene.onTextScale([&grid, cards](float s) { layoutClothesShop(grid, cards, s); });
}

// The parts of a partner row that its layout moves.
struct PartnerRow {
  ViewObject* row;
  ViewObject* name;
  ViewObject* joined;
  ViewObject* needs;
  ViewObject* needsCaption;
  ViewObject* rateCaption;
  ViewObject* rate;
  ViewObject* veil;
  ViewObject* badge;
};

// At the normal size a row is three lines, the joined mark beside the name; at a
// larger one the name may take two lines across the whole row, the caption and
// the rate two lines each, and the joined mark a line of its own at the foot, so
// the rows grow and the list scrolls.
float layoutPartnerRow(const PartnerRow& r, float s) {
  if (s <= 1) {
    r.name->text->valign = VAlign::Middle;
    place(*r.name, 20, 10, 330, 40);
    place(*r.joined, 340, 10, 140, 40);
    place(*r.needs, 250, 56, 230, 36);
    place(*r.needsCaption, 20, 56, 240, 36);
    place(*r.rateCaption, 20, 94, 110, 36);
    place(*r.rate, 130, 94, 350, 36);
    place(*r.badge, 500 - 196, 58, 184, 32);
    return 140;
  }
  // A name on one line keeps to the top.
  r.name->text->valign = VAlign::Top;
  float y = 10;
  place(*r.name, 20, y, 460, 2 * lineHeight(26, s));
  y += 2 * lineHeight(26, s);
  const float needsH = 2 * lineHeight(20, s);
  place(*r.needsCaption, 20, y, 300, needsH);
  place(*r.needs, 320, y, 160, needsH);
  place(*r.badge, 500 - 196, y + (needsH - 32) / 2, 184, 32);
  y += needsH + 4;
  const float rateH = 2 * lineHeight(20, s);
  place(*r.rateCaption, 20, y, 120, rateH);
  place(*r.rate, 140, y, 340, rateH);
  y += rateH;
  place(*r.joined, 20, y, 460, lineHeight(24, s));
  return y + lineHeight(24, s) + 4;
}

void buildPartners(MainSceneBuild& b, VisualShop& shop) {
  Controller& c = b.controller;
  ViewObject& panelRef = *c.PartnersPanel;
  ViewObject& hint = b.translate(label(panelRef, "Hint", "A partner program pays for views", 20,
                                       180, 500, 40, 22, palette::kInkSoft),
                                 "UI_PARTNERS_HINT");
  // The area spans the screen's width with a margin around the rows, so their shadows are not cut.
  ViewObject& list =
      scrollList(panelRef, "Partners", 0, 232 - kShadowRoom, 540, 628 + kShadowRoom,
                 static_cast<float>(c.partners.size()) * 154.0F - 14 + 2 * kShadowRoom);
  std::vector<PartnerRow> rows;
  for (std::size_t p = 0; p < c.partners.size(); ++p) {
    const PartnersInfo& partner = c.partners[p];
    ViewObject& row = buyCard(c, list, std::to_string(p), "Partners", 20,
                              kShadowRoom + static_cast<float>(p) * 154, 500, 140);
    // 0 name, 1 joined mark; 2 and 5 the labels of the shop display.
    ViewObject& name =
        label(row, "Name", partner.name, 20, 10, 330, 40, 26, palette::kInk, HAlign::Left);
    name.text->bold = true;
    ViewObject& joined = b.translate(
        label(row, "Joined", "Joined", 340, 10, 140, 40, 24, palette::kPositive, HAlign::Right),
        "UI_PARTNERS_JOINED");
    joined.text->bold = true;
    joined.setActive(false);
    ViewObject& needs = label(row, std::to_string(p), formatGeneral(partner.FollowersNeed), 250, 56,
                              230, 36, 22, palette::kInk, HAlign::Right);
    needs.tag = "RequeredFollowers";
    ViewObject& needsCaption = b.translate(label(row, "NeedsCaption", "Followers needed:", 20, 56,
                                                 240, 36, 20, palette::kInkSoft, HAlign::Left),
                                           "UI_PARTNERS_NEEDS");
    ViewObject& rateCaption = b.translate(
        label(row, "RateCaption", "Rate", 20, 94, 110, 36, 20, palette::kInkSoft, HAlign::Left),
        "UI_PARTNERS_RATE");
    ViewObject& rate =
        richLabel(row, "Rate", "", 130, 94, 350, 36, 20, palette::kAccentAlt, HAlign::Right);
    rate.tag = "RevenueViews";
    // Over the followers needed, which the badge says again.
    ViewObject& veil = lockedVeil(b, row, 500, 140, partner.FollowersNeed, 58);
    rows.push_back(
        {&row, &name, &joined, &needs, &needsCaption, &rateCaption, &rate, &veil, &veil.child(0)});
    c.shops().refs.PartnersOBJS.push_back(&row);
    shop.objs[VisualShop::kPartnerGroup].push_back(&needs);
    shop.objs[VisualShop::kPartnerGroup].push_back(&rate);
  }
  ViewObject& bar = *panelRef.childNamed("TitleBar");
  b.scene.onTextScale([&bar, &hint, &list, rows](float s) {
    // The title and the hint take a second line at a larger size.
    const float barH = s <= 1 ? 72 : std::max(72.0F, 2 * lineHeight(32, s) + 8);
    place(bar, 0, 96, 540, barH);
    place(bar.child(0), 20, 0, 500, barH);
    const float hintH = s <= 1 ? 40 : 2 * lineHeight(22, s);
    place(hint, 20, 96 + barH + 12, 500, hintH);
    const float top = 96 + barH + 12 + hintH + 12 - kShadowRoom;
    float y = kShadowRoom;
    for (const PartnerRow& r : rows) {
      const float h = layoutPartnerRow(r, s);
      place(*r.row, 20, y, 500, h);
      place(*r.veil, 0, 0, 500, h);
      y += h + 14;
    }
    place(*list.parent(), 0, top, 540, 860 - top);
    place(list, 0, 0, 540, y - 14 + kShadowRoom);
  });
}

// The parts of an advertiser row that its layout moves.
struct AdvertiserRow {
  ViewObject* row;
  ViewObject* logo;
  ViewObject* chosen;
  ViewObject* needs;
  ViewObject* pays;
  ViewObject* name;
  ViewObject* veil;
  ViewObject* badge;
};

// At a larger size the logo gives the texts some of its room, the name may take
// two lines and the chosen mark widens beside the payment; the row grows.
float layoutAdvertiserRow(const AdvertiserRow& r, float s) {
  if (s <= 1) {
    r.name->text->valign = VAlign::Middle;
    place(*r.logo, 10, 10, 90, 90);
    place(*r.chosen, 340, 72, 146, 32);
    place(*r.needs, 116, 42, 370, 30);
    place(*r.pays, 116, 72, 220, 32);
    place(*r.name, 116, 8, 370, 34);
    place(*r.badge, 500 - 196, 70, 184, 32);
    return 110;
  }
  r.name->text->valign = VAlign::Top;
  place(*r.logo, 10, 10, 76, 76);
  float y = 8;
  place(*r.name, 96, y, 390, 2 * lineHeight(22, s));
  y += 2 * lineHeight(22, s);
  place(*r.needs, 96, y, 390, lineHeight(20, s));
  y += lineHeight(20, s);
  const float paysH = lineHeight(22, s);
  place(*r.pays, 96, y, 200, paysH);
  place(*r.chosen, 296, y, 190, paysH);
  place(*r.badge, 500 - 196, y + (paysH - 32) / 2, 184, 32);
  return y + paysH + 8;
}

void buildAdvertisers(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& panelRef = *c.ADPanel;
  ViewObject& hint = b.translate(label(panelRef, "Hint", "An advertiser pays extra for a video", 20,
                                       176, 500, 40, 22, palette::kInkSoft),
                                 "UI_ADVERTISERS_HINT");
  ViewObject& list = scrollList(panelRef, "Advertisers", 20, 222, 500, 638,
                                static_cast<float>(c.adTypes.size()) * 120.0F);
  std::vector<AdvertiserRow> rows;
  for (std::size_t n = 0; n < c.adTypes.size(); ++n) {
    const ADType& ad = c.adTypes[n];
    ViewObject& row =
        buyCard(c, list, std::to_string(n), "ADSelect", 0, static_cast<float>(n) * 120, 500, 110);
    // 0 logo, 1 chosen mark, 2 requirement, 3 payment, 4 name.
    ViewObject& logo = picture(row, "Logo", ad.adIMG, 10, 10, 90, 90);
    ViewObject& chosen = b.translate(
        label(row, "Chosen", "Chosen", 340, 72, 146, 32, 22, palette::kPositive, HAlign::Right),
        "UI_ADVERTISERS_CHOSEN");
    chosen.text->bold = true;
    chosen.setActive(false);
    ViewObject& needs =
        label(row, "Needs", "", 116, 42, 370, 30, 20, palette::kInkSoft, HAlign::Left);
    ViewObject& pays =
        richLabel(row, "Pays", "", 116, 72, 220, 32, 22, palette::kAccentAlt, HAlign::Left);
    ViewObject& name =
        label(row, "Name", ad.adName, 116, 8, 370, 34, 22, palette::kInk, HAlign::Left);
    name.text->bold = true;
    // Where the chosen mark goes: a locked advertiser cannot be chosen.
    ViewObject& veil = lockedVeil(b, row, 500, 110, static_cast<float>(ad.FollowersMin), 70);
    rows.push_back({&row, &logo, &chosen, &needs, &pays, &name, &veil, &veil.child(0)});
    c.shops().refs.AdObjs.push_back(AdRow{{&needs, &pays}, static_cast<int>(n)});
  }
  b.scene.onTextScale([&hint, &list, rows](float s) {
    const float hintH = s <= 1 ? 40 : 2 * lineHeight(22, s);
    place(hint, 20, 176, 500, hintH);
    const float top = s <= 1 ? 222 : 176 + hintH + 8;
    float y = 0;
    for (const AdvertiserRow& r : rows) {
      const float h = layoutAdvertiserRow(r, s);
      place(*r.row, 0, y, 500, h);
      place(*r.veil, 0, 0, 500, h);
      y += h + 10;
    }
    place(*list.parent(), 20, top, 500, 860 - top);
    place(list, 0, 0, 500, y);
  });
}

void buildChannelInfo(MainSceneBuild& b, VisualShop& shop) {
  Controller& c = b.controller;
  ViewObject& info = *c.InfoChannelPanel;
  auto& labels = shop.objs[VisualShop::kChannelInfoGroup];
  labels.assign(10, nullptr);
  static const char* keys[] = {"UI_INFO_FOLLOWERS", "UI_INFO_VIEWS",    "UI_INFO_VIDEOS",
                               "UI_INFO_POINTS",    "UI_INFO_PARTNER",  "UI_INFO_TIME",
                               "UI_INFO_CHANNEL",   "UI_INFO_CHARACTER"};
  static const char* captions[] = {"Followers",       "Total views", "Videos",  "Quality points",
                                   "Partner program", "Time played", "Channel", "Creator"};
  ViewObject& pictures = panel(info, "Pictures", 20, 180, 500, 210, palette::kPanel, 20);
  ViewObject& icon = picture(pictures, "ChannelIcon", "", 60, 14, 140, 140);
  ViewObject& look = picture(pictures, "CharacterPicture", "", 300, 14, 140, 140);
  b.translate(label(pictures, "IconCaption", "Icon", 30, 160, 200, 40, 20, palette::kInkSoft),
              "UI_INFO_ICON");
  b.translate(label(pictures, "LookCaption", "Look", 270, 160, 200, 40, 20, palette::kInkSoft),
              "UI_INFO_LOOK");
  labels[8] = &icon;
  labels[9] = &look;
  ViewObject& rows = panel(info, "Rows", 20, 404, 500, 8 * 56.0F + 12, palette::kPanel, 20);
  for (std::size_t i = 0; i < 8; ++i) {
    const float y = 6 + static_cast<float>(i) * 56;
    b.translate(label(rows, std::string("Caption") + std::to_string(i), captions[i], 20, y, 220, 52,
                      22, palette::kInkSoft, HAlign::Left),
                keys[i]);
    ViewObject& value =
        i == 0 ? richLabel(rows, "Value0", "", 230, y, 250, 52, 24, palette::kInk, HAlign::Right)
               : label(rows, "Value" + std::to_string(i), "", 230, y, 250, 52, 24, palette::kInk,
                       HAlign::Right);
    if (i == 0) value.richText->icons = {"inline_followers"};
    if (i < 6) value.tag = "InfoAboutChannel";
    if (value.text) value.text->bold = true;
    if (value.richText) value.richText->bold = true;
    labels[i] = &value;
  }
}

// One card of the shops menu: the whole card is the button that opens the shop,
// with a picture plate on the left, the shop's name and what it is for, and a
// strip at the bottom that says where the player stands in it.
struct ShopCard {
  ViewObject* card;
  ViewObject* plate;
  ViewObject* hint;
  ViewObject* strip;
  ViewObject* status;
  // The plate's pictures, at their place on a plate of the normal size (160).
  std::vector<std::pair<ViewObject*, Rect>> pictures;
};

ShopCard shopCard(MainSceneBuild& b, ViewObject& menu, const std::string& target,
                  const char* nameKey, const char* name, const char* hintKey, const char* hint,
                  float y, Color color) {
  ViewObject& card = navButton(b, menu, target, nameKey, name, 20, y, 500, 280, color);
  card.image->cornerRadius = 28;
  ViewObject& caption = card.child(0);
  place(caption, 200, 22, 284, 52);
  caption.text->size = 30;
  caption.text->halign = HAlign::Left;
  ViewObject& plate = panel(card, "Plate", 20, 20, 160, 160, palette::kPanel, 24);
  ViewObject& hintLabel = b.translate(
      label(card, "Hint", hint, 200, 78, 284, 100, 21, palette::kInkOnDark, HAlign::Left), hintKey);
  ViewObject& strip = panel(card, "Standing", 20, 200, 460, 60, Color{0, 0, 0, 0.2F}, 20);
  ViewObject& status = label(strip, "Text", "", 12, 0, 436, 60, 22, palette::kInkOnDark);
  status.text->bold = true;
  return {&card, &plate, &hintLabel, &strip, &status, {}};
}

ViewObject& platePicture(ShopCard& card, const std::string& name, float x, float y, float size) {
  ViewObject& pic = picture(*card.plate, name, "", x, y, size, size);
  card.pictures.push_back({&pic, Rect{x, y, size, size}});
  return pic;
}

// At the normal size the name and the hint stand beside the plate; at a larger
// one the name takes the card's width above a smaller plate, the hint the room
// beside it for three lines, and the strip two lines, so the card grows.
float layoutShopCard(const ShopCard& c, float s) {
  ViewObject& caption = c.card->child(0);
  if (s <= 1) {
    place(caption, 200, 22, 284, 52);
    place(*c.plate, 20, 20, 160, 160);
    for (const auto& [pic, r] : c.pictures) place(*pic, r.x, r.y, r.w, r.h);
    place(*c.hint, 200, 78, 284, 100);
    place(*c.strip, 20, 200, 460, 60);
    place(*c.status, 12, 0, 436, 60);
    return 280;
  }
  constexpr float kPlate = 140;
  const float captionH = lineHeight(30, s);
  place(caption, 20, 16, 460, captionH);
  const float plateY = 16 + captionH + 8;
  place(*c.plate, 20, plateY, kPlate, kPlate);
  const float k = kPlate / 160;
  for (const auto& [pic, r] : c.pictures) place(*pic, r.x * k, r.y * k, r.w * k, r.h * k);
  place(*c.hint, 20 + kPlate + 20, plateY, 460 - kPlate - 20, kPlate);
  const float stripY = plateY + kPlate + 16;
  const float stripH = 2 * lineHeight(22, s);
  place(*c.strip, 20, stripY, 460, stripH);
  place(*c.status, 12, 0, 436, stripH);
  return stripY + stripH + 20;
}

void buildShopsMenu(MainSceneBuild& b) {
  Controller& c = b.controller;
  if (c.PanelSelectShop == nullptr) return;
  ViewObject& menu = *c.PanelSelectShop;
  // A slow colour drift on the shop banner.
  ViewObject& banner = panel(menu, "Banner", 20, 188, 500, 56, palette::kAccentAlt, 20);
  ViewObject& bannerText = b.translate(
      label(banner, "Text", "Better gear, better videos", 16, 0, 468, 56, 22, palette::kInkOnDark),
      "UI_SELECTSHOP_BANNER");
  bannerText.text->bold = true;
  b.scene.add<RandomColorsAtShop>(banner, c.context().random);
  // The cards scroll under the banner where the text size makes them taller than the screen;
  // the area spans the screen's width and keeps a margin above and below the cards,
  // so their shadows are not cut.
  ViewObject& cards = scrollList(menu, "Cards", 0, 262 - kShadowRoom, 540, 598 + kShadowRoom,
                                 576 + 2 * kShadowRoom);

  ShopsMenuView& view = b.scene.add<ShopsMenuView>(menu, c.shops(), b.services.languagesManager);
  ShopCard parts = shopCard(
      b, cards, "Shop", "UI_SELECTSHOP_COMPONENTS", "Components", "UI_SELECTSHOP_COMPONENTS_HINT",
      "Record faster and earn quality points", kShadowRoom, palette::kAccentAlt);
  for (std::size_t k = 0; k < ShopsMenuView::kShownKinds; ++k) {
    const float x = 8 + static_cast<float>(k % 2) * 76;
    const float y = 8 + static_cast<float>(k / 2) * 76;
    view.parts[k] = &platePicture(parts, "Part" + std::to_string(k), x, y, 68);
  }
  view.componentsStatus = parts.status;
  ShopCard clothes = shopCard(b, cards, "ClothesShop", "UI_SELECTSHOP_CLOTHES", "Clothes",
                              "UI_SELECTSHOP_CLOTHES_HINT", "New outfits for your character",
                              kShadowRoom + 296, palette::kAccent);
  view.outfit = &platePicture(clothes, "Outfit", 12, 12, 136);
  view.clothesStatus = clothes.status;
  b.scene.onTextScale([&banner, &bannerText, &cards, parts, clothes](float s) {
    const float bannerH = s <= 1 ? 56 : 2 * lineHeight(22, s);
    place(banner, 20, 188, 500, bannerH);
    place(bannerText, 16, 0, 468, bannerH);
    const float top = 188 + bannerH + 18 - kShadowRoom;
    const float first = layoutShopCard(parts, s);
    const float second = layoutShopCard(clothes, s);
    place(*parts.card, 20, kShadowRoom, 500, first);
    place(*clothes.card, 20, kShadowRoom + first + 16, 500, second);
    place(*cards.parent(), 0, top, 540, 860 - top);
    place(cards, 0, 0, 540, first + 16 + second + 2 * kShadowRoom);
  });
}

}  // namespace

void buildEconomyScreens(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& holder = b.canvas.addChild("VisualShop");
  VisualShop& shop = b.scene.add<VisualShop>(holder, c.shops(), c.newspaper(), c.skills);
  ShopRefs& refs = c.shops().refs;
  refs.visualShop = &shop;
  // The money counter shakes when a price cannot be paid.
  if (ViewObject* hud = b.canvas.childNamed("HUD")) {
    if (ViewObject* money = hud->childNamed("Money")) {
      money->animation = AnimationPlayer{};
      money->animation->defaultClip = "money_short";
      refs.MoneyText = money;
    }
  }
  buildComponentShop(b, shop);
  buildGamesShop(b, shop);
  buildLibrary(b, shop);
  buildCarShop(b);
  buildClothesShop(b);
  buildPartners(b, shop);
  buildAdvertisers(b);
  buildChannelInfo(b, shop);
  buildShopsMenu(b);
}

}  // namespace kv
