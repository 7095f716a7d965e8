// SPDX-License-Identifier: MIT
// The reward panel and the desktop's reward button, the settings panel's
// games-service buttons, and the
// screens the desktop providers draw into the scene: the house ad cards, the
// games service's achievements and leaderboards screens and its toast.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "controller/Controller.h"
#include "economy/Milestones.h"
#include "localization/DateFormat.h"
#include "localization/LanguagesManager.h"
#include "localization/TextKeys.h"
#include "platform/Layout.h"
#include "scenes/BuiltLayout.h"
#include "scenes/LargerText.h"
#include "scenes/MainScene.h"
#include "scenes/TextRoom.h"
#include "scenes/Ui.h"
#include "services/HouseAds.h"
#include "services/LocalGamesService.h"
#include "services/RewardPanelLayout.h"
#include "services/Rewards.h"

namespace kv {

using namespace ui;

namespace {

// Where the service screens' content starts, below their title bar.
constexpr float kServiceTop = 104;

ViewObject& animated(ViewObject& o) {
  o.animation = AnimationPlayer{};
  return o;
}

// Where the light `i` of `count` sits, evenly spaced around the inside edge of
// a w×h rectangle, like a fairground sign: its centre in the offer's space.
Vec2 bulbCentre(std::size_t i, std::size_t count, float w, float h) {
  const float inset = 14;
  const float pw = w - 2 * inset;
  const float ph = h - 2 * inset;
  const float perimeter = 2 * (pw + ph);
  float d = perimeter * (static_cast<float>(i) + 0.5F) / static_cast<float>(count);
  float x = 0;
  float y = 0;
  if (d < pw) {
    x = d, y = 0;
  } else if ((d -= pw) < ph) {
    x = pw, y = d;
  } else if ((d -= ph) < pw) {
    x = pw - d, y = ph;
  } else {
    x = 0, y = ph - (d - pw);
  }
  return {inset + x, inset + y};
}

constexpr float kBulbSize = 10;
constexpr std::size_t kMoneyBulbs = 30;
constexpr std::size_t kFollowersBulbs = 32;

// Small lights along the inside edge of an offer: `count` of them around a w×h rectangle.
void addBulbs(ViewObject& offer, std::vector<ViewObject*>& parts, std::size_t count, float w,
              float h, Color color) {
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 at = bulbCentre(i, count, w, h);
    ViewObject& bulb = panel(offer, "Bulb" + std::to_string(i), at.x - kBulbSize / 2,
                             at.y - kBulbSize / 2, kBulbSize, kBulbSize, color, kBulbSize / 2);
    parts.push_back(&animated(bulb));
  }
}

// Moves an offer's lights to the edge of its new w×h size.
void placeBulbs(ViewObject& offer, std::size_t count, float w, float h) {
  for (std::size_t i = 0; i < count; ++i) {
    ViewObject* bulb = offer.childNamed("Bulb" + std::to_string(i));
    if (bulb == nullptr) continue;
    const Vec2 at = bulbCentre(i, count, w, h);
    place(*bulb, at.x - kBulbSize / 2, at.y - kBulbSize / 2, kBulbSize, kBulbSize);
  }
}

// One offer of the reward panel: the button named as its reward, its picture,
// caption and watch pill, its bulbs, and last its amount label.
void buildOffer(MainSceneBuild& b, ViewObject& card, const std::string& reward,
                const std::string& captionKey, const std::string& caption, const std::string& icon,
                float y, unsigned color, std::size_t bulbs, std::vector<ViewObject*>& parts) {
  Controller& c = b.controller;
  ViewObject& offer = button(card, reward, "", 30, y, 420, 230, Color::rgb(color));
  offer.image->cornerRadius = 28;  // round enough for the bulbs to sit inside the corners
  offer.button->onClick = [&c](ViewObject& pressed) { c.DonateTypeSet(pressed); };
  parts.push_back(&animated(offer));
  parts.push_back(&animated(picture(offer, "Icon", icon, 28, 40, 120, 120)));
  // The offers' colours are light (gold, pink): their own texts are dark and bold, as on
  // every gold button.
  ViewObject& offerCaption =
      label(offer, "Caption", caption, 160, 26, 240, 62, 22, palette::kInk, HAlign::Left);
  offerCaption.text->bold = true;
  parts.push_back(&animated(b.translate(offerCaption, captionKey)));
  ViewObject& pill = panel(offer, "Watch", 160, 150, 236, 56, palette::kPanelDark, 28);
  parts.push_back(&animated(pill));
  ViewObject& watch = b.translate(
      label(pill, "Text", "Watch", 0, 0, 236, 56, 24, palette::kInkOnDark), "UI_REWARDS_WATCH");
  watch.text->bold = true;
  parts.push_back(&animated(watch));
  addBulbs(offer, parts, bulbs, 420, 230, Color::rgb(0xFFF4C2));
  ViewObject& amount =
      label(offer, "Amount", "", 160, 92, 240, 56, 40, palette::kInk, HAlign::Left);
  amount.text->bold = true;
  parts.push_back(&animated(amount));
}

// The rewards write their amounts by place in the parts list: an offer with a
// different number of parts would put the amount on a bulb.
void checkAmountLabelAt(const std::vector<ViewObject*>& parts, std::size_t place) {
  if (parts.size() != place + 1 || parts.back()->name != "Amount")
    throw std::logic_error("reward panel: an offer's amount label is not at part " +
                           std::to_string(place));
}

// The parts of the reward panel that move with the text size.
struct RewardCard {
  ViewObject* backing;
  ViewObject* card;
  ViewObject* title;
  ViewObject* hint;
  ViewObject* offers[2];
  std::size_t bulbs[2];
  ViewObject* exit;
};

// At a larger text size each offer's caption takes the offer's width on two
// lines over a smaller picture beside the amount and the watch pill, and the
// card grows around them towards the screen's edges.
void growRewardCard(const RewardCard& r, float s) {
  const float grow = s - 1;
  const float titleH = lineHeight(34, s);
  place(*r.title, 0, 18, 480, titleH);
  const float hintH = lineHeight(22, s, 2);
  place(*r.hint, 20, 18 + titleH, 440, hintH);
  float y = 18 + titleH + hintH + 8;
  constexpr float kOfferW = 420;
  for (std::size_t k = 0; k < 2; ++k) {
    ViewObject& offer = *r.offers[k];
    const float capH = lineHeight(22, s, 2);
    const float amountH = lineHeight(40, s);
    const float pillH = lineHeight(24, s) + 8;
    const float offerH = 16 + capH + 4 + amountH + 4 + pillH + 26;  // clear of the lights
    place(offer, 30, y, kOfferW, offerH);
    place(*offer.childNamed("Caption"), 28, 16, kOfferW - 56, capH);
    const float icon = 120 - 40 * grow;
    const float below = 16 + capH + 4;
    place(*offer.childNamed("Icon"), 28, below + (amountH + 4 + pillH - icon) / 2, icon, icon);
    const float x = 28 + icon + 12;
    place(*offer.childNamed("Amount"), x, below, kOfferW - x - 24, amountH);
    ViewObject& pill = *offer.childNamed("Watch");
    place(pill, x, below + amountH + 4, kOfferW - x - 24, pillH);
    place(pill.child(0), 0, 0, kOfferW - x - 24, pillH);
    placeBulbs(offer, r.bulbs[k], kOfferW, offerH);
    y += offerH + 20;
  }
  place(*r.exit, 120, y, 240, 68);
  const float cardH = y + 68 + 20;
  for (ViewObject* o : {r.backing, r.card}) place(*o, 30, (960 - cardH) / 2, 480, cardH);
}

}  // namespace

