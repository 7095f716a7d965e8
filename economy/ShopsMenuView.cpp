// SPDX-License-Identifier: MIT
#include "economy/ShopsMenuView.h"

#include <algorithm>

#include "core/StoreKeys.h"
#include "economy/Shops.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "onboarding/ChannelAndCharacter.h"

namespace kv {

namespace {

// An object that is null or has no plain text is skipped.
void setText(ViewObject* o, const std::string& text) {
  if (o != nullptr && o->text) o->text->text = text;
}

// Replaces the first occurrence only; a text without the mark stays as it was.
void replace(std::string& text, const std::string& mark, const std::string& value) {
  if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
}

}  // namespace

// Both cards are rebuilt from the store on each update, so a purchase has no need to notify this
// view.
void ShopsMenuView::update(float /*dt*/) {
  showParts();
  showOutfit();
}

// Fills the marks by name, so a translation may put the count and the total in either order.
std::string ShopsMenuView::counted(std::string_view key, int count, int total) {
  std::string text = texts_.text(std::string(key));
  replace(text, "%COUNT%", std::to_string(count));
  replace(text, "%TOTAL%", std::to_string(total));
  return text;
}

void ShopsMenuView::showParts() {
  PrefStore& p = shops_.context().store;
  int bought = 0;
  int total = 0;
  for (std::size_t k = 0; k < shops_.ShopStruct.size(); ++k) {
    const auto& products = shops_.ShopStruct[k].dateProduct;
    const int count = static_cast<int>(products.size());
    // Clamped so that a stored level outside the table cannot push the count below zero or above
    // the total.
    const int level = std::clamp(p.getInt(keys::shopLevel(static_cast<int>(k))), 0, count);
    bought += level;
    total += count;
    // Comes after the sums on purpose: kinds without a picture here still count in the status
    // line.
    if (k >= parts.size() || parts[k] == nullptr || !parts[k]->image || products.empty()) continue;
    // The part owned now; a kind with nothing bought yet shows its first product, faint.
    Image& image = *parts[k]->image;
    // Level 3 means three parts are owned, so the picture is index 2. Level 0 also uses index 0,
    // and only the fainter colour tells it from level 1.
    image.sprite = products[static_cast<std::size_t>(std::max(level - 1, 0))].img;
    image.color = level > 0 ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.3F};
  }
  setText(componentsStatus, counted(textkeys::kPartsBought, bought, total));
}

void ShopsMenuView::showOutfit() {
  PrefStore& p = shops_.context().store;
  const int type = p.getInt(keys::CharacterType);
  // For a character type outside the table the card keeps its earlier picture and text.
  if (type < 0 || type >= static_cast<int>(shops_.clothesShop_.size())) return;
  const auto& outfits = shops_.clothesShop_[static_cast<std::size_t>(type)].gender;
  const int worn = p.getInt(keys::selectedIcoCharacter);
  int owned = 0;
  for (std::size_t i = 0; i < outfits.size(); ++i) {
    // The look picked at creation is worn without ever being bought.
    if (p.getInt(keys::clothesOwned(static_cast<int>(i))) == 1 || static_cast<int>(i) == worn)
      ++owned;
  }
  if (outfit != nullptr && outfit->image) {
    std::string look;
    // The hook may be unset or return null; the look then stays empty and the plain figure is
    // used.
    if (const ChannelAndCharacter* forms = shops_.hooks.forms ? shops_.hooks.forms() : nullptr)
      look = forms->characterSprite(type, worn);
    // No look worn yet (or one the tables no longer have): a plain figure, never an empty plate.
    outfit->image->sprite = look.empty() ? "icon_character" : look;
  }
  setText(clothesStatus, counted(textkeys::kOutfitsOwned, owned, static_cast<int>(outfits.size())));
}

}  // namespace kv
