// SPDX-License-Identifier: MIT
// The economy screens' entry: the shop display that fills them at start, the
// money counter's shake, the channel information panel and the shops menu; and
// the scroll areas and cards the shop screens' files share. The shops, the
// library, the partners and the advertisers are built in their own files.
#include "controller/Controller.h"
#include "economy/Shops.h"
#include "economy/ShopsMenuView.h"
#include "economy/VisualShop.h"
#include "scenes/LargerText.h"
#include "scenes/MainScene.h"
#include "scenes/Panels.h"
#include "scenes/ShopScreens.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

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

namespace {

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