void buildGamesServiceButtons(MainSceneBuild& b, ViewObject& card, float x, float y, float w,
                              float h) {
  Controller& c = b.controller;
  ViewObject& ach =
      button(card, "AchievementsBtn", "Achievements", x, y, w, h, palette::kGold, palette::kInk);
  b.translate(ach.child(0), "UI_SETTINGS_ACHIEVEMENTS");
  ach.button->onClick = [&c](ViewObject&) { c.SocialBtns("Achievements"); };
  ViewObject& board = button(card, "LeaderboardBtn", "Leaderboard", x + w + 12, y, w, h,
                             palette::kPositive, palette::kInkOnDark);
  b.translate(board.child(0), "UI_SETTINGS_LEADERBOARD");
  board.button->onClick = [&c](ViewObject&) { c.SocialBtns("Leaderboard"); };
  for (ViewObject* o : {&ach, &board}) {
    o->child(0).text->size = 22;
    c.settingsPanel.push_back(&animated(*o));
    c.settingsPanel.push_back(&animated(o->child(0)));
  }
}

void buildRewardPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& desk = *c.MonitorPanel;
  // The reward button sits in the desktop's title bar, where it is always at hand.
  ViewObject& tile = button(desk, "DonateBtn", "", 452, 104, 72, 56, palette::kGold);
  tile.image->sprite = "app_rewards";
  tile.button->onClick = [&c](ViewObject&) { c.InteractDonate("Donate"); };

  ViewObject& donate = screenPanel(b.canvas, "DonatePanel", Color::rgb(0x0B0E16, 0.62F));
  donate.setActive(false);
  // The card fades with the other parts; this stays solid behind it while the panel is up.
  panel(donate, "CardBacking", 30, 120, 480, 780, palette::kPanel, 28);
  RewardPanelRefs& refs = c.rewards().refs;
  refs.DonatePanel = &donate;
  std::vector<ViewObject*>& parts = refs.DonatePanelOBJSToAnim;
  parts.clear();
  ViewObject& card = animated(panel(donate, "Card", 30, 120, 480, 780, palette::kPanel, 28));
  parts.push_back(&card);
  ViewObject& title =
      b.translate(label(card, "Title", "Rewards", 0, 22, 480, 52, 34), "UI_REWARDS_TITLE");
  title.text->bold = true;
  parts.push_back(&animated(title));
  parts.push_back(&animated(b.translate(
      label(card, "Hint", "Watch an ad, get a reward", 20, 76, 440, 40, 22, palette::kInkSoft),
      "UI_REWARDS_HINT")));
  // Each offer ends with its amount label, where services/RewardPanelLayout.h places it.
  buildOffer(b, card, "Money", "UI_REWARDS_MONEY", "Coins for an ad", "icon_money", 134, 0xF59E0B,
             kMoneyBulbs, parts);
  checkAmountLabelAt(parts, rewardpanel::kMoneyRewardLabel);
  buildOffer(b, card, "Followers", "UI_REWARDS_FOLLOWERS", "Followers for an ad", "icon_followers",
             390, 0xEC4899, kFollowersBulbs, parts);
  checkAmountLabelAt(parts, rewardpanel::kFollowersRewardLabel);
  ViewObject& exit = button(card, "ExitDonateBtn", "Close", 120, 650, 240, 68, palette::kPanelDark);
  b.translate(exit.child(0), "UI_REWARDS_CLOSE");
  exit.button->onClick = [&c](ViewObject&) { c.InteractDonate("ExitDonate"); };
  parts.push_back(&animated(exit));
  parts.push_back(&animated(exit.child(0)));

  const RewardCard laidOut{donate.childNamed("CardBacking"),
                           &card,
                           &title,
                           card.childNamed("Hint"),
                           {card.childNamed("Money"), card.childNamed("Followers")},
                           {kMoneyBulbs, kFollowersBulbs},
                           &exit};
  auto built = std::make_shared<BuiltLayout>();
  built->keep({laidOut.backing, laidOut.card, laidOut.title, laidOut.hint, laidOut.exit});
  for (ViewObject* offer : laidOut.offers) {
    built->keep({offer});
    for (const auto& part : offer->children()) built->keep({part.get()});
    built->keep({&offer->childNamed("Watch")->child(0)});
  }
  b.scene.onTextScale([laidOut, built](float s) {
    built->restore();
    if (s > 1) growRewardCard(laidOut, s);
  });
}

