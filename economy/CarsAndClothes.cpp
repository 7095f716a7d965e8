// SPDX-License-Identifier: MIT
// Status purchases: cars, bought once each, and outfits for the character type
// chosen at creation, bought once and then worn for free.
#include "core/Denomination.h"
#include "core/StoreKeys.h"
#include "economy/ShopLayout.h"
#include "economy/Shops.h"
#include "onboarding/ChannelAndCharacter.h"
#include "platform/NumberFormat.h"

namespace kv {

namespace layout = shop_layout;

namespace {

// Takes and returns pointers so that lookups can be nested: a null parent or an index past the
// last child gives null, and setShown ignores null, so a card lacking a child is skipped at that
// part.
ViewObject* childAt(ViewObject* o, std::size_t i) {
  return o != nullptr && i < o->childCount() ? &o->child(i) : nullptr;
}
void setShown(ViewObject* o, bool shown) {
  if (o != nullptr) o->setActive(shown);
}

void showOwnedCar(ViewObject& car) {
  setShown(childAt(&car, layout::kCarOwnedMark), true);
  setShown(childAt(&car, layout::kCarSaleCaption), false);
  setShown(childAt(&car, layout::kCarSaleTag), false);
  // The price, which the owned mark takes the place of.
  setShown(childAt(&car, layout::kCarPrice), false);
  setShown(childAt(&car, layout::kCarName), false);
}

}  // namespace

// The button's object name is the car's number, and that one number picks the price in carShop,
// the owned key in the store and the card to redraw. A name that is no number, or one outside
// carShop, does nothing.
void Shops::BuyCar(ViewObject& carButton) {
  const auto n = parseInt(carButton.name);
  if (!n || *n < 0 || *n >= static_cast<int>(carShop.size())) return;
  PrefStore& p = context_.store;
  const std::string key = keys::carOwned(*n);
  // Checked before the price, so pressing an owned car neither charges again nor leads to NoMoney.
  if (p.getInt(key) == 1) return;
  const float cost = carShop[static_cast<std::size_t>(*n)].cost;
  // Only less money than the price is refused: with 500 in hand a car costing 500 is bought and
  // leaves 0.
  if (p.getFloat(keys::Money) < cost) {
    NoMoney();
    return;
  }
  p.setInt(key, 1);
  p.setFloat(keys::Money, p.getFloat(keys::Money) - cost);
  // The card is redrawn from the list of cards, after the purchase is stored; a missing card
  // leaves the purchase standing.
  const auto& cars = refs.CarShopOBJS;
  if (static_cast<std::size_t>(*n) < cars.size() && cars[static_cast<std::size_t>(*n)] != nullptr) {
    showOwnedCar(*cars[static_cast<std::size_t>(*n)]);
  }
  context_.effects.PlaySound(2);
}

// Rebuilds the cards from the store and carShop, matching them by position, and stops at the end
// of the shorter list. Null cards are passed over without shifting the numbers of those after
// them.
void Shops::RefreshCarCards() {
  PrefStore& p = context_.store;
  const auto& cars = refs.CarShopOBJS;
  for (std::size_t i = 0; i < cars.size() && i < carShop.size(); ++i) {
    ViewObject* car = cars[i];
    if (car == nullptr) continue;
    if (ViewObject* price = childAt(childAt(car, layout::kCarPrice), layout::kHeldLabel);
        price != nullptr && price->richText) {
      price->richText->text = formatGeneral(carShop[i].cost);
      // The component belonging to this label is found by comparing object addresses across the
      // whole scene. It is called after the text is set, so it meets the new price and not the
      // former one.
      for (const auto& comp : context_.runtime.scene()->components()) {
        if (auto* d = dynamic_cast<Denomination*>(comp.get());
            d != nullptr && &d->object() == price) {
          d->DenominationText();
        }
      }
    }
    if (p.getInt(keys::carOwned(static_cast<int>(i))) == 1) {
      showOwnedCar(*car);
      if (car->button) car->button->interactable = false;
    } else {
      setShown(childAt(car, layout::kCarOwnedMark), false);
      setShown(childAt(car, layout::kCarSaleTag), true);
      setShown(childAt(car, layout::kCarPrice), true);
      if (ViewObject* name = childAt(car, layout::kCarName); name != nullptr && name->text)
        name->text->text = carShop[i].carName;
    }
  }
}

// One press both buys and wears: an outfit not yet owned is paid for first, then either kind
// becomes the worn one. The character type picks the outfit list and the button's name the entry
// in it, while the owned key is built from the entry number alone.
void Shops::PressClothes(ViewObject& outfitButton) {
  PrefStore& p = context_.store;
  const auto i = parseInt(outfitButton.name);
  const int type = p.getInt(keys::CharacterType);
  if (!i || type < 0 || type >= static_cast<int>(clothesShop_.size())) return;
  const auto& outfits = clothesShop_[static_cast<std::size_t>(type)].gender;
  if (*i < 0 || *i >= static_cast<int>(outfits.size())) return;
  const std::string key = keys::clothesOwned(*i);
  // Read before anything is written, because the former look is still needed below to mark it
  // owned.
  const int worn = p.getInt(keys::selectedIcoCharacter);
  // The worn look counts as owned even with no owned flag, so pressing it never charges.
  if (p.getInt(key) != 1 && *i != worn) {
    const float cost = outfits[static_cast<std::size_t>(*i)].cost;
    // Leaving here keeps the former look on, since the selection is stored only further down.
    if (p.getFloat(keys::Money) < cost) {
      NoMoney();
      return;
    }
    p.setInt(key, 1);
    p.setFloat(keys::Money, p.getFloat(keys::Money) - cost);
    ViewObject* status = childAt(&outfitButton, layout::kOutfitStatus);
    setShown(childAt(status, layout::kOutfitPrice), false);
    setShown(childAt(status, layout::kOutfitOwned), true);
    context_.effects.PlaySound(2);
  }
  // The look picked at creation was never bought, yet it is the player's: it
  // stays owned when another one is put on.
  if (worn != *i && worn >= 0 && worn < static_cast<int>(outfits.size()))
    p.setInt(keys::clothesOwned(worn), 1);
  // With look 0 worn from creation and outfit 2 bought, the store now has both marked owned and 2
  // selected; going back to 0 later is free.
  p.setInt(keys::selectedIcoCharacter, *i);
  RefreshClothesCards();
}

// Draws ownership, price, worn mark and picture purely from the store, so it can be called again
// after any change. A character type outside the shop's lists leaves the cards as they are.
void Shops::RefreshClothesCards() {
  PrefStore& p = context_.store;
  const int type = p.getInt(keys::CharacterType);
  if (type < 0 || type >= static_cast<int>(clothesShop_.size())) return;
  const auto& outfits = clothesShop_[static_cast<std::size_t>(type)].gender;
  const ChannelAndCharacter* pictures = forms();
  for (std::size_t i = 0; i < refs.ClothesOBJS.size() && i < outfits.size(); ++i) {
    ViewObject* b = refs.ClothesOBJS[i];
    if (b == nullptr) continue;
    ViewObject* status = childAt(b, layout::kOutfitStatus);
    ViewObject* owned = childAt(status, layout::kOutfitOwned);
    ViewObject* price = childAt(status, layout::kOutfitPrice);
    // The look worn is owned too: the one picked at creation was never bought.
    if (p.getInt(keys::clothesOwned(static_cast<int>(i))) == 1 ||
        p.getInt(keys::selectedIcoCharacter) == static_cast<int>(i)) {
      setShown(owned, true);
      setShown(price, false);
    } else {
      // The compact form, as every price of the shops shows it.
      if (price != nullptr && price->richText) {
        // When the compact form yields no value, the general number format stands in, so the label
        // gets a price either way.
        price->richText->text =
            CompactNumber(outfits[i].cost).value_or(formatGeneral(outfits[i].cost)) + " <sprite=0>";
      }
      setShown(owned, false);
      setShown(price, true);
    }
    // Set for worn and unworn cards alike, which takes the mark off the former outfit when another
    // is chosen.
    setShown(childAt(b, layout::kOutfitWorn),
             p.getInt(keys::selectedIcoCharacter) == static_cast<int>(i));
    if (ViewObject* picture = childAt(b, layout::kOutfitPicture);
        picture != nullptr && picture->image) {
      // Without the character forms the picture falls back to the outfit's own shop image.
      picture->image->sprite = pictures != nullptr
                                   ? pictures->characterSprite(type, static_cast<int>(i))
                                   : outfits[i].img;
    }
  }
}

}  // namespace kv
