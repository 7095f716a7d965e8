// SPDX-License-Identifier: MIT
#include "economy/VisualShop.h"

#include <algorithm>

#include "core/StoreKeys.h"
#include "economy/Newspaper.h"
#include "economy/ShopLayout.h"
#include "economy/Shops.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"

namespace kv {

namespace layout = shop_layout;

namespace {

// Accepts null and out-of-range positions, which lets calls be nested to reach a grandchild.
ViewObject* childAt(ViewObject* o, std::size_t i) {
  return o != nullptr && i < o->childCount() ? &o->child(i) : nullptr;
}
void play(ViewObject* o, const std::string& clip) {
  if (o != nullptr && o->animation) o->animation->play(clip);
}
// A label may carry plain text, rich text or both; whichever is present gets the text.
void setText(ViewObject& o, const std::string& text) {
  if (o.text) o.text->text = text;
  if (o.richText) o.richText->text = text;
}

}  // namespace

// Each part of the card is looked up and skipped if absent. It sets final values and adds nothing
// up, so calling it again on a complete card gives the same labels, badge and disabled button.
void showCompleteKind(ViewObject& card, const std::string& lastProduct, int lastPoints) {
  if (ViewObject* caption = childAt(&card, layout::kComponentBuyCaption)) caption->setActive(false);
  if (ViewObject* name = childAt(&card, layout::kComponentProductName)) setText(*name, lastProduct);
  if (ViewObject* cost = childAt(childAt(&card, layout::kComponentCost), layout::kHeldLabel))
    setText(*cost, "");
  // What the last part added went with the Buy pill: the owned line names the part.
  (void)lastPoints;
  if (ViewObject* points = childAt(childAt(&card, layout::kComponentPoints), layout::kHeldLabel))
    setText(*points, "");
  ViewObject* overlay = childAt(&card, layout::kComponentVeil);
  play(overlay, "Fade_img_color");
  play(childAt(overlay, layout::kVeilSweep), "Fade_img_color");
  // The badge is a child of the veil, not of the card.
  if (ViewObject* badge = childAt(overlay, layout::kVeilBadge)) badge->setActive(true);
  if (card.button) card.button->interactable = false;
}

// The two pictures are one step apart: at level 2 of 5 the part for sale is index 2 and the part
// owned is index 1. At level 5 both are index 4. The level may lie outside the table, since it is
// limited here before use.
void showKindParts(ViewObject& card, const std::vector<DateProduct>& products, int level,
                   const LanguagesManager& texts, bool picture) {
  // An empty table would make the upper clamp bound -1 and leave no valid index.
  if (products.empty()) return;
  const auto count = static_cast<int>(products.size());
  const int shown = std::clamp(level, 0, count - 1);
  // The caller passes false for the montage kind, whose picture is left to RefreshMontageIcon; the
  // owned line below is still updated.
  if (ViewObject* pic = childAt(&card, layout::kComponentPicture); picture && pic && pic->image)
    pic->image->sprite = products[static_cast<std::size_t>(shown)].img;
  ViewObject* owned = childAt(&card, layout::kComponentOwned);
  if (owned == nullptr) return;
  const int have = std::min(level, count) - 1;  // the last part bought, -1 for none
  setText(*owned,
          texts.text(std::string(have < 0 ? textkeys::kShopOwnedNone : textkeys::kShopOwned)));
  if (ViewObject* icon = childAt(owned, 0); icon != nullptr && icon->image) {
    // Hidden while nothing is owned, because index -1 has no picture to show.
    icon->setActive(have >= 0);
    if (have >= 0) icon->image->sprite = products[static_cast<std::size_t>(have)].img;
  }
}

// Groups 0 to 4 are filled label by label. The newspaper group is left to the newspaper, and the
// library slots have their own routine because each entry holds both an icon and a name.
void VisualShop::StartRefreshData() {
  for (std::size_t g = 0; g <= kChannelInfoGroup; ++g) {
    for (std::size_t i = 0; i < objs[g].size(); ++i) {
      // A null entry is skipped but keeps its position, since the position tells which game,
      // partner or skill a label belongs to.
      if (objs[g][i] != nullptr) refreshTagged(g, i, *objs[g][i]);
    }
  }
  // The newspaper labels get what the newspaper shows when it is opened.
  newspaper_.RefreshNewspaper();
  for (std::size_t s = 0; s < objs[kLibraryGroup].size(); ++s) {
    if (objs[kLibraryGroup][s] != nullptr) refreshLibrarySlot(s, *objs[kLibraryGroup][s]);
  }
}

// The tag chooses what to write, and the name or the position chooses the table row. An unknown
// tag or a row outside its table leaves the object's text alone.
void VisualShop::refreshTagged(std::size_t group, std::size_t i, ViewObject& o) {
  Shops& c = shops_;
  PrefStore& p = c.context().store;
  const std::string& tag = o.tag;
  const bool componentLabel = tag == "ShopNameProduct" || tag == "ShopCost" || tag == "ShopPoints";
  if (componentLabel) {
    const auto kind = parseInt(o.name);
    if (!kind || *kind < 0 || *kind >= static_cast<int>(c.ShopStruct.size())) return;
    const auto& products = c.ShopStruct[static_cast<std::size_t>(*kind)].dateProduct;
    // This level goes by the label's name, the index below by its position: label 7 of group 0
    // gives 7 / 3 = 2 and reads "Shop02".
    const int level = p.getInt(keys::shopLevel(o.name));
    const bool forSale = level >= 0 && level < static_cast<int>(products.size());
    // With three labels per kind in kind order this is the kind's own level key.
    const int index = p.getInt("Shop" + std::to_string(group) + std::to_string(i / 3));
    // The index is read separately from the level, so it needs its own range check before it is
    // used.
    const bool known = index >= 0 && index < static_cast<int>(products.size());
    if (tag == "ShopNameProduct") {
      // The name label is a direct child of the card, so it also refreshes the card's pictures,
      // once per card. Cost and points labels sit inside holders and write only their own text.
      if (ViewObject* card = o.parent(); card != nullptr)
        showKindParts(*card, products, level, c.texts(), *kind != layout::kMontageKind);
      if (forSale) {
        if (known) setText(o, products[static_cast<std::size_t>(index)].name);
      } else if (ViewObject* button = o.parent(); button != nullptr && !products.empty()) {
        // Brings a kind completed in an earlier session back to its finished look, as right after
        // the last purchase.
        showCompleteKind(*button, products.back().name, products.back().Points);
      }
    } else if (forSale && known) {
      const DateProduct& product = products[static_cast<std::size_t>(index)];
      setText(o, tag == "ShopCost" ? formatGeneral(product.cost) + " <sprite=0>"
                                   : "+" + std::to_string(product.Points) + " <sprite=0>");
    } else if (!forSale && !products.empty()) {
      // Complete: the badge stands for the price, and nothing is left to buy.
      setText(o, std::string());
    }
  } else if (tag == "GamesShopPrice") {
    // Owned games swap the price for the owned mark. The label's parent is the holder of both, and
    // the holder's parent is the button to disable.
    if (p.getInt(keys::gameOwned(o.name)) == 1) {
      o.setActive(false);
      ViewObject* holder = o.parent();
      if (ViewObject* owned = childAt(holder, layout::kGameOwnedMark)) owned->setActive(true);
      ViewObject* button = holder != nullptr ? holder->parent() : nullptr;
      if (button != nullptr && button->button) button->button->interactable = false;
    } else if (i < c.gamesShops.size()) {
      // Here the position is the game number, so null entries in the group must not be removed.
      setText(o, formatGeneral(c.gamesShops[i].cost) + " <sprite=0>");
    }
  } else if (tag == "RequeredFollowers") {
    const int joined = p.getInt(keys::PartnersInt);
    const auto& rows = c.refs.PartnersOBJS;
    // The value 100 stands for no partner joined. This branch marks the joined partner's row and
    // leaves the label's own text unchanged.
    if (joined != 100 && joined >= 0 && static_cast<std::size_t>(joined) < rows.size()) {
      if (ViewObject* mark =
              childAt(rows[static_cast<std::size_t>(joined)], layout::kRowChosenMark))
        mark->setActive(true);
    }
  } else if (tag == "RevenueViews") {
    // Two labels per partner: positions 4 and 5 both belong to partner 2.
    if (i / 2 < c.partners.size()) {
      const PartnersInfo& partner = c.partners[i / 2];
      // "0.5 (coin) for every 100 views": the rate in words a newcomer reads.
      std::string rate = c.texts().text(std::string(textkeys::kPartnersPays));
      // A mark missing from the translation is ignored, so the rest of the sentence still appears.
      auto put = [&rate](const std::string& mark, const std::string& value) {
        if (auto at = rate.find(mark); at != std::string::npos)
          rate.replace(at, mark.size(), value);
      };
      put("%MONEY%", formatGeneral(partner.revenuePerView) + "<sprite=0>");
      put("%VIEWS%", std::to_string(partner.viewsPerRevenue));
      setText(o, rate);
    }
  } else if (tag == "SkillNeedEXP") {
    // Two labels per skill, so positions 2 and 3 both give skill 1.
    if (i / 2 < skills_.size()) setText(o, formatGeneral(skills_[i / 2].needEXP) + "xp");
  } else if (tag == "SkillLVL") {
    if (i / 2 < skills_.size()) setText(o, std::to_string(skills_[i / 2].lvl));
  } else if (tag == "InfoAboutChannel") {
    if (i < c.channelInfo.size()) setText(o, c.channelInfo[i]);
  }
}

// The icon and the name label are each two levels down, inside the frame and the name holder.
void VisualShop::refreshLibrarySlot(std::size_t slot, ViewObject& entry) {
  Shops& c = shops_;
  PrefStore& p = c.context().store;
  ViewObject* icon = childAt(childAt(&entry, layout::kSlotFrame), layout::kSlotIcon);
  ViewObject* name = childAt(childAt(&entry, layout::kSlotName), layout::kSlotNameLabel);
  const std::string key = keys::positionInLibrary(static_cast<int>(slot));
  const int g = p.getInt(key);
  // The key must exist as well as hold a valid number, because 0 is itself a game and cannot mean
  // an empty slot.
  if (p.hasKey(key) && g >= 0 && g < static_cast<int>(c.gamesShops.size())) {
    const GamesShop& game = c.gamesShops[static_cast<std::size_t>(g)];
    if (icon != nullptr && icon->image) icon->image->sprite = game.img;
    if (name != nullptr) setText(*name, game.nameProduct);
    // Keeps the library list in step with what the slot shows. The list is not grown here, so
    // slots beyond its size get only their picture and name.
    if (slot < c.libraryGames.size()) {
      c.libraryGames[slot].idGame = g;
      c.libraryGames[slot].nameGame = game.nameProduct;
    }
  } else {
    if (icon != nullptr && icon->image) icon->image->enabled = false;
    if (name != nullptr) setText(*name, "-");
  }
}

// Every five seconds a new target colour is drawn, and on each update the image moves part of the
// way towards it. The timer starts at 5, so the first update while shown draws a colour at once.
void RandomColorsAtShop::update(float dt) {
  ViewObject& o = object();
  time += dt;
  // Time also runs while the object is hidden, so after a long hidden spell the next shown update
  // draws a new colour straight away.
  if (o.shown() && time >= 5) {
    Random& r = random_;
    randomColorR = static_cast<float>(r.range(50, 151));
    randomColorG = static_cast<float>(r.range(50, 151));
    randomColorB = static_cast<float>(r.range(50, 151));
    // Colour channels run from 0 to 1, so a drawn 100 becomes about 0.39. Alpha is fixed at 1.
    color = Color{randomColorR / 255.0F, randomColorG / 255.0F, randomColorB / 255.0F, 1.0F};
    time = 0;
    if (o.image) gjColor = o.image->color;
  }
  if (!o.image) return;
  // The limit of 1 makes a very long frame land on the target instead of overshooting it.
  const float t = std::clamp(dt, 0.0F, 1.0F);
  Color& c = o.image->color;
  // Moves by a share of the distance left: with a step of 0.1, a channel at 0.5 heading for 0.3
  // goes to 0.48. The change therefore slows as it nears the target.
  c = Color{c.r + (color.r - c.r) * t, c.g + (color.g - c.g) * t, c.b + (color.b - c.b) * t,
            c.a + (color.a - c.a) * t};
}

}  // namespace kv