namespace {

// The card of the ad on screen, drawn from what the house network reports each frame.
class HouseAdCard final : public Behaviour {
 public:
  HouseAdCard(ViewObject& layer, HouseAds& ads, const LanguagesManager& lang)
      : Behaviour(layer), ads_(ads), lang_(lang) {}

  void update(float /*dt*/) override {
    const auto on = ads_.onScreen();
    card->setActive(on.has_value());
    if (!on) return;
    const bool rewarded = on->kind == AdKind::RewardedVideo;
    const std::size_t n = on->ad < ads_.ads().size() ? on->ad : 0;
    if (n < ads_.ads().size()) {
      logo->image->sprite = ads_.ads()[n].picture;
      advertiser->text->text = ads_.ads()[n].advertiser;
    }
    slogan->text->text = lang_.text(std::string(textkeys::kAdSlogan) + std::to_string(n));
    badge->text->text = lang_.text(std::string(textkeys::kAdBadge));
    const double total =
        rewarded ? ads_.timings().rewardedSeconds : ads_.timings().interstitialSeconds;
    progress->image->fillAmount =
        total > 0 ? static_cast<float>(1.0 - on->secondsLeft / total) : 1.0F;
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(on->secondsLeft)));
    if (on->secondsLeft > 0) {
      status->text->text =
          lang_.text(std::string(rewarded ? textkeys::kAdRewardIn : textkeys::kAdCloseIn)) + " " +
          seconds + " " + lang_.text(std::string(textkeys::kSec));
    } else {
      status->text->text =
          lang_.text(std::string(rewarded ? textkeys::kAdEarned : textkeys::kAdThanks));
    }
    close->setActive(on->canClose);
    noReward->setActive(rewarded && on->secondsLeft > 0);
  }

  ViewObject* card = nullptr;
  ViewObject* badge = nullptr;
  ViewObject* logo = nullptr;
  ViewObject* advertiser = nullptr;
  ViewObject* slogan = nullptr;
  ViewObject* status = nullptr;
  ViewObject* progress = nullptr;
  ViewObject* close = nullptr;
  ViewObject* noReward = nullptr;

 private:
  HouseAds& ads_;
  const LanguagesManager& lang_;
};

// The parts of the ad card that move with the text size.
struct AdCardParts {
  ViewObject* more;
  ViewObject* moreText;
  ViewObject* noReward;
};

// At a larger size the "no reward" note takes three lines between the badge and
// the close button, and the "learn more" pill widens for its words.
void growAdCard(const AdCardParts& p, float s) {
  place(*p.noReward, 146, 16, 300, 3 * lineHeight(18, s));
  const float moreW = 240 + 160 * (s - 1);
  place(*p.more, (460 - moreW) / 2, 540, moreW, 64);
  place(*p.moreText, 0, 0, moreW, 64);
}

