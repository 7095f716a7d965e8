// Status purchases: cars, bought once each, and outfits for the character type
// chosen at creation, bought once and then worn for free.
#include "controller/Controller.h"
#include "core/Denomination.h"
#include "onboarding/ChannelAndCharacter.h"
#include "platform/NumberFormat.h"

namespace kv {

namespace {

ViewObject* childAt(ViewObject* o, std::size_t i) {
  return o != nullptr && i < o->childCount() ? &o->child(i) : nullptr;
}
void setShown(ViewObject* o, bool shown) {
  if (o != nullptr) o->setActive(shown);
}

void showOwnedCar(ViewObject& car) {
  setShown(childAt(&car, 1), true);
  setShown(childAt(&car, 2), false);
  setShown(childAt(&car, 4), false);
  setShown(childAt(&car, 5), false);  // the price, which the owned mark takes the place of
  setShown(childAt(&car, 6), false);
}

}  // namespace

void Controller::BuyCar(ViewObject& carButton) {
  const auto n = parseInt(carButton.name);
  if (!n || *n < 0 || *n >= static_cast<int>(carShop.size())) return;
  PrefStore& p = prefs();
  const std::string key = "CarBuyed" + std::to_string(*n);
  if (p.getInt(key) == 1) return;
  const float cost = carShop[static_cast<std::size_t>(*n)].cost;
  if (p.getFloat("Money") < cost) {
    NoMoney();
    return;
  }
  p.setInt(key, 1);
  p.setFloat("Money", p.getFloat("Money") - cost);
  if (static_cast<std::size_t>(*n) < CarShopOBJS.size() &&
      CarShopOBJS[static_cast<std::size_t>(*n)] != nullptr) {
    showOwnedCar(*CarShopOBJS[static_cast<std::size_t>(*n)]);
  }
  PlaySound(2);
}

void Controller::RefreshCarCards() {
  PrefStore& p = prefs();
  for (std::size_t i = 0; i < CarShopOBJS.size() && i < carShop.size(); ++i) {
    ViewObject* car = CarShopOBJS[i];
    if (car == nullptr) continue;
    if (ViewObject* price = childAt(childAt(car, 5), 0); price != nullptr && price->richText) {
      price->richText->text = formatGeneral(carShop[i].cost);
      for (const auto& comp : rt_.scene()->components()) {
        if (auto* d = dynamic_cast<Denomination*>(comp.get());
            d != nullptr && &d->object() == price) {
          d->DenominationText();
        }
      }
    }
    if (p.getInt("CarBuyed" + std::to_string(i)) == 1) {
      showOwnedCar(*car);
      if (car->button) car->button->interactable = false;
    } else {
      setShown(childAt(car, 1), false);
      setShown(childAt(car, 4), true);
      setShown(childAt(car, 5), true);
      if (ViewObject* name = childAt(car, 6); name != nullptr && name->text)
        name->text->text = carShop[i].carName;
    }
  }
}

void Controller::PressClothes(ViewObject& outfitButton) {
  const auto i = parseInt(outfitButton.name);
  const int type = prefs().getInt("CharacterType");
  if (!i || type < 0 || type >= static_cast<int>(clothesShop_.size())) return;
  const auto& outfits = clothesShop_[static_cast<std::size_t>(type)].gender;
  if (*i < 0 || *i >= static_cast<int>(outfits.size())) return;
  PrefStore& p = prefs();
  const std::string key = std::to_string(*i) + "Clothes";
  if (p.getInt(key) != 1) {
    const float cost = outfits[static_cast<std::size_t>(*i)].cost;
    if (p.getFloat("Money") < cost) {
      NoMoney();
      return;
    }
    p.setInt(key, 1);
    p.setFloat("Money", p.getFloat("Money") - cost);
    ViewObject* status = childAt(&outfitButton, 1);
    setShown(childAt(status, 1), false);
    setShown(childAt(status, 0), true);
    PlaySound(2);
  }
  p.setInt("selectedIcoCharacter", *i);
  RefreshClothesCards();
}

void Controller::RefreshClothesCards() {
  PrefStore& p = prefs();
  const int type = p.getInt("CharacterType");
  if (type < 0 || type >= static_cast<int>(clothesShop_.size())) return;
  const auto& outfits = clothesShop_[static_cast<std::size_t>(type)].gender;
  for (std::size_t i = 0; i < ClothesOBJS.size() && i < outfits.size(); ++i) {
    ViewObject* b = ClothesOBJS[i];
    if (b == nullptr) continue;
    ViewObject* status = childAt(b, 1);
    ViewObject* owned = childAt(status, 0);
    ViewObject* price = childAt(status, 1);
    if (p.getInt(std::to_string(i) + "Clothes") == 1) {
      setShown(owned, true);
      setShown(price, false);
    } else {
      // The compact form, as every price of the shops shows it.
      if (price != nullptr && price->richText) {
        price->richText->text =
            CompactNumber(outfits[i].cost).value_or(formatGeneral(outfits[i].cost)) + " <sprite=0>";
      }
      setShown(owned, false);
      setShown(price, true);
    }
    setShown(childAt(b, 2), p.getInt("selectedIcoCharacter") == static_cast<int>(i));
    if (ViewObject* picture = childAt(b, 0); picture != nullptr && picture->image) {
      picture->image->sprite = channelAndCharacter != nullptr
                                   ? channelAndCharacter->characterSprite(type, static_cast<int>(i))
                                   : outfits[i].img;
    }
  }
}

}  // namespace kv
