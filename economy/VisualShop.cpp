#include "economy/VisualShop.h"

#include <algorithm>

#include "controller/Controller.h"
#include "localization/LanguagesManager.h"
#include "platform/NumberFormat.h"

namespace kv {

namespace {

ViewObject* childAt(ViewObject* o, std::size_t i) {
  return o != nullptr && i < o->childCount() ? &o->child(i) : nullptr;
}
void play(ViewObject* o, const std::string& clip) {
  if (o != nullptr && o->animation) o->animation->play(clip);
}
void setText(ViewObject& o, const std::string& text) {
  if (o.text) o.text->text = text;
  if (o.richText) o.richText->text = text;
}

}  // namespace

void showCompleteKind(ViewObject& card, const std::string& lastProduct, int lastPoints) {
  // 2 the Buy caption, 5 the product name, 6 the price, 7 the points, 8 the veil
  // (0 its sweep, 1 the badge).
  if (ViewObject* caption = childAt(&card, 2)) caption->setActive(false);
  if (ViewObject* name = childAt(&card, 5)) setText(*name, lastProduct);
  if (ViewObject* cost = childAt(childAt(&card, 6), 0)) setText(*cost, "");
  if (ViewObject* points = childAt(childAt(&card, 7), 0))
    setText(*points, "+" + std::to_string(lastPoints) + " <sprite=0>");
  ViewObject* overlay = childAt(&card, 8);
  play(overlay, "Fade_img_color");
  play(childAt(overlay, 0), "Fade_img_color");
  if (ViewObject* badge = childAt(overlay, 1)) badge->setActive(true);
  if (card.button) card.button->interactable = false;
}

void VisualShop::StartRefreshData() {
  for (std::size_t g = 0; g <= 4; ++g) {
    for (std::size_t i = 0; i < objs[g].size(); ++i) {
      if (objs[g][i] != nullptr) refreshTagged(g, i, *objs[g][i]);
    }
  }
  // The newspaper labels get what the newspaper shows when it is opened.
  controller->RefreshNewspaper();
  for (std::size_t s = 0; s < objs[kLibraryGroup].size(); ++s) {
    if (objs[kLibraryGroup][s] != nullptr) refreshLibrarySlot(s, *objs[kLibraryGroup][s]);
  }
}

void VisualShop::refreshTagged(std::size_t group, std::size_t i, ViewObject& o) {
  Controller& c = *controller;
  PrefStore& p = c.prefs();
  const std::string& tag = o.tag;
  const bool componentLabel = tag == "ShopNameProduct" || tag == "ShopCost" || tag == "ShopPoints";
  if (componentLabel) {
    const auto kind = parseInt(o.name);
    if (!kind || *kind < 0 || *kind >= static_cast<int>(c.ShopStruct.size())) return;
    const auto& products = c.ShopStruct[static_cast<std::size_t>(*kind)].dateProduct;
    const int level = p.getInt("Shop0" + o.name);
    const bool forSale = level >= 0 && level < static_cast<int>(products.size());
    // With three labels per kind in kind order this is the kind's own level key.
    const int index = p.getInt("Shop" + std::to_string(group) + std::to_string(i / 3));
    const bool known = index >= 0 && index < static_cast<int>(products.size());
    if (tag == "ShopNameProduct") {
      if (forSale) {
        if (known) setText(o, products[static_cast<std::size_t>(index)].name);
      } else if (ViewObject* button = o.parent(); button != nullptr && !products.empty()) {
        showCompleteKind(*button, products.back().name, products.back().Points);
      }
    } else if (forSale && known) {
      const DateProduct& product = products[static_cast<std::size_t>(index)];
      setText(o, tag == "ShopCost" ? formatGeneral(product.cost) + " <sprite=0>"
                                   : "+" + std::to_string(product.Points) + " <sprite=0>");
    } else if (!forSale && !products.empty()) {
      // Complete: the badge stands for the price; the points are what the last product gave.
      setText(o, tag == "ShopCost" ? std::string()
                                   : "+" + std::to_string(products.back().Points) + " <sprite=0>");
    }
  } else if (tag == "GamesShopPrice") {
    if (p.getInt("Shop1" + o.name) == 1) {
      o.setActive(false);
      ViewObject* holder = o.parent();
      if (ViewObject* owned = childAt(holder, 1)) owned->setActive(true);
      ViewObject* button = holder != nullptr ? holder->parent() : nullptr;
      if (button != nullptr && button->button) button->button->interactable = false;
    } else if (i < c.gamesShops.size()) {
      setText(o, formatGeneral(c.gamesShops[i].cost) + " <sprite=0>");
    }
  } else if (tag == "RequeredFollowers") {
    const int joined = p.getInt("PartnersInt");
    if (joined != 100 && joined >= 0 && static_cast<std::size_t>(joined) < c.PartnersOBJS.size()) {
      if (ViewObject* mark = childAt(c.PartnersOBJS[static_cast<std::size_t>(joined)], 1))
        mark->setActive(true);
    }
  } else if (tag == "RevenueViews") {
    if (i / 2 < c.partners.size()) {
      const PartnersInfo& partner = c.partners[i / 2];
      // "0.5 (coin) for every 100 views": the rate in words a newcomer reads.
      std::string rate = c.languagesManager().text("UI_PARTNERS_PAYS");
      auto put = [&rate](const std::string& mark, const std::string& value) {
        if (auto at = rate.find(mark); at != std::string::npos)
          rate.replace(at, mark.size(), value);
      };
      put("%MONEY%", formatGeneral(partner.revenuePerView) + "<sprite=0>");
      put("%VIEWS%", std::to_string(partner.viewsPerRevenue));
      setText(o, rate);
    }
  } else if (tag == "SkillNeedEXP") {
    if (i / 2 < c.skills.size()) setText(o, formatGeneral(c.skills[i / 2].needEXP) + "xp");
  } else if (tag == "SkillLVL") {
    if (i / 2 < c.skills.size()) setText(o, std::to_string(c.skills[i / 2].lvl));
  } else if (tag == "InfoAboutChannel") {
    if (i < c.channelInfo.size()) setText(o, c.channelInfo[i]);
  }
}

void VisualShop::refreshLibrarySlot(std::size_t slot, ViewObject& entry) {
  Controller& c = *controller;
  PrefStore& p = c.prefs();
  ViewObject* icon = childAt(childAt(&entry, 1), 0);
  ViewObject* name = childAt(childAt(&entry, 2), 0);
  const std::string key = "PositionInLibrary" + std::to_string(slot);
  const int g = p.getInt(key);
  if (p.hasKey(key) && g >= 0 && g < static_cast<int>(c.gamesShops.size())) {
    const GamesShop& game = c.gamesShops[static_cast<std::size_t>(g)];
    if (icon != nullptr && icon->image) icon->image->sprite = game.img;
    if (name != nullptr) setText(*name, game.nameProduct);
    if (slot < c.libraryGames.size()) {
      c.libraryGames[slot].idGame = g;
      c.libraryGames[slot].nameGame = game.nameProduct;
    }
  } else {
    if (icon != nullptr && icon->image) icon->image->enabled = false;
    if (name != nullptr) setText(*name, "-");
  }
}

void Controller::RefreshPartnerRates() {
  if (visualShop == nullptr || visualShop->objs.size() <= 2) return;
  const auto& group = visualShop->objs[2];
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (group[i] != nullptr && group[i]->tag == "RevenueViews")
      visualShop->refreshTagged(2, i, *group[i]);
  }
}

void Controller::RefreshShopDisplay() {
  if (visualShop != nullptr) visualShop->StartRefreshData();
}

void RandomColorsAtShop::update(float dt) {
  ViewObject& o = object();
  time += dt;
  if (o.shown() && time >= 5) {
    Random& r = controller_->runtime().random();
    randomColorR = static_cast<float>(r.range(50, 151));
    randomColorG = static_cast<float>(r.range(50, 151));
    randomColorB = static_cast<float>(r.range(50, 151));
    color = Color{randomColorR / 255.0F, randomColorG / 255.0F, randomColorB / 255.0F, 1.0F};
    time = 0;
    if (o.image) gjColor = o.image->color;
  }
  if (!o.image) return;
  const float t = std::clamp(dt, 0.0F, 1.0F);
  Color& c = o.image->color;
  c = Color{c.r + (color.r - c.r) * t, c.g + (color.g - c.g) * t, c.b + (color.b - c.b) * t,
            c.a + (color.a - c.a) * t};
}

}  // namespace kv