void buildAdCard(MainSceneBuild& b, HouseAds& ads) {
  ViewObject& layer = b.canvas.addChild("AdLayer");
  HouseAdCard& view = b.scene.add<HouseAdCard>(layer, ads, b.services.languagesManager);
  ViewObject& card = screenPanel(layer, "AdCard", Color::rgb(0x10131D));
  card.setActive(false);
  view.card = &card;
  ViewObject& glow = panel(card, "Glow", 40, 190, 460, 460, Color::rgb(0x2A3150), 230);
  (void)glow;
  ViewObject& badge = panel(card, "Badge", 24, 28, 110, 40, palette::kGold, 12);
  view.badge = &label(badge, "Text", "Ad", 0, 0, 110, 40, 20, palette::kInk);
  view.badge->text->bold = true;
  ViewObject& click = node(card, "AdClick", 40, 190, 460, 640);
  click.blocksInput = true;
  click.button = Button{};
  click.button->onClick = [&ads](ViewObject&) { ads.click(); };
  view.logo = &picture(click, "Logo", "", 90, 20, 280, 280);
  view.advertiser = &label(click, "Advertiser", "", 0, 330, 460, 64, 38, palette::kInkOnDark);
  view.advertiser->text->bold = true;
  view.slogan = &label(click, "Slogan", "", 10, 400, 440, 110, 26, Color::rgb(0xC9CED9));
  ViewObject& more = panel(click, "More", 110, 540, 240, 64, palette::kAccent, 32);
  ViewObject& moreText = b.translate(
      label(more, "Text", "Learn more", 0, 0, 240, 64, 24, palette::kInkOnDark), "UI_AD_MORE");
  moreText.text->bold = true;
  panel(card, "Track", 40, 860, 460, 14, Color::rgb(0x2A3150), 7);
  ViewObject& bar = panel(card, "Progress", 40, 860, 460, 14, palette::kGold, 7);
  bar.image->filled = true;
  view.progress = &bar;
  view.status = &label(card, "Status", "", 40, 884, 460, 48, 24, palette::kInkOnDark);
  ViewObject& close = button(card, "AdCloseBtn", "", 452, 22, 64, 64, Color::rgb(0x2A3150));
  close.image->sprite = "icon_close";
  close.button->onClick = [&ads](ViewObject&) { ads.close(); };
  view.close = &close;
  view.noReward = &b.translate(label(card, "NoReward", "Close now and get no reward", 150, 28, 290,
                                     52, 18, Color::rgb(0xC9CED9), HAlign::Right),
                               "UI_AD_NOREWARD");
  const AdCardParts parts{&more, &moreText, view.noReward};
  auto built = std::make_shared<BuiltLayout>();
  built->keep({parts.more, parts.moreText, parts.noReward});
  b.scene.onTextScale([parts, built](float s) {
    built->restore();
    if (s > 1) growAdCard(parts, s);
  });
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// A shown title (every screen's and card's heading is a label named "Title") over `place`.
bool titleOver(const ViewObject& o, const Rect& place) {
  if (!o.activeSelf()) return false;
  if (o.name == "Title" && o.text &&
      overlaps(screenRect(o, Runtime::kScreenWidth, Runtime::kScreenHeight), place))
    return true;
  for (const auto& child : o.children()) {
    if (titleOver(*child, place)) return true;
  }
  return false;
}

// The games service's screens and toast, drawn from its state each frame.
class GamesServiceView final : public Behaviour {
 public:
  // Whether a popup or an ad is over the toast's place just now.
  using Covered = std::function<bool()>;
  // Whether achievement n is earned in play and granted with the next results.
  using Pending = std::function<bool(std::size_t)>;
  GamesServiceView(ViewObject& layer, LocalGamesService& games, const LanguagesManager& lang,
                   Covered covered, Pending pending)
      : Behaviour(layer),
        games_(games),
        lang_(lang),
        covered_(std::move(covered)),
        pending_(std::move(pending)) {}

  void update(float dt) override {
    const auto screen = games_.screen();
    // Filled on opening and again when a record arrives while it is open (the
    // scores sent on opening are answered a frame later).
    if (screen != shownScreen_ || games_.recordsVersion() != shownVersion_) {
      shownScreen_ = screen;
      shownVersion_ = games_.recordsVersion();
      if (screen == LocalGamesService::Screen::Achievements) fillAchievements();
      if (screen == LocalGamesService::Screen::Leaderboards) fillLeaderboards();
    }
    achievementsScreen->setActive(screen == LocalGamesService::Screen::Achievements);
    leaderboardsScreen->setActive(screen == LocalGamesService::Screen::Leaderboards);
    updateToast(dt);
  }

  struct AchievementRow {
    ViewObject* icon = nullptr;
    ViewObject* name = nullptr;
    ViewObject* description = nullptr;
    ViewObject* status = nullptr;
  };
  struct BoardCard {
    ViewObject* best = nullptr;
    std::vector<ViewObject*> history;  // newest first
  };

  ViewObject* achievementsScreen = nullptr;
  ViewObject* leaderboardsScreen = nullptr;
  ViewObject* achievementsProgress = nullptr;
  ViewObject* hint = nullptr;  // of the leaderboards, where the offline note would be
  std::vector<ViewObject*> offlineNotes;
  std::vector<AchievementRow> rows;  // achievements 1 to the last, in order
  std::vector<BoardCard> boards;     // by leaderboard, in the service's order
  ViewObject* toast = nullptr;
  ViewObject* toastName = nullptr;
  std::function<void()> achievementsFilled;  // the rows' texts are set

 private:
  void fillAchievements() {
    const auto& ids = games_.achievements();
    int earned = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::size_t n = i + 1;
      const auto on = n < ids.size() ? games_.earnedOn(ids[n]) : std::nullopt;
      earned += on ? 1 : 0;
      AchievementRow& r = rows[i];
      r.icon->image->sprite = on ? "icon_trophy" : "icon_lock";
      r.name->text->text = lang_.text(std::string(textkeys::kAchievementName) + std::to_string(n));
      r.description->text->text =
          lang_.text(std::string(textkeys::kAchievementDescription) + std::to_string(n));
      r.status->text->text = status(on, n);
      r.status->text->color = on ? palette::kPositive : palette::kInkSoft;
    }
    achievementsProgress->text->text = lang_.text(std::string(textkeys::kAchievementProgress)) +
                                       " " + std::to_string(earned) + " / " +
                                       std::to_string(rows.size());
    for (ViewObject* note : offlineNotes) note->setActive(!games_.signedIn());
    if (achievementsFilled) achievementsFilled();
  }

  std::string status(const std::optional<std::string>& earnedOn, std::size_t n) const {
    if (earnedOn)
      return lang_.text(std::string(textkeys::kAchievementEarned)) + "\n" +
             localDate(*earnedOn, lang_.text(std::string(textkeys::kDateFormat)));
    if (pending_ && pending_(n)) return lang_.text(std::string(textkeys::kAchievementPending));
    return lang_.text(std::string(textkeys::kAchievementLocked));
  }

  void fillLeaderboards() {
    const auto& ids = games_.leaderboards();
    for (std::size_t k = 0; k < boards.size() && k < ids.size(); ++k) {
      const auto history = games_.history(ids[k]);
      BoardCard& card = boards[k];
      card.best->text->text = history.empty() ? lang_.text(std::string(textkeys::kBoardEmpty))
                                              : std::to_string(history.back().score);
      for (std::size_t i = 0; i < card.history.size(); ++i) {
        ViewObject* row = card.history[i];
        const bool has = i < history.size();
        row->setActive(has);
        if (!has) continue;
        const auto& entry = history[history.size() - 1 - i];
        row->child(0).text->text = std::to_string(entry.score);
        row->child(1).text->text =
            localDate(entry.date, lang_.text(std::string(textkeys::kDateFormat)));
      }
    }
    for (ViewObject* note : offlineNotes) note->setActive(!games_.signedIn());
    hint->setActive(games_.signedIn());
  }

  // Each unlock gets the toast for its full time, one after another. The toast
  // waits while a popup, an ad or a title is where it sits: a popup or title it
  // would hide carries what the player needs now, the unlock can be told later.
  // One that is covered part way starts again once it is free.
  void updateToast(float dt) {
    const bool unlocking = toastLeft_ > 0 || announced_ < games_.unlocks().size();
    const bool free =
        unlocking && !covered_() &&
        !titleOver(root(), screenRect(*toast, Runtime::kScreenWidth, Runtime::kScreenHeight));
    if (toastLeft_ > 0 && !free) toastLeft_ = kToastSeconds;
    if (toastLeft_ <= 0 && free) announceNext();
    if (toastLeft_ > 0 && free) toastLeft_ -= dt;
    toast->setActive(toastLeft_ > 0 && free);
  }

  void announceNext() {
    const std::string& unlocked = games_.unlocks()[announced_++];
    const auto& ids = games_.achievements();
    std::size_t n = 0;
    while (n < ids.size() && ids[n] != unlocked) ++n;
    toastName->text->text = lang_.text(std::string(textkeys::kAchievementName) + std::to_string(n));
    toastLeft_ = kToastSeconds;
  }

  const ViewObject& root() const {
    const ViewObject* o = toast;
    while (o->parent() != nullptr) o = o->parent();
    return *o;
  }

  static constexpr float kToastSeconds = 3.5F;
  LocalGamesService& games_;
  const LanguagesManager& lang_;
  Covered covered_;
  Pending pending_;
  LocalGamesService::Screen shownScreen_ = LocalGamesService::Screen::None;
  int shownVersion_ = 0;
  std::size_t announced_ = 0;  // unlocks toasted so far
  float toastLeft_ = 0;
};

