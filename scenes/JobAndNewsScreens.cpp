// SPDX-License-Identifier: MIT
// The content of the side-job screens (the job list and the work area) and of
// the newspaper, plus the trend badges on the games and advertisers the
// newspaper features. The screen panels come from the screen builder.
#include <memory>

#include "controller/Controller.h"
#include "core/StoreKeys.h"
#include "economy/JobController.h"
#include "economy/Newspaper.h"
#include "economy/Shops.h"
#include "economy/VisualShop.h"
#include "platform/HoldLatch.h"
#include "platform/HoldRepeat.h"
#include "scenes/BuiltLayout.h"
#include "scenes/LargerText.h"
#include "scenes/MainScene.h"
#include "scenes/Panels.h"
#include "scenes/Ui.h"
#include "stream/Bars.h"
#include "stream/ObjectScaleChangeOnClick.h"

namespace kv {

using namespace ui;

namespace {

AnimationPlayer clip(const std::string& defaultClip) {
  AnimationPlayer a;
  a.defaultClip = defaultClip;
  return a;
}

// A job card opens its job unless the player's level keeps it locked.
void openJob(Controller& c, ViewObject& card) {
  if (c.jobController == nullptr || !card.button || !card.button->interactable) return;
  c.jobController->JobID(card);
  c.ButtonsCall("JobSelect");
}

// The parts of a job card that move with the text size.
struct JobCard {
  ViewObject* card;
  ViewObject* picture;
  ViewObject* name;
  ViewObject* rate;
  ViewObject* work;
  ViewObject* lock;
  ViewObject* padlock;
  ViewObject* caption;
};

// At the normal size the name and the rate stand beside the picture. At a larger
// one the name takes the card's whole width above a smaller picture, the work
// button widens for its word and the lock mark takes two lines.
void growJobCard(const JobCard& j, std::size_t k, float s) {
  const float grow = s - 1;
  const float cardH = 200 + 24 * grow;
  const float gap = 20 - 16 * grow;
  const float nameH = 28 * s * 1.45F;
  const float rateH = 24 * s * 1.45F;
  const float lockH = 18 * s * 2.9F;
  const float workW = 160 + 200 * grow;
  const float workH = 56 + 16 * grow;
  place(*j.card, 30, 196 + static_cast<float>(k) * (cardH + gap), 480, cardH);
  place(*j.name, 20, 8, 440, nameH);
  const float below = 8 + nameH + 2;
  const float pic = 120 - 40 * grow;
  place(*j.picture, 20, below, pic, pic);
  const float column = 20 + pic + 16;
  place(*j.rate, column, below, 460 - column, rateH);
  place(*j.work, 460 - workW, cardH - 12 - workH, workW, workH);
  place(*j.lock, column, cardH - 10 - lockH, 466 - column, lockH);
  place(*j.padlock, 8, (lockH - 44) / 2, 44, 44);
  place(*j.caption, 60, 0, 466 - column - 70, lockH);
}

void buildJobList(MainSceneBuild& b, JobController& jobs) {
  Controller& c = b.controller;
  static const char* nameKeys[] = {"UI_JOBS_CONSTRUCTION", "UI_JOBS_WAITER", "UI_JOBS_DELIVERY"};
  auto& cards = c.jobScreens().JobsPanel;
  cards.clear();
  std::vector<JobCard> laidOut;
  auto built = std::make_shared<BuiltLayout>();
  for (std::size_t k = 0; k < jobs.jobsVariants.size(); ++k) {
    const JobController::JobsVariants& job = jobs.jobsVariants[k];
    const float y = 196 + static_cast<float>(k) * 220;
    // The card is the job's button; its children by position: 0 picture, 1 name,
    // 2 rate, 3 work button, 4 lock mark.
    ViewObject& card =
        button(*c.JobsSelect, std::to_string(k), "", 30, y, 480, 200, palette::kPanel);
    card.image->cornerRadius = 22;
    card.button->onClick = [&c](ViewObject& self) { openJob(c, self); };
    ViewObject& pic = picture(card, "Picture", job.jobIMG, 20, 20, 120, 120);
    pic.image->color = Color::rgb(0xFFFFFF);
    ViewObject& name =
        label(card, "Name", job.nameJob, 160, 16, 300, 44, 28, palette::kInk, HAlign::Left);
    name.text->bold = true;
    if (k < std::size(nameKeys)) b.translate(name, nameKeys[k]);
    ViewObject& rate =
        richLabel(card, "Rate", "", 160, 64, 300, 44, 24, palette::kPositive, HAlign::Left);
    rate.richText->bold = true;
    ViewObject& work = button(card, "JobSelectBtn", "Work!", 300, 132, 160, 56, palette::kAccent);
    b.translate(work.child(0), "UI_JOB_CLICK");
    work.button->onClick = [&c, &card](ViewObject&) { openJob(c, card); };
    // The lock mark takes the place of the work button (which gives way to it)
    // and takes the taps there; it says at which level the job opens, and the
    // card keeps showing what the job pays.
    ViewObject& lock = panel(card, "Lock", 160, 136, 306, 56, palette::kPanelDark, 16);
    lock.blocksInput = true;
    lock.setActive(false);
    ViewObject& padlock = picture(lock, "Padlock", "job_padlock", 8, 6, 44, 44);
    ViewObject& caption =
        label(lock, "Caption", "", 60, 0, 236, 56, 18, palette::kInkOnDark, HAlign::Left);
    cards.push_back(&card);
    laidOut.push_back({&card, &pic, &name, &rate, &work, &lock, &padlock, &caption});
    built->keep({&card, &pic, &name, &rate, &work, &lock, &padlock, &caption});
  }
  b.scene.onTextScale([laidOut, built](float s) {
    built->restore();
    if (s <= 1) return;
    for (std::size_t k = 0; k < laidOut.size(); ++k) growJobCard(laidOut[k], k, s);
  });
}

// The parts of the work area that move with the text size.
struct WorkArea {
  ViewObject* header;
  ViewObject* badge;
  ViewObject* badgeCaption;
  ViewObject* level;
  ViewObject* name;
  ViewObject* rate;
  ViewObject* target;
  ViewObject* icon;
  ViewObject* hint;
  ViewObject* tapsLeft;
  ViewObject* gain;
  ViewObject* upgrade;
  ViewObject* price;
  ViewObject* arrows[2];
  ViewObject* x2;
  ViewObject* bonus;
  ViewObject* lock;
  ViewObject* lockTrack;
  ViewObject* lockBar;
  ViewObject* lockTitle;
  ViewObject* lockHint;
  ViewObject* reset;
  ViewObject* breakLeft;
};

// At a larger text size the header's badge widens for its caption beside a
// name that may take two lines, the rate gets the header's whole width, the
// break's texts stack taller over the tap target and the upgrade and the
// double-pay ad each take a row of the screen's width, so that their prices
// and words stay on one line.
void growWorkArea(const WorkArea& w, float s) {
  const float grow = s - 1;
  constexpr float kGap = 8;
  // The header: the badge and the name on top, the rate across the foot.
  const float capH = lineHeight(15, s);
  const float numH = lineHeight(36, s);
  const float badgeW = 100 + 80 * grow;
  const float badgeH = 8 + capH + numH + 4;
  const float rateH = lineHeight(28, s);
  const float headerH = 8 + badgeH + 4 + rateH + 8;
  const float headerY = 184 - 16 * grow;
  place(*w.header, 20, headerY, 500, headerH);
  place(*w.badge, 16, 8, badgeW, badgeH);
  place(*w.badgeCaption, 6, 8, badgeW - 12, capH);
  place(*w.level, 0, 8 + capH, badgeW, numH);
  place(*w.name, 16 + badgeW + 12, 8, 484 - 16 - badgeW - 12, badgeH);
  place(*w.rate, 16, 8 + badgeH + 4, 468, rateH);

  // The tap target and the break over it.
  const float targetH = 340 - 16 * grow;
  const float targetY = headerY + headerH + kGap;
  place(*w.target, 20, targetY, 500, targetH);
  const float tapsH = lineHeight(20, s);
  place(*w.tapsLeft, 20, 6, 460, tapsH);
  const float iconSize = 200 - 100 * grow;
  place(*w.icon, 250 - iconSize / 2, 6 + tapsH + 4, iconSize, iconSize);
  const float hintH = lineHeight(26, s);
  place(*w.hint, 0, targetH - 6 - hintH, 500, hintH);
  place(*w.gain, 250 + iconSize / 2 - 10, 100, 240 - iconSize / 2, lineHeight(28, s));

  place(*w.lock, 20, targetY, 500, targetH);
  place(*w.lockTrack, 60, 20, 380, 12);
  place(*w.lockBar, 60, 20, 380, 12);
  const float titleH = lineHeight(34, s);
  place(*w.lockTitle, 20, 36, 460, titleH);
  const float lockHintH = lineHeight(24, s, 2);
  place(*w.lockHint, 20, 36 + titleH, 460, lockHintH);
  const float resetW = 320 + 280 * grow;
  const float resetH = lineHeight(28, s) + 6;
  const float resetY = 36 + titleH + lockHintH + 2;
  place(*w.reset, 250 - resetW / 2, resetY, resetW, resetH);
  place(*w.breakLeft, 20, resetY + resetH + 2, 460, targetH - resetY - resetH - 2);

  // The upgrade and the double-pay ad, one under the other.
  const float upgradeY = targetY + targetH + kGap;
  const float upgradeH = lineHeight(24, s) + 12;
  place(*w.upgrade, 20, upgradeY, 500, upgradeH);
  place(*w.price, 58, 0, 384, upgradeH);
  place(*w.arrows[0], 10, (upgradeH - 48) / 2, 40, 48);
  place(*w.arrows[1], 450, (upgradeH - 48) / 2, 40, 48);
  const float x2Y = upgradeY + upgradeH + kGap;
  const float x2H = lineHeight(22, s) + 18;
  place(*w.x2, 20, x2Y, 500, x2H);
  place(*w.bonus, 30, x2Y + x2H - 13, 480, 8);
}

// The work area's children by position: 0 title bar, 1 back button (from the
// screen builder), 2 the job's header, 3 the tap target, 4 the upgrade, 5 the
// double-pay ad, 6 the double-pay bar, 7 the break overlay.
void buildWorkArea(MainSceneBuild& b, JobController& jobs) {
  Controller& c = b.controller;
  ViewObject& area = *c.JobWorkArea;

  ViewObject& header = panel(area, "JobHeader", 20, 184, 500, 140, palette::kPanel, 22);
  // The job's level badge: the level from which the job is open.
  ViewObject& badge = panel(header, "LVLAround", 20, 20, 100, 100, palette::kGold, 50);
  ViewObject& badgeCaption =
      b.translate(label(badge, "Caption", "From level", 8, 16, 84, 24, 15, palette::kInkOnDark),
                  "UI_JOB_LEVEL");
  ViewObject& level = label(badge, "LVLText", "1", 0, 38, 100, 48, 36, palette::kInkOnDark);
  level.text->bold = true;
  ViewObject& name =
      label(header, "TextNameJob", "", 140, 14, 340, 48, 30, palette::kInk, HAlign::Left);
  name.text->bold = true;
  ViewObject& rate = richLabel(header, "RevenuePerClick", "", 140, 66, 340, 56, 28,
                               palette::kPositive, HAlign::Left);
  rate.richText->bold = true;
  jobs.LVLAround = &badge;
  jobs.LVLText = &level;
  jobs.badgeDarkInk = palette::kInk;
  jobs.badgeLightInk = palette::kInkOnDark;
  jobs.TextNameJob = &name;
  jobs.RevenuePerClick = &rate;

  // Effects fly out from behind the job's picture and are clipped at the edge of the tap target.
  ViewObject& target = button(area, "JobClickBtn", "", 20, 340, 500, 340, Color::rgb(0xFFF4DC));
  target.image->cornerRadius = 28;
  target.clips = true;
  target.button->onClick = [&jobs](ViewObject&) { jobs.JobClick(); };
  // The press feedback: the target swells a little while pressed.
  target.tag = "Job";
  b.scene.add<ObjectScaleChangeOnClick>(target, nullptr);
  // "Hold to repeat taps": a held press taps on at a fixed pace; with "toggle
  // instead of hold" too, one press starts the taps and the next stops them.
  Runtime& rt = b.runtime;
  b.scene.add<HoldRepeat>(target, HoldRepeat::kTapPace,
                          [&rt] { return rt.store().getInt(keys::HoldRepeatsTaps) != 0; });
  b.scene.add<HoldLatch>(target, rt, [&rt] {
    return rt.store().getInt(keys::HoldRepeatsTaps) != 0 &&
           rt.store().getInt(keys::ToggleInsteadOfHold) != 0;
  });
  ViewObject& effectTemplate = picture(target, "EffectTemplate", "", 220, 110, 60, 60);
  effectTemplate.setActive(false);
  ViewObject& pool = node(target, "PoolEffects", 0, 0, 500, 340);
  ViewObject& icon = picture(target, "IcoOfJob", "", 150, 50, 200, 200);
  icon.image->color = Color::rgb(0xFFFFFF);
  ViewObject& hint =
      b.translate(label(target, "Hint", "Tap to work!", 0, 270, 500, 50, 26, palette::kInkSoft),
                  "UI_JOB_TAPHINT");
  ViewObject& tapsLeft = label(target, "TapsLeft", "", 20, 8, 460, 36, 20, palette::kInkSoft);
  // What a tap paid pops up beside the picture and fades, tap after tap.
  ViewObject& gain =
      richLabel(target, "TapGain", "", 350, 110, 140, 48, 28, palette::kPositive, HAlign::Left);
  gain.richText->bold = true;
  gain.richText->color.a = 0;
  gain.animation = clip("job_tap_gain");
  jobs.ClickArea = &target;
  jobs.TapsLeft = &tapsLeft;
  jobs.TapGain = &gain;
  jobs.effectTemplate = &effectTemplate;
  jobs.poolEffects = &pool;
  jobs.IcoOfJob = &icon;

  ViewObject& upgrade = button(area, "UpgradeJobBtn", "", 20, 700, 300, 90, palette::kPositive);
  upgrade.button->onClick = [&jobs](ViewObject&) { jobs.UpgradeJob(); };
  // The price keeps clear of the arrows on either side.
  ViewObject& price = label(upgrade, "Text", "", 58, 0, 184, 90, 24, palette::kInkOnDark);
  price.text->bold = true;
  for (int i = 0; i < 2; ++i) {
    ViewObject& arrow = picture(upgrade, i == 0 ? "UpgradeArrow1" : "UpgradeArrow2", "job_arrow",
                                i == 0 ? 10.0F : 250.0F, 21, 40, 48);
    arrow.image->filled = true;
    arrow.image->fillAmount = 0;
    arrow.animation = clip("arrow_fill_loop");
    (i == 0 ? jobs.UpgradeArrow1 : jobs.UpgradeArrow2) = &arrow;
  }
  jobs.TextUpgradeJob = &price;

  ViewObject& x2 = button(area, "X2BonusOneMinuteBtn", "x2 for 1 minute", 336, 700, 184, 90,
                          palette::kGold, palette::kInk);
  x2.child(0).text->size = 22;
  b.translate(x2.child(0), "UI_JOB_X2");
  x2.button->onClick = [&jobs](ViewObject&) { jobs.X2BonusOneMinute(); };
  jobs.AdToX2 = &x2;

  // The seconds of double pay left, as a strip along the foot of the ad button.
  ViewObject& bonus = panel(area, "X2BonusNow", 346, 776, 164, 8, palette::kPositive, 4);
  bonus.tag = "BuffJob";
  bonus.image->filled = true;
  bonus.image->fillAmount = 0;
  b.scene.add<Bars>(bonus, c.bars(), kBarSpeed);
  jobs.X2BonusNow = &bonus;

  // The break covers the tap target. Its bar (also named JobLock, as the fill
  // bars know it) shows the time left and ends the break once it has run out.
  ViewObject& lock = panel(area, "JobLock", 20, 340, 500, 340, palette::kPanelDark, 28);
  lock.image->color.a = 0.98F;
  lock.blocksInput = true;
  // A tap on the break is a tap on the work: the job says why it pays nothing now.
  lock.pointer = PointerHandler{[&jobs](ViewObject&) { jobs.JobClick(); }, {}};
  lock.setActive(false);
  ViewObject& track = panel(lock, "Track", 60, 44, 380, 12, Color::rgb(0xFFFFFF, 0.18F), 6);
  ViewObject& bar = panel(lock, "JobLock", 60, 44, 380, 12, palette::kGold, 6);
  bar.image->filled = true;
  b.scene.add<Bars>(bar, c.bars(), kBarSpeed);
  ViewObject& title =
      b.translate(label(lock, "Title", "On a break", 20, 70, 460, 56, 34, palette::kInkOnDark),
                  "UI_JOB_COOLDOWN");
  title.text->bold = true;
  ViewObject& lockHint = b.translate(label(lock, "Hint", "170 taps done, time for a rest", 20, 128,
                                           460, 70, 24, palette::kInkOnDark),
                                     "UI_JOB_COOLDOWNHINT");
  ViewObject& reset = button(lock, "ResetTimeBtn", "Skip the break", 90, 212, 320, 76,
                             palette::kGold, palette::kInk);
  b.translate(reset.child(0), "UI_JOB_RESET");
  reset.button->onClick = [&jobs](ViewObject&) { jobs.ResetTime(); };
  ViewObject& left = label(lock, "BreakLeft", "", 20, 294, 460, 36, 22, palette::kGold);
  left.text->bold = true;
  jobs.BreakLeft = &left;

  const WorkArea parts{&header,       &badge,
                       &badgeCaption, &level,
                       &name,         &rate,
                       &target,       &icon,
                       &hint,         &tapsLeft,
                       &gain,         &upgrade,
                       &price,        {jobs.UpgradeArrow1, jobs.UpgradeArrow2},
                       &x2,           &bonus,
                       &lock,         &track,
                       &bar,          &title,
                       &lockHint,     &reset,
                       &left};
  auto built = std::make_shared<BuiltLayout>();
  built->keep({parts.header,    parts.badge,     parts.badgeCaption, parts.level,
               parts.name,      parts.rate,      parts.target,       parts.icon,
               parts.hint,      parts.tapsLeft,  parts.gain,         parts.upgrade,
               parts.price,     parts.arrows[0], parts.arrows[1],    parts.x2,
               parts.bonus,     parts.lock,      parts.lockTrack,    parts.lockBar,
               parts.lockTitle, parts.lockHint,  parts.reset,        parts.breakLeft});
  b.scene.onTextScale([parts, built](float s) {
    built->restore();
    if (s > 1) growWorkArea(parts, s);
  });
}

// The parts of the newspaper that move with the text size.
struct NewsPage {
  ViewObject* titleBar;
  ViewObject* title;
  ViewObject* paper;
  ViewObject* sheet;
  ViewObject* published;
  ViewObject* age;
  ViewObject* rules[3];
  ViewObject* gamesHeading;
  ViewObject* games[4];
  ViewObject* hint;
  ViewObject* adHeading;
  ViewObject* logo;
  ViewObject* skillHeading;
  ViewObject* skill;
};

// In the room a larger text size gives them, the headings keep to the foot of
// theirs, over what they head, and the names, the hint and the skill line to
// the top of theirs, under what they follow.
void alignNewsTexts(const NewsPage& n, bool grown) {
  const VAlign head = grown ? VAlign::Bottom : VAlign::Middle;
  const VAlign body = grown ? VAlign::Top : VAlign::Middle;
  for (ViewObject* o : {n.gamesHeading, n.adHeading, n.skillHeading}) o->text->valign = head;
  for (ViewObject* o : {n.hint, n.skill}) o->text->valign = body;
  for (ViewObject* pic : n.games) pic->child(0).text->valign = body;
}

// At a larger text size the sheet runs longer than the paper and scrolls: the
// featured games stand two by two, so that a game's name has the width for
// its longest word, and the longer headings, the hint and the skill line have
// room for two lines.
// The longest title takes two lines at the largest size.
void growNewsPage(const NewsPage& n, float s) {
  const float grow = s - 1;
  const float barH = s > 1.25F ? lineHeight(32, s, 2) : 72;
  place(*n.titleBar, 0, 96, 540, barH);
  place(*n.title, 20, 0, 500, barH);
  const float paperY = 96 + barH + 16;
  place(*n.paper, 20, paperY, 500, 864 - paperY);

  constexpr float kIn = 24;
  constexpr float kW = 452;
  float y = 14;
  const float pubW = 220 + 40 * grow;
  const float pubH = lineHeight(22, s);
  place(*n.published, kIn, y, pubW, pubH);
  place(*n.age, kIn + pubW, y, kW - pubW, pubH);
  y += pubH + 6;
  place(*n.rules[0], kIn, y, kW, 3);
  y += 11;
  // The games' heading is short in every language; the others may take two lines.
  const float gamesH = lineHeight(28, s);
  place(*n.gamesHeading, kIn, y, kW, gamesH);
  y += gamesH + 8;
  constexpr float kCellW = 220;
  constexpr float kPic = 104;
  const float nameH = lineHeight(16, s, 2);
  for (std::size_t k = 0; k < 4; ++k) {
    const float x = kIn + static_cast<float>(k % 2) * (kW - kCellW);
    const float top = y + static_cast<float>(k / 2) * (kPic + 4 + nameH + 8);
    place(*n.games[k], x + (kCellW - kPic) / 2, top, kPic, kPic);
    place(n.games[k]->child(0), (kPic - kCellW) / 2, kPic + 4, kCellW, nameH);
  }
  y += 2 * (kPic + 4 + nameH + 8);
  const float hintH = lineHeight(20, s, 2);
  place(*n.hint, kIn, y, kW, hintH);
  y += hintH + 8;
  place(*n.rules[1], kIn, y, kW, 2);
  y += 10;
  const float headH = lineHeight(28, s, 2);
  place(*n.adHeading, kIn, y, kW, headH);
  y += headH + 8;
  const float adH = std::max(110.0F, lineHeight(26, s, 2));
  place(*n.logo, kIn, y, 110, 110);
  place(n.logo->child(0), 126, 0, kW - 126, adH);
  y += adH + 14;
  place(*n.rules[2], kIn, y, kW, 2);
  y += 10;
  place(*n.skillHeading, kIn, y, kW, headH);
  y += headH + 6;
  const float skillH = lineHeight(26, s, 2);
  place(*n.skill, kIn, y, kW, skillH);
  y += skillH + 14;
  place(*n.sheet, 0, 0, 500, y);
}

// The newspaper's labels are group 5 of the shop display: positions 0 to 3 the
// featured games, 4 the advertiser, 5 the skill line, 6 the edition's age.
void buildNewspaper(MainSceneBuild& b, VisualShop& shop) {
  Controller& c = b.controller;
  auto& labels = shop.objs[VisualShop::kNewspaperGroup];
  labels.assign(VisualShop::kNewsLabels, nullptr);
  // The labels lie on a sheet of paper, named as their tags. The paper scrolls
  // where the sheet runs longer than it at a larger text size.
  ViewObject& news = *c.PanelNewsPaper;
  ViewObject& paper = panel(news, "Paper", 20, 184, 500, 672, Color::rgb(0xFBF8F1), 20);
  paper.scrolls = true;
  paper.clips = true;
  paper.blocksInput = true;
  ViewObject& sheet = node(paper, "Sheet", 0, 0, 500, 672);
  ViewObject& published = b.translate(
      label(sheet, "Published", "Published", 24, 14, 220, 36, 20, palette::kInkSoft, HAlign::Left),
      "UI_NEWS_PUBLISHED");
  ViewObject& age =
      label(sheet, "DatePost", "", 244, 14, 232, 36, 22, palette::kInk, HAlign::Right);
  age.text->bold = true;
  age.tag = "DatePost";
  labels[VisualShop::kNewsDateLabel] = &age;
  ViewObject& rule0 = panel(sheet, "Rule0", 24, 56, 452, 3, palette::kInk);

  ViewObject& games = label(sheet, "GamesHeading", "Trending games", 24, 70, 452, 40, 28,
                            palette::kInk, HAlign::Left);
  games.text->bold = true;
  b.translate(games, "UI_NEWS_GAMES");
  ViewObject* pictures[4] = {};
  for (std::size_t k = 0; k < 4; ++k) {
    ViewObject& pic = picture(sheet, "FirstDivGames" + std::to_string(k), "",
                              24 + static_cast<float>(k) * 116, 118, 104, 104);
    pic.tag = "FirstDivGames";
    label(pic, "Name", "", -6, 108, 116, 52, 16, palette::kInk);
    labels[k] = &pic;
    pictures[k] = &pic;
  }
  ViewObject& hint = b.translate(label(sheet, "Hint", "Videos with these earn more", 24, 286, 452,
                                       34, 20, palette::kInkSoft, HAlign::Left),
                                 "UI_NEWS_HINT");
  ViewObject& rule1 = panel(sheet, "Rule1", 24, 330, 452, 2, palette::kInkSoft);

  ViewObject& ad = label(sheet, "AdHeading", "Featured advertiser", 24, 344, 452, 40, 28,
                         palette::kInk, HAlign::Left);
  ad.text->bold = true;
  b.translate(ad, "UI_NEWS_ADVERTISER");
  ViewObject& logo = picture(sheet, "SecondDivAD", "", 24, 394, 110, 110);
  logo.tag = "SecondDivAD";
  label(logo, "Name", "", 126, 0, 326, 110, 26, palette::kInk, HAlign::Left).text->bold = true;
  labels[VisualShop::kNewsAdvertiserLabel] = &logo;
  ViewObject& rule2 = panel(sheet, "Rule2", 24, 522, 452, 2, palette::kInkSoft);

  ViewObject& skill = label(sheet, "SkillHeading", "Featured skill", 24, 536, 452, 40, 28,
                            palette::kInk, HAlign::Left);
  skill.text->bold = true;
  b.translate(skill, "UI_NEWS_SKILL");
  ViewObject& line =
      label(sheet, "ThirdDivSkills", "", 24, 584, 452, 60, 26, palette::kAccentAlt, HAlign::Left);
  line.tag = "ThirdDivSkills";
  labels[VisualShop::kNewsSkillLabel] = &line;

  ViewObject& bar = *news.childNamed("TitleBar");
  const NewsPage page{&bar,
                      bar.childNamed("Title"),
                      &paper,
                      &sheet,
                      &published,
                      &age,
                      {&rule0, &rule1, &rule2},
                      &games,
                      {pictures[0], pictures[1], pictures[2], pictures[3]},
                      &hint,
                      &ad,
                      &logo,
                      &skill,
                      &line};
  auto built = std::make_shared<BuiltLayout>();
  built->keep({page.titleBar, page.title, page.paper, page.sheet, page.published, page.age,
               page.rules[0], page.rules[1], page.rules[2], page.gamesHeading, page.hint,
               page.adHeading, page.logo, &page.logo->child(0), page.skillHeading, page.skill});
  for (ViewObject* pic : page.games) built->keep({pic, &pic->child(0)});
  b.scene.onTextScale([page, built](float s) {
    built->restore();
    alignNewsTexts(page, s > 1);
    if (s > 1) growNewsPage(page, s);
  });
}

// A small "trending" pill on a card, shown while `featured` holds; wide enough
// for the word at the largest text size.
constexpr float kTrendBadgeW = 104;

void trendBadge(MainSceneBuild& b, ViewObject& holder, float x, float y,
                std::function<bool()> featured) {
  ViewObject& badge = panel(holder, "Trending", x, y, kTrendBadgeW, 24, palette::kGold, 12);
  ViewObject& text =
      b.translate(label(badge, "Text", "Trending", 0, 0, kTrendBadgeW, 24, 14, palette::kInk),
                  "UI_NEWS_TRENDING");
  text.text->bold = true;
  badge.setActive(false);
  b.scene.add<FeaturedMark>(holder, badge, std::move(featured));
}

void buildTrendBadges(MainSceneBuild& b, VisualShop& shop) {
  Shops& shops = b.controller.shops();
  const auto& prices = shop.objs[VisualShop::kGamePriceGroup];
  for (std::size_t n = 0; n < prices.size(); ++n) {
    ViewObject* price = prices[n];
    ViewObject* gameButton =
        price != nullptr && price->parent() != nullptr ? price->parent()->parent() : nullptr;
    if (gameButton == nullptr) continue;
    trendBadge(b, *gameButton, 48, 4,
               [&shops, n] { return n < shops.gamesShops.size() && shops.gamesShops[n].boosted; });
  }
  for (std::size_t s = 0; s < shops.libraryGames.size(); ++s) {
    ViewObject& slot = *shop.objs[VisualShop::kLibraryGroup][s];
    trendBadge(b, slot, 7, 0, [&shops, s] {
      const LibraryGame& g = shops.libraryGames[s];
      return g.nameGame != "-" && g.idGame >= 0 &&
             static_cast<std::size_t>(g.idGame) < shops.gamesShops.size() &&
             shops.gamesShops[static_cast<std::size_t>(g.idGame)].boosted;
    });
  }
  for (const AdRow& row : shops.refs.AdObjs) {
    ViewObject* card = row.gameObjects.empty() ? nullptr : row.gameObjects[0]->parent();
    if (card == nullptr) continue;
    const auto n = static_cast<std::size_t>(row.id);
    trendBadge(b, *card, 13, 80,
               [&shops, n] { return n < shops.adTypes.size() && shops.adTypes[n].adBoosted; });
  }
}

}  // namespace

void buildJobAndNewsScreens(MainSceneBuild& b) {
  Controller& c = b.controller;
  if (c.jobController != nullptr) {
    buildJobList(b, *c.jobController);
    buildWorkArea(b, *c.jobController);
  }
  if (c.visualShop != nullptr) {
    buildNewspaper(b, *c.visualShop);
    buildTrendBadges(b, *c.visualShop);
  }
}

}  // namespace kv
