#include "economy/ShopsMenuView.h"

#include <algorithm>

#include "controller/Controller.h"
#include "localization/LanguagesManager.h"
#include "onboarding/ChannelAndCharacter.h"

namespace kv {

namespace {

void setText(ViewObject* o, const std::string& text) {
  if (o != nullptr && o->text) o->text->text = text;
}

void replace(std::string& text, const std::string& mark, const std::string& value) {
  if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
}

}  // namespace

void ShopsMenuView::update(float /*dt*/) {
  showParts();
  showOutfit();
}

std::string ShopsMenuView::counted(const char* key, int count, int total) {
  std::string text = controller_.languagesManager().text(key);
  replace(text, "%COUNT%", std::to_string(count));
  replace(text, "%TOTAL%", std::to_string(total));
  return text;
}

void ShopsMenuView::showParts() {
  PrefStore& p = controller_.prefs();
  int bought = 0;
  int total = 0;
  for (std::size_t k = 0; k < controller_.ShopStruct.size(); ++k) {
    const auto& products = controller_.ShopStruct[k].dateProduct;
    const int count = static_cast<int>(products.size());
    const int level = std::clamp(p.getInt("Shop0" + std::to_string(k)), 0, count);
    bought += level;
    total += count;
    if (k >= parts.size() || parts[k] == nullptr || !parts[k]->image || products.empty()) continue;
    // The part owned now; a kind with nothing bought yet shows its first product, faint.
    Image& image = *parts[k]->image;
    image.sprite = products[static_cast<std::size_t>(std::max(level - 1, 0))].img;
    image.color = level > 0 ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.3F};
  }
  setText(componentsStatus, counted("UI_SELECTSHOP_PARTS_BOUGHT", bought, total));
}

void ShopsMenuView::showOutfit() {
  PrefStore& p = controller_.prefs();
  const int type = p.getInt("CharacterType");
  if (type < 0 || type >= static_cast<int>(controller_.clothesShop_.size())) return;
  const auto& outfits = controller_.clothesShop_[static_cast<std::size_t>(type)].gender;
  const int worn = p.getInt("selectedIcoCharacter");
  int owned = 0;
  for (std::size_t i = 0; i < outfits.size(); ++i) {
    // The look picked at creation is worn without ever being bought.
    if (p.getInt(std::to_string(i) + "Clothes") == 1 || static_cast<int>(i) == worn) ++owned;
  }
  if (outfit != nullptr && outfit->image) {
    std::string look;
    if (controller_.channelAndCharacter != nullptr)
      look = controller_.channelAndCharacter->characterSprite(type, worn);
    // No look worn yet (or one the tables no longer have): a plain figure, never an empty plate.
    outfit->image->sprite = look.empty() ? "icon_character" : look;
  }
  setText(clothesStatus,
          counted("UI_SELECTSHOP_OUTFITS_OWNED", owned, static_cast<int>(outfits.size())));
}

}  // namespace kv