ViewObject& serviceScreen(MainSceneBuild& b, ViewObject& layer, GamesServiceView& view,
                          const std::string& name, const std::string& panelKey,
                          const std::string& title, const std::string& closeName,
                          LocalGamesService& games) {
  // The whole window: opened from the settings card, which covers the HUD, it
  // leaves nothing of the card showing. Its title takes the HUD's band.
  ViewObject& s = screenPanel(layer, name, palette::kBackground);
  s.setActive(false);
  ViewObject& bar = panel(s, "TitleBar", 0, 0, 540, kServiceTop - 8, palette::kPanel);
  b.translate(label(bar, "Title", title, 20, 0, 500, kServiceTop - 8, 32), panelKey + "_TITLE")
      .text->bold = true;
  ViewObject& note = panel(s, "Offline", 20, kServiceTop, 500, 56, Color::rgb(0xFCE1DF), 14);
  b.translate(label(note, "Text", "Not signed in: results are sent later", 10, 0, 480, 56, 18,
                    palette::kNegative),
              panelKey + "_OFFLINE");
  note.setActive(false);
  view.offlineNotes.push_back(&note);
  ViewObject& back = button(s, closeName, "Back", 150, 872, 240, 68,
                            palette::kPanelDark);  // where every screen has it
  b.translate(back.child(0), panelKey + "_BACK");
  back.button->onClick = [&games](ViewObject&) { games.closeScreen(); };
  return s;
}

