// SPDX-License-Identifier: MIT
// The partner programs and the advertisers: their rows, the veil over those the
// channel cannot take yet, and the layout each row takes at a larger text size.
// The screen panels themselves come from the screen builder.
#include <algorithm>

#include "controller/Controller.h"
#include "economy/LockedLook.h"
#include "economy/Shops.h"
#include "economy/VisualShop.h"
#include "platform/NumberFormat.h"
#include "scenes/LargerText.h"
#include "scenes/ShopScreens.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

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

}  // namespace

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

namespace {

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

}  // namespace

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

}  // namespace kv
