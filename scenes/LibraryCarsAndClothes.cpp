// SPDX-License-Identifier: MIT
// The game library, the car dealer and the clothes shop: their cards and the
// layout each takes at a larger text size. The screen panels themselves come from
// the screen builder.
#include <algorithm>
#include <cctype>

#include "controller/Controller.h"
#include "core/Denomination.h"
#include "economy/PriceMark.h"
#include "economy/Shops.h"
#include "economy/VisualShop.h"
#include "platform/NumberFormat.h"
#include "scenes/LargerText.h"
#include "scenes/ShopScreens.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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
  b.scene.onTextScale([&list, cards](float s) { stackCards(list, cards, s, layoutCarCard); });
}

namespace {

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

}  // namespace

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

}  // namespace kv