// The height of the offline note at the text size `s`: two lines at a larger one.
float offlineNoteHeight(float s) {
  return s > 1 ? 2 * lineHeight(18, s) + 4 : 56;
}

void placeOfflineNote(ViewObject& note, float h) {
  place(note, 20, kServiceTop, 500, h);
  place(note.child(0), 10, 0, 480, h);
}

// The parts of one achievement row, for the text size step.
struct AchievementRowParts {
  ViewObject* row;
  ViewObject* icon;
  ViewObject* name;
  ViewObject* description;
  ViewObject* status;
};

// At the normal size a row has the name and description at the left and the
// status in a column at the right. At a larger size the status would need more
// than that column, so the row stacks its name, its description and its status
// (two lines when it carries the date earned) across the row, each as tall as
// its text takes, and the list scrolls over the taller rows.
void growAchievements(ViewObject& progress, ViewObject& note, ViewObject& list, ViewObject& content,
                      const std::vector<AchievementRowParts>& rows, float s) {
  const float noteH = offlineNoteHeight(s);
  const float headH = std::max(noteH, lineHeight(22, s) + 8);
  placeOfflineNote(note, noteH);
  place(progress, 20, kServiceTop, 500, headH);
  const float listTop = kServiceTop + headH + 4;
  place(list, 0, listTop, 540, 860 - listTop);
  const float nameH = lineHeight(18, s);
  constexpr float kPad = 6;
  constexpr float kTextX = 52;
  constexpr float kTextW = 516 - kTextX - 8;
  const auto textH = [s](const ViewObject& label) {
    const float lines = static_cast<float>(
        estimatedLines(label.text->text, std::round(label.text->size * s), kTextW));
    return lines * lineHeight(label.text->size, s);
  };
  float y = 0;
  for (const AchievementRowParts& r : rows) {
    const float descriptionH = textH(*r.description);
    const float statusH = textH(*r.status);
    const float rowH = kPad + nameH + descriptionH + statusH + kPad;
    place(*r.row, 12, y, 516, rowH);
    place(*r.icon, 8, kPad + (nameH - 36) / 2, 36, 36);
    place(*r.name, kTextX, kPad, kTextW, nameH);
    place(*r.description, kTextX, kPad + nameH, kTextW, descriptionH);
    place(*r.status, kTextX, kPad + nameH + descriptionH, kTextW, statusH);
    y += rowH + 4;
  }
  place(content, 0, 0, 540, y);
}

void buildAchievementsScreen(MainSceneBuild& b, ViewObject& layer, GamesServiceView& view,
                             LocalGamesService& games) {
  ViewObject& s = serviceScreen(b, layer, view, "AchievementsScreen", "UI_ACHIEVEMENTS",
                                "Achievements", "CloseAchievementsBtn", games);
  view.achievementsScreen = &s;
  ViewObject& note = *view.offlineNotes.back();
  view.achievementsProgress =
      &label(s, "Progress", "", 20, kServiceTop, 500, 56, 22, palette::kInkSoft);
  const std::size_t count = games.achievements().empty() ? 0 : games.achievements().size() - 1;
  // A list that scrolls between the count and Back: room for a description on
  // two lines and a status on two (the date earned), in every language. The
  // rows are named by achievement number, from 1.
  constexpr float kRowHeight = 84;
  constexpr float kListTop = kServiceTop + 60;
  ViewObject& list = node(s, "Achievements", 0, kListTop, 540, 860 - kListTop);
  list.scrolls = true;
  list.clips = true;
  list.blocksInput = true;
  ViewObject& content =
      node(list, "Content", 0, 0, 540, static_cast<float>(count) * (kRowHeight + 4));
  auto built = std::make_shared<BuiltLayout>();
  built->keep({&note, &note.child(0), view.achievementsProgress, &list, &content});
  std::vector<AchievementRowParts> parts;
  for (std::size_t i = 0; i < count; ++i) {
    const float y = static_cast<float>(i) * (kRowHeight + 4);
    ViewObject& row =
        panel(content, std::to_string(i + 1), 12, y, 516, kRowHeight, palette::kPanel, 10);
    GamesServiceView::AchievementRow r;
    r.icon = &picture(row, "Icon", "icon_lock", 8, 24, 36, 36);
    r.name = &label(row, "Name", "", 52, 4, 300, 26, 18, palette::kInk, HAlign::Left);
    r.name->text->bold = true;
    r.description =
        &label(row, "Description", "", 52, 30, 300, 52, 15, palette::kInkSoft, HAlign::Left);
    r.description->text->valign = VAlign::Top;  // under the name, on one line or two
    r.status = &label(row, "Status", "", 360, 4, 150, 76, 15, palette::kInkSoft, HAlign::Right);
    view.rows.push_back(r);
    parts.push_back({&row, r.icon, r.name, r.description, r.status});
    built->keep({&row, r.icon, r.name, r.description, r.status});
  }
  ViewObject& progress = *view.achievementsProgress;
  // Laid out again when the rows are filled (their texts set their heights) and
  // at each change of the text size.
  const Runtime& rt = b.runtime;
  auto layOut = [&progress, &note, &list, &content, parts, built, &rt] {
    const float s = rt.textScale();
    built->restore();
    for (const AchievementRowParts& r : parts)
      r.status->text->halign = s > 1 ? HAlign::Left : HAlign::Right;
    if (s > 1) growAchievements(progress, note, list, content, parts, s);
  };
  view.achievementsFilled = layOut;
  b.scene.onTextScale([layOut](float) { layOut(); });
}

