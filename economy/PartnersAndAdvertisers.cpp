// SPDX-License-Identifier: MIT
// Partner programs (pay for views, joined from a follower count on) and
// advertisers (sponsor the next videos), and the channel information panel.
#include <cmath>

#include "core/Denomination.h"
#include "core/StoreKeys.h"
#include "economy/ShopLayout.h"
#include "economy/Shops.h"
#include "economy/VisualShop.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "onboarding/ChannelAndCharacter.h"
#include "platform/NumberFormat.h"
#include "platform/Saturate.h"

namespace kv {

namespace layout = shop_layout;

namespace {

// Gives null for a null parent or a position past its last child. Together with setShown this lets
// a row without a mark be skipped quietly.
ViewObject* childAt(ViewObject* o, std::size_t i) {
  return o != nullptr && i < o->childCount() ? &o->child(i) : nullptr;
}
void setShown(ViewObject* o, bool shown) {
  if (o != nullptr) o->setActive(shown);
}
// An AdRow holds the objects inside a row but not the row itself, so the row is reached as the
// parent of the first object; null when there is none.
ViewObject* rowOf(const AdRow& row) {
  return !row.gameObjects.empty() && row.gameObjects[0] != nullptr ? row.gameObjects[0]->parent()
                                                                   : nullptr;
}

}  // namespace

// The row's name is the partner's number; a name that is no number or lies outside the table is
// ignored. The follower test comes before any change, so a refused press leaves the joined partner
// and the marks as they were. Having exactly the needed count is enough.
void Shops::JoinPartner(ViewObject& row) {
  const auto n = parseInt(row.name);
  if (!n || *n < 0 || *n >= static_cast<int>(partners.size())) return;
  PrefStore& p = context_.store;
  if (p.getFloat(keys::Followers) < partners[static_cast<std::size_t>(*n)].FollowersNeed) {
    context_.effects.Notification(2);
    return;
  }
  p.setInt(keys::PartnersInt, *n);
  // Only one row may carry the mark, so it is hidden on all the others first. The pressed row is
  // then marked directly, not through the list.
  for (std::size_t i = 0; i < refs.PartnersOBJS.size(); ++i) {
    if (static_cast<int>(i) != *n)
      setShown(childAt(refs.PartnersOBJS[i], layout::kRowChosenMark), false);
  }
  setShown(childAt(&row, layout::kRowChosenMark), true);
}

// Follows the same steps as JoinPartner, but the choice goes into the number that `selectedAD`
// points to and not into the store.
void Shops::ChooseAdvertiser(ViewObject& row) {
  const auto n = parseInt(row.name);
  if (!n || *n < 0 || *n >= static_cast<int>(adTypes.size())) return;
  if (context_.store.getFloat(keys::Followers) <
      static_cast<float>(adTypes[static_cast<std::size_t>(*n)].FollowersMin)) {
    context_.effects.Notification(4);
    return;
  }
  for (std::size_t i = 0; i < refs.AdObjs.size(); ++i) {
    if (static_cast<int>(i) != *n)
      setShown(childAt(rowOf(refs.AdObjs[i]), layout::kRowChosenMark), false);
  }
  setShown(childAt(&row, layout::kRowChosenMark), true);
  if (selectedAD != nullptr) *selectedAD = *n;
}

void Shops::RefreshAdvertiserCards() {
  for (std::size_t i = 0; i < adTypes.size() && i < refs.AdObjs.size(); ++i) {
    const ADType& ad = adTypes[i];
    const auto& objects = refs.AdObjs[i].gameObjects;
    if (!objects.empty() && objects[0] != nullptr && objects[0]->text) {
      objects[0]->text->text = texts_.text(std::string(textkeys::kFrom)) + " " +
                               std::to_string(ad.FollowersMin) + " " +
                               texts_.text(std::string(textkeys::kFollowers));
    }
    if (objects.size() > 1 && objects[1] != nullptr && objects[1]->richText) {
      objects[1]->richText->text = formatGeneral(ad.RevenueMin) + "<sprite=0>  - " +
                                   formatGeneral(ad.RevenueMax) + "<sprite=0>";
    }
    // The mark is worked out for each row from the current choice, so a choice that matches no row
    // leaves every mark hidden.
    setShown(childAt(rowOf(refs.AdObjs[i]), layout::kRowChosenMark),
             chosenAdvertiser() == static_cast<int>(i));
  }
}

void Shops::ShowChosenAdvertiser() {
  const int chosen = chosenAdvertiser();
  // 100 is turned away on its own, so it would not be taken for an index even if the table grew
  // past 100 entries. In all these cases the slot keeps the picture it has.
  if (chosen == 100 || chosen < 0 || chosen >= static_cast<int>(adTypes.size())) return;
  ViewObject* slot = refs.chosenAdvertiserImage;
  if (slot != nullptr && slot->image) {
    slot->image->sprite = adTypes[static_cast<std::size_t>(chosen)].adIMG;
  }
}

void Shops::RefreshPartnerRates() {
  if (refs.visualShop == nullptr) return;
  VisualShop& shop = *refs.visualShop;
  const auto& group = shop.objs[VisualShop::kPartnerGroup];
  for (std::size_t i = 0; i < group.size(); ++i) {
    // Other labels of the partner group are left untouched; the shop display fills the tagged ones
    // itself.
    if (group[i] != nullptr && group[i]->tag == "RevenueViews")
      shop.refreshTagged(VisualShop::kPartnerGroup, i, *group[i]);
  }
}

void Shops::RefreshChannelInfo() {
  PrefStore& p = context_.store;
  // Play time is stored in seconds and shown in whole hours: 9000 / 3600 is 2.5 and becomes 2. It
  // is kept in `channelInfo` before the display is tested for, so the value is current even
  // without one.
  channelInfo[5] = formatGeneral(std::floor(p.getFloat(keys::TimeInGame) / 3600.0F));
  if (refs.visualShop == nullptr) return;
  const auto& labels = refs.visualShop->objs[VisualShop::kChannelInfoGroup];
  // A position past the end of the group gives null, which the uses below skip, so a shorter panel
  // simply shows fewer entries.
  const auto label = [&labels](std::size_t i) { return i < labels.size() ? labels[i] : nullptr; };
  const auto text = [&label](std::size_t i, const std::string& value) {
    ViewObject* o = label(i);
    if (o == nullptr) return;
    if (o->text) o->text->text = value;
    if (o->richText) o->richText->text = value;
  };
  const float followers = p.getFloat(keys::Followers);
  const float views = p.getFloat(keys::VideosViews);
  // The plain number is used when CompactPastBillion returns no value. Followers can have a
  // fraction, which is cut off here: 1234.7 becomes 1234.
  text(0, CompactPastBillion(followers).value_or(formatGeneral(truncToInt64(followers))) +
              " <sprite=0>");
  text(1, CompactPastBillion(views).value_or(formatGeneral(views)));
  text(2, formatGeneral(std::int64_t{p.getInt(keys::AllVideos)}));
  text(3, formatGeneral(std::int64_t{p.getInt(keys::Points)}));
  text(4, channelInfo[4]);
  text(5, channelInfo[5] + " " + texts_.text(std::string(textkeys::kHours)));
  text(6, p.getString(keys::NameChannel));
  text(7, p.getString(keys::CharacterName));
  const ChannelAndCharacter* pictures = forms();
  // The texts are already filled at this point; without the forms only the two pictures stay as
  // they are.
  if (pictures == nullptr) return;
  if (ViewObject* icon = label(8); icon != nullptr && icon->image) {
    icon->image->sprite = pictures->channelSprite(p.getInt(keys::selectedIcoChannel));
  }
  if (ViewObject* look = label(9); look != nullptr && look->image) {
    look->image->sprite = pictures->characterSprite(p.getInt(keys::CharacterType),
                                                    p.getInt(keys::selectedIcoCharacter));
  }
}

void Shops::AnnounceUnlockedOffers() {
  PrefStore& p = context_.store;
  const float followers = p.getFloat(keys::Followers);
  // At most one advertiser is announced per call. If entries 0 and 1 are both newly within reach,
  // this call marks and announces 0, and the next call does the same for 1. The stored mark keeps
  // an entry from being announced twice, even if followers drop and rise again.
  for (std::size_t i = 0; i < adTypes.size(); ++i) {
    const std::string key = keys::adTypeOpen(static_cast<int>(i));
    if (p.getInt(key) != 1 && static_cast<float>(adTypes[i].FollowersMin) <= followers) {
      p.setInt(key, 1);
      context_.effects.Notification(13);
      break;
    }
  }
  // Runs whatever the first loop found, so a single call can announce both an advertiser and a
  // partner.
  for (std::size_t i = 0; i < partners.size(); ++i) {
    const std::string key = keys::partnerOpen(static_cast<int>(i));
    if (p.getInt(key) != 1 && partners[i].FollowersNeed <= followers) {
      p.setInt(key, 1);
      context_.effects.Notification(14);
      break;
    }
  }
}

}  // namespace kv