// The parts of one leaderboard card, for the text size step.
struct BoardCardParts {
  ViewObject* card;
  ViewObject* icon;
  ViewObject* title;
  ViewObject* bestCaption;
  ViewObject* best;
  ViewObject* historyCaption;
  std::vector<ViewObject*> records;
};

// Lays out one card at a larger size from its top, and says how tall it is:
// the title takes the card's width beside the icon, the best score stands on a
// line of its own with its caption at the left, and the records grow taller.
float growBoardCard(const BoardCardParts& c, float y, float s) {
  constexpr float kPad = 12;
  const float titleH = lineHeight(26, s);
  place(*c.icon, 20, kPad + (titleH - 48) / 2, 48, 48);
  place(*c.title, 80, kPad, 400, titleH);
  const float bestY = kPad + titleH + 4;
  const float bestH = lineHeight(30, s);
  place(*c.bestCaption, 20, bestY, 200, bestH);
  place(*c.best, 230, bestY, 250, bestH);
  const float historyY = bestY + bestH + 4;
  const float historyH = lineHeight(18, s);
  place(*c.historyCaption, 20, historyY, 460, historyH);
  const float recordH = lineHeight(18, s) + 4;
  float recordY = historyY + historyH + 4;
  for (ViewObject* row : c.records) {
    place(*row, 20, recordY, 460, recordH);
    place(row->child(0), 12, 0, 250, recordH);
    place(row->child(1), 262, 0, 186, recordH);
    recordY += recordH + 4;
  }
  const float h = recordY - 4 + kPad;
  place(*c.card, 20, y, 500, h);
  return h;
}

// At a larger size the hint (or the offline note) takes two lines and the two
// cards, taller now, scroll between it and Back.
void growLeaderboards(ViewObject& hint, ViewObject& note, ViewObject& list, ViewObject& content,
                      const std::vector<BoardCardParts>& cards, float s) {
  const float noteH = offlineNoteHeight(s);
  const float headH = std::max(noteH, 2 * lineHeight(20, s));
  placeOfflineNote(note, noteH);
  place(hint, 20, kServiceTop, 500, headH);
  const float listTop = kServiceTop + headH + 4;
  place(list, 0, listTop, 540, 864 - listTop);
  float y = 8;
  for (const BoardCardParts& c : cards) y += growBoardCard(c, y, s) + 16;
  place(content, 0, 0, 540, y - 8);
}

void buildLeaderboardsScreen(MainSceneBuild& b, ViewObject& layer, GamesServiceView& view,
                             LocalGamesService& games) {
  ViewObject& s = serviceScreen(b, layer, view, "LeaderboardsScreen", "UI_LEADERBOARDS",
                                "Leaderboards", "CloseLeaderboardsBtn", games);
  view.leaderboardsScreen = &s;
  ViewObject& note = *view.offlineNotes.back();
  view.hint = &b.translate(label(s, "Hint", "Your best results on this computer", 20, kServiceTop,
                                 500, 56, 20, palette::kInkSoft),
                           "UI_LEADERBOARDS_HINT");
  struct Board {
    const char* name;
    const char* key;
    const char* caption;
    const char* icon;
    bool tinted;
  };
  static const Board boards[] = {
      {"LevelBoard", "UI_LEADERBOARDS_LEVEL", "Channel level", "icon_level", false},
      {"FollowersBoard", "UI_LEADERBOARDS_FOLLOWERS", "Followers", "icon_followers", true}};
  // The cards lie in a list that scrolls only at a larger text size, where they
  // grow taller than the screen has room for.
  constexpr float kListTop = kServiceTop + 56;
  ViewObject& list = node(s, "Boards", 0, kListTop, 540, 864 - kListTop);
  list.blocksInput = true;
  ViewObject& content = node(list, "Content", 0, 0, 540, 864 - kListTop);
  auto built = std::make_shared<BuiltLayout>();
  built->keep({&note, &note.child(0), view.hint, &list, &content});
  std::vector<BoardCardParts> parts;
  for (std::size_t k = 0; k < std::size(boards); ++k) {
    const Board& d = boards[k];
    ViewObject& card =
        panel(content, d.name, 20, 8 + static_cast<float>(k) * 316, 500, 300, palette::kPanel, 20);
    ViewObject& icon = picture(card, "Icon", d.icon, 20, 18, 48, 48);
    if (d.tinted) icon.image->color = palette::kAccentAlt;  // a white picture, on a white card
    ViewObject& title = b.translate(
        label(card, "Title", d.caption, 80, 18, 250, 48, 26, palette::kInk, HAlign::Left), d.key);
    title.text->bold = true;
    ViewObject& bestCaption = b.translate(
        label(card, "BestCaption", "Best", 330, 10, 150, 26, 16, palette::kInkSoft, HAlign::Right),
        "UI_LEADERBOARDS_BEST");
    GamesServiceView::BoardCard bc;
    bc.best = &label(card, "Best", "", 250, 34, 230, 40, 30, palette::kAccent, HAlign::Right);
    bc.best->text->bold = true;
    ViewObject& historyCaption = b.translate(label(card, "HistoryCaption", "Your records", 20, 84,
                                                   460, 30, 18, palette::kInkSoft, HAlign::Left),
                                             "UI_LEADERBOARDS_HISTORY");
    BoardCardParts part{&card, &icon, &title, &bestCaption, bc.best, &historyCaption, {}};
    for (std::size_t i = 0; i < 5; ++i) {
      ViewObject& row =
          panel(card, "Record" + std::to_string(i), 20, 118 + static_cast<float>(i) * 34, 460, 30,
                i == 0 ? Color::rgb(0xFFF4D6) : palette::kSlot, 8);
      label(row, "Score", "", 12, 0, 250, 30, 18, palette::kInk, HAlign::Left);
      label(row, "Date", "", 262, 0, 186, 30, 16, palette::kInkSoft, HAlign::Right);
      row.setActive(false);
      bc.history.push_back(&row);
      part.records.push_back(&row);
      built->keep({&row, &row.child(0), &row.child(1)});
    }
    view.boards.push_back(bc);
    built->keep({&card, &icon, &title, &bestCaption, bc.best, &historyCaption});
    parts.push_back(std::move(part));
  }
  ViewObject& hint = *view.hint;
  b.scene.onTextScale([&hint, &note, &list, &content, parts, built](float s) {
    built->restore();
    list.scrolls = list.clips = s > 1;
    for (const BoardCardParts& c : parts)
      c.bestCaption->text->halign = s > 1 ? HAlign::Left : HAlign::Right;
    if (s > 1) growLeaderboards(hint, note, list, content, parts, s);
  });
  (void)games;
}

// At a larger size the toast takes the HUD's whole band, with a smaller trophy
// and the width that frees for its two lines; below the band it would meet the
// screens' titles, for which it waits.
void growToast(ViewObject& toast, ViewObject& icon, ViewObject& caption, ViewObject& name,
               float s) {
  constexpr float kHeight = kServiceTop - 12;
  place(toast, 8, 2, 524, kHeight);
  place(icon, 10, (kHeight - 40) / 2, 40, 40);
  const float captionH = lineHeight(18, s);
  const float nameH = lineHeight(22, s);
  const float top = (kHeight - captionH - nameH) / 2;
  place(caption, 58, top, 456, captionH);
  place(name, 58, top + captionH, 456, nameH);
}

void buildToast(MainSceneBuild& b, ViewObject& layer, GamesServiceView& view) {
  // In the HUD's band, where popups come and no screen has its title or controls.
  ViewObject& toast =
      panel(layer, "AchievementToast", 40, 6, 460, 84, Color::rgb(0x232A3D, 0.96F), 20);
  toast.setActive(false);
  ViewObject& icon = picture(toast, "Icon", "icon_trophy", 14, 12, 60, 60);
  ViewObject& caption = b.translate(label(toast, "Caption", "Achievement unlocked", 86, 10, 360, 28,
                                          18, palette::kGold, HAlign::Left),
                                    "UI_ACHIEVEMENTS_UNLOCKED");
  ViewObject& name =
      label(toast, "Name", "", 86, 38, 360, 36, 22, palette::kInkOnDark, HAlign::Left);
  name.text->bold = true;
  view.toastName = &name;
  view.toast = &toast;
  auto built = std::make_shared<BuiltLayout>();
  built->keep({&toast, &icon, &caption, &name});
  b.scene.onTextScale([&toast, &icon, &caption, &name, built](float s) {
    built->restore();
    if (s > 1) growToast(toast, icon, caption, name, s);
  });
}

}  // namespace

void buildServiceLayers(MainSceneBuild& b) {
  if (LocalGamesService* games = b.services.localGames) {
    ViewObject& layer = b.canvas.addChild("GamesServiceLayer");
    Effects& effects = b.controller.effects();
    HouseAds* ads = b.services.houseAds;
    GamesServiceView& view = b.scene.add<GamesServiceView>(
        layer, *games, b.services.languagesManager,
        [&effects, ads] {
          return effects.PopupComing() || (ads != nullptr && ads->onScreen().has_value());
        },
        [&milestones = b.controller.milestones()](std::size_t n) {
          return milestones.WaitsForResults(n);
        });
    buildAchievementsScreen(b, layer, view, *games);
    buildLeaderboardsScreen(b, layer, view, *games);
    buildToast(b, layer, view);
  }
  if (HouseAds* ads = b.services.houseAds) buildAdCard(b, *ads);
}

}  // namespace kv
