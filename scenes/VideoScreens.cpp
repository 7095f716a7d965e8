// SPDX-License-Identifier: MIT
// The screens of video production: the hub, the setup panel's groups and rows,
// the game details popup of the library, the stream type chooser, the finished
// parts of the recording panel, the results, the top videos and the skills.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "controller/Controller.h"
#include "core/Denomination.h"
#include "core/StoreKeys.h"
#include "platform/HoldRepeat.h"
#include "scenes/BuiltLayout.h"
#include "scenes/LargerText.h"
#include "scenes/MainScene.h"
#include "scenes/Panels.h"
#include "scenes/Ui.h"
#include "stream/Bars.h"
#include "video/SelectTypeVideo.h"

namespace kv {

using namespace ui;

namespace {

constexpr Color kCover =
    Color{0.93F, 0.945F, 0.97F, 0.82F};  // a blocking overlay: the panel colour, see-through

ViewObject& cover(ViewObject& parent, const std::string& name, float x, float y, float w, float h) {
  ViewObject& o = panel(parent, name, x, y, w, h, kCover, 14);
  o.blocksInput = true;
  return o;
}

ViewObject& dropdown(ViewObject& parent, const std::string& name, float x, float y, float w,
                     float h, std::size_t options) {
  ViewObject& o = panel(parent, name, x, y, w, h, palette::kPanel, 12);
  o.dropdown = Dropdown{};
  o.dropdown->options.assign(options, "");
  return o;
}

// A point stepper (a Plus or Minus) repeats its step while held: at its own
// quick pace, or no faster than taps under "hold to repeat taps"; under "toggle
// instead of hold" a press latches the repeat until the next press. A refused
// step ends the repeat instead of repeating its popup.
void stepperRepeat(MainSceneBuild& b, ViewObject& stepper) {
  Runtime& rt = b.runtime;
  const VideoProduction& production = b.controller.production();
  b.scene.add<HoldRepeat>(
      stepper, rt,
      HoldRepeat::Choices{[&rt] { return rt.store().getInt(keys::HoldRepeatsTaps) != 0; },
                          [&rt] { return rt.store().getInt(keys::ToggleInsteadOfHold) != 0; },
                          [&production, &stepper] { return production.StepTaken(stepper); }});
}

void placeIf(ViewObject* obj, float x, float y, float w, float h) {
  if (obj != nullptr) place(*obj, x, y, w, h);
}

// The hub's two entries: at a larger text size they widen and grow taller, so
// that the stream's name and its lock's reason keep their size.
struct HubLayout {
  ViewObject* video = nullptr;
  ViewObject* stream = nullptr;
  ViewObject* lock = nullptr;
};

void layOutEntry(ViewObject& entry, float x, float y, float w, float h) {
  place(entry, x, y, w, h);
  if (entry.childCount() > 0) place(entry.child(0), 100, 0, w - 110, h);  // the caption
  placeIf(entry.childNamed("Icon"), 20, (h - 70) / 2, 70, 70);
}

void layOutHub(HubLayout& l, float s) {
  const float x = s <= 1 ? 70 : 40;
  const float w = 540 - 2 * x;
  const float h = std::round(150 + 80 * (s - 1));
  const float videoY = s <= 1 ? 280 : 250;
  layOutEntry(*l.video, x, videoY, w, h);
  layOutEntry(*l.stream, x, videoY + h + 50, w, h);
  ViewObject& lock = *l.lock;
  place(lock, 0, 0, w, h);
  placeIf(lock.childNamed("Padlock"), 30, (h - 60) / 2, 60, 60);
  if (s <= 1) {
    placeIf(lock.childNamed("Title"), 100, 12, 290, 86);
    placeIf(lock.childNamed("Caption"), 100, 100, 290, 40);
    return;
  }
  const float captionH = lineHeight(22, s);
  const float titleH = h - captionH - 22;
  placeIf(lock.childNamed("Title"), 100, 8, w - 110, titleH);
  placeIf(lock.childNamed("Caption"), 100, 10 + titleH, w - 110, captionH);
}

// The hub: child 0 the title bar, child 1 the stream entry (its child 2 the lock),
// then the video entry and the way back.
void buildHub(MainSceneBuild& b, SelectTypeVideo*& component) {
  Controller& c = b.controller;
  ViewObject& hub = screen(b, "SelectTypeVideo", "UI_HUB_TITLE", "What's next?", "", "");
  ViewObject& stream = navButton(b, hub, "StreamPanelJoin", "UI_HUB_STREAM", "Go live", 70, 480,
                                 400, 150, palette::kAccentAlt);
  place(stream.child(0), 100, 0, 290, 150);
  picture(stream, "Icon", "icon_stream", 20, 40, 70, 70);
  // The lock hides the entry below it and says on its own what is locked and until
  // when: the entry's caption seen through a veil read grey on grey.
  ViewObject& lock = panel(stream, "StreamLock", 0, 0, 400, 150, Color::rgb(0x2A3146), 37);
  // A cover that takes the press itself: it is not drawn greyed out with the
  // entry it locks, so its reason reads in full white.
  lock.blocksInput = true;
  picture(lock, "Padlock", "icon_lock", 30, 45, 60, 60);
  b.translate(label(lock, "Title", "Go live", 100, 12, 290, 86, 28, palette::kInkOnDark),
              "UI_HUB_STREAM")
      .text->bold = true;
  b.translate(
      label(lock, "Caption", "At 1000 followers", 100, 100, 290, 40, 22, palette::kInkOnDark),
      "UI_HUB_STREAMLOCKED");
  ViewObject& video = navButton(b, hub, "Video", "UI_HUB_RECORD", "Record a video", 70, 280, 400,
                                150, palette::kAccent);
  place(video.child(0), 100, 0, 290, 150);
  picture(video, "Icon", "icon_video", 20, 40, 70, 70);
  navButton(b, hub, "SelectTypeExit", "UI_HUB_BACK", "Back", 150, 872, 240, 68,
            palette::kPanelDark);
  HubRefs& refs = c.production().hub;
  refs.panel = &hub;
  refs.streamEntry = &stream;
  refs.streamLock = &lock;
  auto layout = std::make_shared<HubLayout>(HubLayout{&video, &stream, &lock});
  b.scene.onTextScale([layout](float scale) { layOutHub(*layout, scale); });
  component = &b.scene.add<SelectTypeVideo>(
      hub, c.production(), SelectTypeVideo::StreamChoice{c.selectedGameToStream, c.index2});
  c.selectTypeVideo = component;
}

// A quality row: its caption, "Plus", "Minus", then the count box (setup::kRowCountBox), in
// that order, its child 0 the count.
ViewObject& qualityRow(MainSceneBuild& b, ViewObject& parent, const std::string& name,
                       const std::string& key, const std::string& caption, float x, float y,
                       ViewObject*& count) {
  Controller& c = b.controller;
  ViewObject& row = node(parent, name, x, y, 250, 42);
  // The caption ends a few pixels short of Minus, so a long one that shrinks never touches it.
  b.translate(label(row, "Caption", caption, 0, 0, 118, 42, 20, palette::kInk, HAlign::Left), key);
  ViewObject& plus = button(row, "Plus", "+", 214, 3, 34, 36, palette::kAccentAlt);
  ViewObject& minus = button(row, "Minus", "-", 124, 3, 34, 36, palette::kPanelDark);
  for (ViewObject* btn : {&plus, &minus}) {
    btn->button->onClick = [&c](ViewObject& pressed) { c.QualityPointsDistribution(pressed); };
    stepperRepeat(b, *btn);
  }
  ViewObject& box = panel(row, "Count", 162, 3, 48, 36, palette::kPanel, 8);
  count = &label(box, "Value", "0", 0, 0, 48, 36, 22, palette::kInk);
  count->text->bold = true;
  return row;
}

// The set-up's boxes move with the player's text size. At the normal size the
// qualities stand in two columns under the type and the two picks; at a larger
// one every row takes the card's width, one under another, and the card
// scrolls between the title and the points left, which stay in view over the
// create button.
struct SetupLayout {
  ViewObject* area = nullptr;  // the scroll area; its child 0 the content
  ViewObject* typeCaption = nullptr;
  ViewObject* type = nullptr;
  ViewObject* gameCard = nullptr;
  ViewObject* adCard = nullptr;
  ViewObject* chooseGame = nullptr;  // either pick may be missing from a scene
  ViewObject* chooseAd = nullptr;
  ViewObject* qualities = nullptr;
  ViewObject* qualityCaption = nullptr;
  ViewObject* skillCaption = nullptr;
  ViewObject* promotionCaption = nullptr;
  std::array<ViewObject*, 6> productionRows{};
  std::array<ViewObject*, 3> skillRows{};
  ViewObject* sponsored = nullptr;
  ViewObject* promotionHint = nullptr;
  ViewObject* partnerNote = nullptr;
  ViewObject* name = nullptr;
  ViewObject* nameLabel = nullptr;
  ViewObject* create = nullptr;
  ViewObject* pointsBar = nullptr;
  ViewObject* qualityLeftCaption = nullptr;
  ViewObject* qualityLeft = nullptr;
  ViewObject* skillLeftCaption = nullptr;
  ViewObject* skillLeft = nullptr;
  // The bar's names of the two kinds of points: some languages say "points
  // left" alike for both, which away from the columns would not tell them apart.
  ViewObject* qualityBudget = nullptr;
  ViewObject* skillBudget = nullptr;
  ViewObject* gameCover = nullptr;
  ViewObject* qualitiesCover = nullptr;
  ViewObject* pointsCover = nullptr;
};

namespace setuplayout {
constexpr float kTop = 168;  // the title bar's bottom edge
constexpr float kCreateY = 774;
constexpr float kCreateH = 80;
constexpr float kWidth = 510;  // the card's width inside the screen's margins
constexpr float kLeft = 15;
constexpr float kGap = 6;  // between the controls of a row
}  // namespace setuplayout

// A quality row at the normal size: the caption, then Minus, the count and Plus.
void layOutRowNormal(ViewObject& row, float x, float y) {
  place(row, x, y, 250, 42);
  placeIf(row.childNamed("Caption"), 0, 0, 118, 42);
  placeIf(row.childNamed("Plus"), 214, 3, 34, 36);
  placeIf(row.childNamed("Minus"), 124, 3, 34, 36);
  if (ViewObject* box = row.childNamed("Count")) {
    place(*box, 162, 3, 48, 36);
    if (box->childCount() > 0) stretch(box->child(0));
  }
}

// The steppers' size at text size `s`: their signs and the count grow with it.
struct Stepper {
  float buttonW, buttonH, countW, rowH;
};

Stepper stepperAt(float s) {
  const float h = std::round(36 * s);
  return {std::round(34 * s), h, std::round(48 * s), h + 6};
}

// A quality row at a larger size: the caption takes the width the steppers,
// kept at the row's right end, leave it. Returns the row's height.
float layOutRowLarge(ViewObject& row, float y, float s) {
  using namespace setuplayout;
  const Stepper st = stepperAt(s);
  place(row, kLeft, y, kWidth, st.rowH);
  const float plusX = kWidth - st.buttonW;
  const float countX = plusX - kGap - st.countW;
  const float minusX = countX - kGap - st.buttonW;
  placeIf(row.childNamed("Caption"), 0, 0, minusX - 12, st.rowH);
  placeIf(row.childNamed("Minus"), minusX, 3, st.buttonW, st.buttonH);
  placeIf(row.childNamed("Plus"), plusX, 3, st.buttonW, st.buttonH);
  if (ViewObject* box = row.childNamed("Count")) {
    place(*box, countX, 3, st.countW, st.buttonH);
    if (box->childCount() > 0) stretch(box->child(0));
  }
  return st.rowH;
}

// The promotion's row: the coin, Minus, the amount and Plus.
float layOutSponsored(ViewObject& row, float x, float y, float s) {
  if (s <= 1) {
    place(row, x, y, 250, 42);
    placeIf(row.childNamed("Coin"), 0, 5, 32, 32);
    placeIf(row.childNamed("Plus"), 210, 3, 38, 36);
    placeIf(row.childNamed("Minus"), 40, 3, 38, 36);
    placeIf(row.childNamed("SponsoredInput"), 82, 3, 124, 36);
    return 42;
  }
  using namespace setuplayout;
  const Stepper st = stepperAt(s);
  const float coin = std::round(32 * s);
  const float inputW = std::round(124 * s);
  place(row, x, y, kWidth, st.rowH);
  placeIf(row.childNamed("Coin"), 0, (st.rowH - coin) / 2, coin, coin);
  float at = coin + 8;
  placeIf(row.childNamed("Minus"), at, 3, st.buttonW, st.buttonH);
  at += st.buttonW + kGap;
  placeIf(row.childNamed("SponsoredInput"), at, 3, inputW, st.buttonH);
  at += inputW + kGap;
  placeIf(row.childNamed("Plus"), at, 3, st.buttonW, st.buttonH);
  return st.rowH;
}

// The normal size: the boxes the set-up was drawn for, in the content's space
// (the screen's, less the title above the scroll area).
void layOutSetupNormal(SetupLayout& l) {
  using namespace setuplayout;
  const float t = kTop;
  place(*l.typeCaption, 20, 182 - t, 160, 44);
  place(*l.type, 180, 182 - t, 340, 44);
  place(*l.gameCard, 15, 234 - t, 250, 84);
  place(*l.adCard, 275, 234 - t, 250, 84);
  placeIf(l.chooseGame, 100, 244 - t, 155, 64);
  placeIf(l.chooseAd, 360, 244 - t, 155, 64);
  place(*l.qualities, 0, 326 - t, 540, 340);
  place(*l.qualityCaption, 15, 0, 250, 30);
  place(*l.skillCaption, 275, 0, 250, 30);
  for (std::size_t i = 0; i < l.productionRows.size(); ++i)
    layOutRowNormal(*l.productionRows[i], 15, 62 + static_cast<float>(i) * 46);
  for (std::size_t i = 0; i < l.skillRows.size(); ++i)
    layOutRowNormal(*l.skillRows[i], 275, 62 + static_cast<float>(i) * 46);
  place(*l.promotionCaption, 275, 206, 250, 30);
  layOutSponsored(*l.sponsored, 275, 240, 1);
  place(*l.promotionHint, 275, 284, 250, 26);
  place(*l.partnerNote, 15, 668 - t, 510, 36);
  place(*l.name, 15, 708 - t, 510, 52);
  place(*l.nameLabel, 12, 0, 486, 52);
  place(*l.gameCover, 15, 234 - t, 250, 84);
  place(*l.qualitiesCover, 0, 326 - t, 540, 340);
  // The points left stand in their columns, over the rows they count.
  l.pointsBar->setActive(false);
  l.qualityLeftCaption->setActive(true);
  l.skillLeftCaption->setActive(true);
  place(*l.pointsCover, 0, 0, 0, 0);
  place(*l.qualityLeftCaption, 15, 356, 150, 28);
  place(*l.qualityLeft, 171, 356, 94, 28);
  place(*l.skillLeftCaption, 275, 356, 170, 28);
  place(*l.skillLeft, 445, 356, 80, 28);
  l.qualityLeft->richText->halign = HAlign::Left;
  l.skillLeft->richText->halign = HAlign::Left;
  const float areaH = kCreateY - t;
  place(*l.area, 0, t, 540, areaH);
  place(l.area->child(0), 0, 0, 540, areaH);
  place(*l.create, 120, kCreateY, 300, kCreateH);
}

// A larger size: one column, each part under the one before; returns the content's height.
float layOutSetupColumn(SetupLayout& l, float s) {
  using namespace setuplayout;
  float y = 10;
  const float typeCaptionH = lineHeight(22, s);
  place(*l.typeCaption, kLeft + 5, y, kWidth - 5, typeCaptionH);
  y += typeCaptionH;
  const float typeH = std::round(44 + 24 * (s - 1));
  place(*l.type, kLeft, y, kWidth, typeH);
  y += typeH + 12;
  // The picks take the card's width: their captions need it in some languages.
  for (auto [card, pick] : {std::pair{l.gameCard, l.chooseGame}, {l.adCard, l.chooseAd}}) {
    place(*card, kLeft, y, kWidth, 84);
    placeIf(pick, kLeft + 85, y + 10, kWidth - 95, 64);
    if (card == l.gameCard) place(*l.gameCover, kLeft, y, kWidth, 84);
    y += 84 + 8;
  }
  y += 4;

  float q = 0;
  const float headH = lineHeight(22, s);
  auto heading = [&q, headH](ViewObject& caption) {
    place(caption, kLeft, q, kWidth, headH);
    q += headH + 2;
  };
  heading(*l.qualityCaption);
  for (ViewObject* row : l.productionRows) q += layOutRowLarge(*row, q, s) + 4;
  q += 10;
  heading(*l.skillCaption);
  for (ViewObject* row : l.skillRows) q += layOutRowLarge(*row, q, s) + 4;
  q += 10;
  heading(*l.promotionCaption);
  q += layOutSponsored(*l.sponsored, kLeft, q, s) + 2;
  const float hintH = lineHeight(16, s);
  place(*l.promotionHint, kLeft, q, kWidth, hintH);
  q += hintH;
  place(*l.qualities, 0, y, 540, q);
  place(*l.qualitiesCover, 0, y, 540, q);
  y += q + 10;

  // Two lines: the note is a sentence, longer than the card is wide in some languages.
  const float noteH = 2 * lineHeight(18, s);
  place(*l.partnerNote, kLeft, y, kWidth, noteH);
  y += noteH + 8;
  const float nameH = std::round(52 + 16 * (s - 1));
  place(*l.name, kLeft, y, kWidth, nameH);
  place(*l.nameLabel, 12, 0, kWidth - 24, nameH);
  return y + nameH + 10;
}

// The points left at a larger size: a bar of their own over the create button,
// in view however far the card is scrolled. Returns the bar's top.
float layOutPointsBar(SetupLayout& l, float s) {
  using namespace setuplayout;
  const float lineH = lineHeight(20, s);
  const float barH = 2 * lineH + 12;
  const float top = kCreateY - 10 - barH;
  l.pointsBar->setActive(true);
  place(*l.pointsBar, kLeft, top, kWidth, barH);
  place(*l.pointsCover, kLeft, top, kWidth, barH);
  const float captionW = 340;
  const float valueX = kLeft + 12 + captionW;
  const float valueW = kWidth - 24 - captionW;
  place(*l.qualityBudget, 12, 6, captionW, lineH);
  place(*l.qualityLeft, valueX, top + 6, valueW, lineH);
  place(*l.skillBudget, 12, 6 + lineH, captionW, lineH);
  place(*l.skillLeft, valueX, top + 6 + lineH, valueW, lineH);
  for (ViewObject* caption : {l.qualityLeftCaption, l.skillLeftCaption}) {
    caption->setActive(false);
    place(*caption, 0, 0, 0, 0);
  }
  l.qualityLeft->richText->halign = HAlign::Right;
  l.skillLeft->richText->halign = HAlign::Right;
  return top;
}

void layOutSetup(SetupLayout& l, float s) {
  using namespace setuplayout;
  ViewObject& content = l.area->child(0);
  content.localPosition.y = 0;  // a new size starts the card from its top
  if (s <= 1) {
    layOutSetupNormal(l);
    return;
  }
  const float contentH = layOutSetupColumn(l, s);
  const float areaH = layOutPointsBar(l, s) - 8 - kTop;
  place(*l.area, 0, kTop, 540, areaH);
  place(content, 0, 0, 540, std::max(contentH, areaH));
  const float createW = std::round(300 + 200 * (s - 1));
  place(*l.create, (540 - createW) / 2, kCreateY, createW, kCreateH);
}

void buildSetupPanel(MainSceneBuild& b, SelectTypeVideo& stv) {
  Controller& c = b.controller;
  ViewObject& video = *c.VideoPanel;
  SetupPanelRefs& r = c.production().setup;
  auto l = std::make_shared<SetupLayout>();

  // The points left, outside the scroll area so that a larger text size can keep
  // them in view; drawn under it, so the qualities' cover veils them at the
  // normal size, where they stand inside the card.
  l->pointsBar = &panel(video, "PointsLeftBar", 0, 0, 0, 0, palette::kPanel, 14);
  l->qualityLeftCaption = &b.translate(label(video, "QualityLeftCaption", "Points left:", 0, 0, 0,
                                             0, 18, palette::kInkSoft, HAlign::Left),
                                       "UI_VIDEO_QUALITYLEFT");
  r.qualityPointsLeft = l->qualityLeft =
      &richLabel(video, "QualityLeft", "", 0, 0, 0, 0, 20, palette::kInk, HAlign::Left);
  r.qualityPointsLeft->richText->icons = {"inline_points"};
  l->skillLeftCaption = &b.translate(label(video, "SkillLeftCaption", "Skill points left:", 0, 0, 0,
                                           0, 18, palette::kInkSoft, HAlign::Left),
                                     "UI_VIDEO_SKILLLEFT");
  r.skillPointsLeft = l->skillLeft =
      &richLabel(video, "SkillLeft", "", 0, 0, 0, 0, 20, palette::kInk, HAlign::Left);
  r.skillPointsLeft->richText->icons = {"inline_points"};
  l->qualityBudget = &b.translate(label(*l->pointsBar, "QualityPoints", "Quality points", 0, 0, 0,
                                        0, 18, palette::kInkSoft, HAlign::Left),
                                  "UI_VIDEO_QUALITYPOINTS");
  l->skillBudget = &b.translate(label(*l->pointsBar, "SkillPoints", "Skill points", 0, 0, 0, 0, 18,
                                      palette::kInkSoft, HAlign::Left),
                                "UI_VIDEO_SKILLPOINTS");
  l->pointsCover = &cover(video, "PointsCover", 0, 0, 0, 0);

  // The card between the title and the create button: it scrolls where a larger
  // text size makes it taller than the screen.
  ViewObject& area = node(video, "Setup", 0, 0, 540, 0);
  area.scrolls = true;
  area.clips = true;
  area.blocksInput = true;
  l->area = &area;
  ViewObject& card = node(area, "Content", 0, 0, 540, 0);

  // The type.
  l->typeCaption = &b.translate(
      label(card, "TypeCaption", "Video type", 0, 0, 0, 0, 22, palette::kInk, HAlign::Left),
      "UI_VIDEO_TYPE");
  ViewObject& type = dropdown(card, "Dropdown", 0, 0, 0, 0, 10);
  type.dropdown->onValueChanged = [&stv](ViewObject&, int v) { stv.Dropdown_indexChanged(v); };
  c.production().setup.typeChoice = l->type = &type;

  // The game and the advertiser.
  ViewObject& gameCard = panel(card, "GameSlot", 0, 0, 0, 0, palette::kPanel, 14);
  ViewObject& gamePic = picture(gameCard, "GamePicture", c.nonePicked, 8, 8, 68, 68);
  r.gamePicture = &gamePic;
  ViewObject& adCard = panel(card, "AdvertiserSlot", 0, 0, 0, 0, palette::kPanel, 14);
  ViewObject& adPic = picture(adCard, "AdvertiserPicture", c.nonePicked, 8, 8, 68, 68);
  r.advertiserPicture = &adPic;
  c.chosenAdvertiserImage = &adPic;
  l->gameCard = &gameCard;
  l->adCard = &adCard;
  // The picks come with the screen; each is drawn above its card.
  for (auto [name, pick] :
       {std::pair{"LibraryGamesBtn", &l->chooseGame}, {"AdPickBtn", &l->chooseAd}}) {
    if (ViewObject* o = video.childNamed(name)) {
      *pick = &card.adopt(video.detach(*o));
      if ((*pick)->childCount() > 0 && (*pick)->child(0).text) (*pick)->child(0).text->size = 20;
    }
  }

  // The production qualities (left) and the skill qualities (right).
  ViewObject& rows = node(card, "Qualities", 0, 0, 540, 0);
  l->qualities = &rows;
  l->qualityCaption = &b.translate(
      label(rows, "QualityCaption", "Quality points", 0, 0, 0, 0, 22, palette::kInk, HAlign::Left),
      "UI_VIDEO_QUALITYPOINTS");
  l->qualityCaption->text->bold = true;
  const std::pair<const char*, const char*> production[] = {
      {"Camera", "UI_VIDEO_CAMERA"},         {"Montage", "UI_VIDEO_MONTAGE"},
      {"Voice", "UI_VIDEO_VOICE"},           {"Quality", "UI_VIDEO_QUALITY"},
      {"Background", "UI_VIDEO_BACKGROUND"}, {"Music", "UI_VIDEO_MUSIC"}};
  for (std::size_t i = 0; i < 6; ++i) {
    l->productionRows[i] =
        &qualityRow(b, rows, production[i].first, production[i].second, production[i].first, 15,
                    62 + static_cast<float>(i) * 46, r.qualityCounts[i]);
  }
  l->skillCaption = &b.translate(
      label(rows, "SkillCaption", "Skill points", 0, 0, 0, 0, 22, palette::kInk, HAlign::Left),
      "UI_VIDEO_SKILLPOINTS");
  l->skillCaption->text->bold = true;
  const std::pair<const char*, const char*> skills[] = {{"Humor", "UI_VIDEO_HUMOR"},
                                                        {"Creativity", "UI_VIDEO_CREATIVITY"},
                                                        {"Lamp", "UI_VIDEO_LAMP"}};
  for (std::size_t i = 0; i < 3; ++i) {
    l->skillRows[i] = &qualityRow(b, rows, skills[i].first, skills[i].second, skills[i].first, 275,
                                  62 + static_cast<float>(i) * 46, r.skillCounts[i]);
  }

  // The promotion: the row's count box is the amount's input.
  l->promotionCaption = &b.translate(label(rows, "PromotionCaption", "Promotion", 275, 206, 250, 30,
                                           22, palette::kInk, HAlign::Left),
                                     "UI_VIDEO_PROMOTION");
  l->promotionCaption->text->bold = true;
  ViewObject& sponsored = node(rows, "Sponsored", 275, 240, 250, 42);
  picture(sponsored, "Coin", "icon_money", 0, 5, 32, 32);
  ViewObject& plus = button(sponsored, "Plus", "+", 210, 3, 38, 36, palette::kAccentAlt);
  ViewObject& minus = button(sponsored, "Minus", "-", 40, 3, 38, 36, palette::kPanelDark);
  for (ViewObject* btn : {&plus, &minus}) {
    btn->button->onClick = [&c](ViewObject& pressed) { c.QualityPointsDistribution(pressed); };
    stepperRepeat(b, *btn);
  }
  ViewObject& amount = textInput(sponsored, "SponsoredInput", "0", 82, 3, 124, 36, 10);
  amount.input->text = "0";
  amount.input->onEndEdit = [&c](ViewObject& input, const std::string&) {
    c.SponsoredVideo(input);
  };
  r.sponsorshipInput = &amount;
  l->sponsored = &sponsored;
  l->promotionHint = &b.translate(label(rows, "PromotionHint", "Money to promote the video", 275,
                                        284, 250, 26, 16, palette::kInkSoft, HAlign::Left),
                                  "UI_VIDEO_PROMOTIONHINT");

  // What the partner program makes of the views.
  r.partnerNote = l->partnerNote =
      &label(card, "PartnerNote", "", 0, 0, 0, 0, 18, palette::kInkSoft);

  // The name: the input shows what is typed; its child label holds the name the
  // create button checks, copied from the input when editing ends.
  ViewObject& name = textInput(card, "VideoName", "Video title...", 0, 0, 0, 0, 60);
  b.translate(name, "UI_VIDEO_NAMEPLACEHOLDER");
  b.translate(label(card, "NameCaption", "Title", 15, 0, 0, 0, 1), "UI_VIDEO_NAME")
      .setActive(false);
  ViewObject& nameLabel = label(name, "Text", "", 0, 0, 0, 0, 22, palette::kInk, HAlign::Left);
  nameLabel.text->color.a = 0;  // the input draws the text itself
  name.input->onEndEdit = [&nameLabel](ViewObject&, const std::string& text) {
    nameLabel.text->text = text;
  };
  r.nameLabel = l->nameLabel = &nameLabel;
  l->name = &name;

  // Until a type is chosen everything is covered; the game chooser also for the types without a
  // game.
  l->gameCover = &cover(card, "GameCover", 0, 0, 0, 0);
  l->qualitiesCover = &cover(card, "QualitiesCover", 0, 0, 0, 0);
  stv.BGs = {l->gameCover, l->qualitiesCover, l->pointsCover};

  ViewObject& create =
      button(video, "CreateVideo", "Create video", 120, 774, 300, 80, palette::kPositive);
  b.translate(create.child(0), "UI_VIDEO_CREATE");
  create.button->onClick = [&c](ViewObject&) { c.CreateVideoBTN(); };
  create.button->interactable = false;  // until a type is chosen
  stv.CreateVideo = &create;
  r.createButton = l->create = &create;
  b.scene.onTextScale([l](float scale) { layOutSetup(*l, scale); });
  c.production().indexScreens();
}

// The game details popup's boxes: at a larger text size the card widens, so
// that the buttons' words keep their size, and each requirement takes a second
// line for a long product name.
struct PickerLayout {
  ViewObject* card = nullptr;
  ViewObject* heading = nullptr;
  ViewObject* gameName = nullptr;
  std::array<ViewObject*, 3> rows{};
  std::array<ViewObject*, 3> statuses{};
  std::array<ViewObject*, 3> kinds{};
  std::array<ViewObject*, 3> products{};
  ViewObject* accept = nullptr;
  ViewObject* decline = nullptr;
};

void layOutPicker(PickerLayout& l, float s) {
  if (s <= 1) {
    place(*l.card, 40, 240, 460, 490);
    place(*l.gameName, 20, 20, 420, 56);
    place(*l.heading, 20, 80, 420, 36);
    for (std::size_t k = 0; k < 3; ++k) {
      place(*l.rows[k], 20, 130 + static_cast<float>(k) * 90, 420, 80);
      place(*l.statuses[k], 12, 16, 48, 48);
      place(*l.kinds[k], 72, 6, 330, 30);
      place(*l.products[k], 72, 36, 330, 36);
      l.products[k]->text->valign = VAlign::Middle;
    }
    place(*l.accept, 240, 410, 200, 60);
    place(*l.decline, 20, 410, 200, 60);
    return;
  }
  constexpr float kCardW = 500;
  constexpr float kInner = kCardW - 40;
  float y = 16;
  // Two lines for the game's name too: the longest names take them at this size.
  const float nameH = 2 * lineHeight(30, s);
  place(*l.gameName, 20, y, kInner, nameH);
  y += nameH;
  const float headingH = lineHeight(20, s);
  place(*l.heading, 20, y, kInner, headingH);
  y += headingH + 8;
  const float kindH = lineHeight(18, s);
  const float productH = 2 * lineHeight(22, s);
  const float rowH = 8 + kindH + productH + 8;
  for (std::size_t k = 0; k < 3; ++k) {
    place(*l.rows[k], 20, y, kInner, rowH);
    place(*l.statuses[k], 12, (rowH - 48) / 2, 48, 48);
    place(*l.kinds[k], 72, 8, kInner - 84, kindH);
    place(*l.products[k], 72, 8 + kindH, kInner - 84, productH);
    l.products[k]->text->valign = VAlign::Top;  // under its kind, whether one line or two
    y += rowH + 10;
  }
  y += 6;
  const float buttonW = (kInner - 20) / 2;
  place(*l.decline, 20, y, buttonW, 60);
  place(*l.accept, 40 + buttonW, y, buttonW, 60);
  const float cardH = y + 60 + 20;
  place(*l.card, (540 - kCardW) / 2, std::max(110.0F, (960 - cardH) / 2), kCardW, cardH);
}

// The game details popup of the library, laid out like the games shop's buy
// dialog (the positions are video/ProductionScreens.h's `picker`).
void buildSelectGamePopup(MainSceneBuild& b) {
  Controller& c = b.controller;
  GamePickerRefs& r = c.production().picker;
  ViewObject& root = screenPanel(b.canvas, "PanelSelectGameOBJ", Color{0.04F, 0.05F, 0.09F, 0.6F});
  root.setActive(false);
  ViewObject& card = panel(root, "Card", 40, 240, 460, 490, palette::kPanel, 24);
  auto l = std::make_shared<PickerLayout>();
  l->card = &card;
  std::vector<ViewObject*>& e = c.PanelSelectGame;
  e.assign(picker::kElements, nullptr);
  e[0] = &card;
  e[1] = &b.translate(
      label(card, "Heading", "Recommended hardware", 20, 80, 420, 36, 20, palette::kInkSoft),
      "UI_LIBRARY_RECOMMENDED");
  r.gameName = &label(card, "GameName", "", 20, 20, 420, 56, 30, palette::kInk);
  r.gameName->text->bold = true;
  l->heading = e[1];
  l->gameName = r.gameName;
  e[picker::kGameName] = r.gameName;
  const std::pair<const char*, const char*> kinds[] = {{"UI_LIBRARY_PROCESSOR", "Processor"},
                                                       {"UI_LIBRARY_GRAPHICSCARD", "Graphics card"},
                                                       {"UI_LIBRARY_MEMORY", "Memory"}};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::size_t base = picker::kStatus[k];  // the row's elements follow its status holder
    const float y = 130 + static_cast<float>(k) * 90;
    ViewObject& row = panel(card, std::string("Requirement") + std::to_string(k), 20, y, 420, 80,
                            palette::kBackground, 14);
    ViewObject& status = node(row, "Status", 12, 16, 48, 48);
    ViewObject& icon = picture(status, "Icon", c.states[0], 0, 0, 48, 48);
    ViewObject& kind = b.translate(
        label(row, "Kind", kinds[k].second, 72, 6, 330, 30, 18, palette::kInkSoft, HAlign::Left),
        kinds[k].first);
    ViewObject& product =
        label(row, "ProductName", "", 72, 36, 330, 36, 22, palette::kInk, HAlign::Left);
    product.text->bold = true;
    e[base] = &status;
    e[base + 1] = &kind;
    e[base + 2] = &row;
    e[base + 3] = &icon;
    e[picker::kProduct[k]] = &product;
    e[base + 5] = &row;
    r.statusIcons[k] = &icon;
    r.productNames[k] = &product;
    l->rows[k] = &row;
    l->statuses[k] = &status;
    l->kinds[k] = &kind;
    l->products[k] = &product;
  }
  auto bind = [&c](ViewObject& btn) {
    btn.button->onClick = [&c](ViewObject& pressed) { c.BuyBTN(pressed); };
  };
  ViewObject& accept =
      button(card, "AcceptSelectGame", "Select", 240, 410, 200, 60, palette::kPositive);
  b.translate(accept.child(0), "UI_LIBRARY_SELECT");
  bind(accept);
  ViewObject& decline =
      button(card, "DeclineSelectGame", "Cancel", 20, 410, 200, 60, palette::kPanelDark);
  b.translate(decline.child(0), "UI_LIBRARY_CANCEL");
  bind(decline);
  e[picker::kAccept] = r.accept = &accept;
  e[picker::kDecline] = r.decline = &decline;
  l->accept = &accept;
  l->decline = &decline;
  b.scene.onTextScale([l](float scale) { layOutPicker(*l, scale); });
  c.PanelSelectGameOBJ = &root;
}

// The stream panel's type chooser: a card over the stream controls, which it
// keeps out of reach until a type is confirmed (the way back stays free).
void buildStreamTypeChooser(MainSceneBuild& b, SelectTypeVideo& stv) {
  Controller& c = b.controller;
  if (c.StreamPan == nullptr) return;
  ViewObject& pan = *c.StreamPan;
  ViewObject& shown = picture(pan, "SelectedTypeOrGameOfStream", c.nonePicked, 20, 184, 80, 80);
  b.translate(label(pan, "TypeCaption", "Stream type", 110, 182, 300, 32, 18, palette::kInkSoft,
                    HAlign::Left),
              "UI_STREAM_TYPE");
  ViewObject& galka = picture(pan, "Galka", "icon_check", 440, 196, 56, 56);
  galka.setActive(false);
  ViewObject& chooser = cover(pan, "SelectType", 0, 272, 540, 588);
  chooser.image->cornerRadius = 0;
  panel(chooser, "Card", 30, 20, 480, 300, palette::kPanel, 20);
  b.translate(label(chooser, "Caption", "Choose a type", 50, 30, 440, 40, 22, palette::kInk),
              "UI_STREAM_CHOOSETYPE");
  ViewObject& type = dropdown(chooser, "StreamTypeDropdown", 50, 80, 440, 48, 10);
  type.dropdown->onValueChanged = [&stv](ViewObject&, int v) {
    stv.DropDown_StreamIndexChanged(v);
  };
  // The game chooser: child 0 the chosen game's picture, then its caption.
  ViewObject& game = button(chooser, "LibraryGamesBtn", "", 50, 144, 300, 70, palette::kAccentAlt);
  picture(game, "Picture", c.nonePicked, 6, 6, 58, 58);
  ViewObject& gameCaption =
      label(game, "Text", "Choose game", 70, 0, 230, 70, 24, palette::kInkOnDark);
  gameCaption.text->bold = true;
  b.translate(gameCaption, "UI_STREAM_CHOOSEGAME");
  game.button->onClick = [&c](ViewObject&) { c.ButtonsCall("LibraryGames"); };
  game.setActive(false);
  ViewObject& confirm =
      button(chooser, "SelectedTypeBtn", "Confirm", 170, 234, 200, 64, palette::kPositive);
  b.translate(confirm.child(0), "UI_STREAM_CONFIRM");
  confirm.button->onClick = [&stv, &c](ViewObject&) {
    stv.Do("SelectedType");
    c.ShowStreamChoice();
  };
  stv.SelectGame = &game;
  stv.SelectType = &chooser;
  stv.Galka = &galka;
  stv.SelectedTypeOrGameOfStream = &shown;
  stv.StreamTypeDropdown = &type;
}

// The parts of the results that move with the text size.
struct ResultsLayout {
  ViewObject* header;
  ViewObject* picture;
  ViewObject* name;
  ViewObject* body;     // the scroll area of the numbers and the comments
  ViewObject* content;  // its content
  std::array<ViewObject*, 6> cells;
  std::array<ViewObject*, 6> captions;
  std::array<ViewObject*, 6> values;
  struct Comment {
    ViewObject* card;
    ViewObject* nick;
    ViewObject* text;
    ViewObject* like;
  };
  std::array<Comment, 3> comments;
  ViewObject* noComments;
};

// At a larger text size the header grows for a name on two lines, the six
// numbers stand in two columns with taller captions and values, the comments'
// cards grow with their lines, and the numbers and comments scroll below the
// header where they no longer fit the screen.
void growResults(const ResultsLayout& r, float s) {
  constexpr float kTop = 182;
  constexpr float kBottom = 864;  // above the way back
  const float headerH = resultsHeaderHeight(s);
  const float nameH = headerH - 16;
  place(*r.header, 15, kTop, 510, headerH);
  place(*r.picture, 10, (headerH - 80) / 2, 80, 80);
  // The name stops short of the breakdown toggle, which grows with the text.
  place(*r.name, 100, 8, 500 - 150 * s - 100 - 8, nameH);
  const float bodyTop = kTop + headerH + 10;
  place(*r.body, 0, bodyTop, 540, kBottom - bodyTop);
  const float captionH = 28 * s;
  const float cellH = 4 + captionH + 42 * s + 4;
  for (std::size_t i = 0; i < r.cells.size(); ++i) {
    place(*r.cells[i], 15 + static_cast<float>(i % 2) * 258,
          static_cast<float>(i / 2) * (cellH + 6), 252, cellH);
    place(*r.captions[i], 6, 4, 240, captionH);
    place(*r.values[i], 6, 4 + captionH, 240, 42 * s);
  }
  const float commentsTop = 3 * (cellH + 6);
  const float nickH = 36 * s;
  // Three lines of the longest comments ("avec une bande-son pareille...").
  const float textH = 72 + 100 * (s - 1);
  const float cardH = 8 + nickH + textH + 8;
  for (std::size_t k = 0; k < r.comments.size(); ++k) {
    const ResultsLayout::Comment& c = r.comments[k];
    place(*c.card, 15, commentsTop + static_cast<float>(k) * (cardH + 10), 510, cardH);
    place(*c.nick, 64, 8, 340, nickH);
    place(*c.text, 64, 8 + nickH, 364, textH);
    place(*c.like, 440, (cardH - 56) / 2, 56, 56);
  }
  place(*r.noComments, 15, commentsTop, 510, 80 * s);
  place(*r.content, 0, 0, 540, commentsTop + 3 * (cardH + 10) - 10);
}

}  // namespace

float resultsHeaderHeight(float textScale) {
  return 96 + 48 * std::max(0.0F, textScale - 1);
}

namespace {

// The results: 0-5 the numbers ("Text", each with its compact-number component),
// 6 the name, 7-9 the comments (their parents the coloured cards), 10-12 the
// nicknames, 13 the game's picture; a like button on every comment. The numbers
// and the comments stand in a body under the header that scrolls when a larger
// text size makes them taller than the screen.
void buildResultsPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  ResultsRefs& r = c.results().refs;
  ViewObject& panelRoot = *c.CommentsPanel;
  c.endScreenComments.assign(10, {});
  const char* entryNames[] = {"views",   "comments", "likes",     "dislikes",  "followers",
                              "revenue", "name",     "comment 1", "comment 2", "comment 3"};
  for (std::size_t i = 0; i < 10; ++i) c.endScreenComments[i].name = entryNames[i];
  c.EndScreenCounters.clear();
  ResultsLayout laidOut{};
  ViewObject& head = panel(panelRoot, "Header", 15, 182, 510, 96, palette::kPanel, 18);
  r.gamePicture = &picture(head, "GamePicture", c.nonePicked, 10, 8, 80, 80);
  // The name stops short of the breakdown toggle, which sits on this row.
  r.name = &label(head, "Video Name", "", 100, 8, 240, 80, 26, palette::kInk, HAlign::Left);
  r.name->text->bold = true;
  constexpr float kBodyTop = 288;
  ViewObject& body = node(panelRoot, "Body", 0, kBodyTop, 540, 864 - kBodyTop);
  body.scrolls = true;
  body.clips = true;
  body.blocksInput = true;
  ViewObject& content = node(body, "Content", 0, 0, 540, 864 - kBodyTop);
  laidOut.header = &head;
  laidOut.picture = r.gamePicture;
  laidOut.name = r.name;
  laidOut.body = &body;
  laidOut.content = &content;
  const std::pair<const char*, const char*> numbers[] = {
      {"Views", "UI_RESULTS_VIEWS"},         {"Comments", "UI_RESULTS_COMMENTS"},
      {"Likes", "UI_RESULTS_LIKES"},         {"Dislikes", "UI_RESULTS_DISLIKES"},
      {"Followers", "UI_RESULTS_FOLLOWERS"}, {"Revenue", "UI_RESULTS_REVENUE"}};
  for (std::size_t i = 0; i < 6; ++i) {
    const float x = 15 + static_cast<float>(i % 3) * 172;
    const float y = static_cast<float>(i / 3) * 84;
    ViewObject& cell = panel(content, numbers[i].first, x, y, 166, 78, palette::kPanel, 14);
    laidOut.captions[i] =
        &b.translate(label(cell, "Caption", numbers[i].first, 6, 4, 154, 28, 17, palette::kInkSoft),
                     numbers[i].second);
    ViewObject& value =
        label(cell, "Text", "0", 6, 32, 154, 42, 28, i == 5 ? palette::kPositive : palette::kInk);
    value.text->bold = true;
    r.numbers[i] = &value;
    c.EndScreenCounters.push_back(&b.scene.add<Denomination>(value, c.counters()));
    laidOut.cells[i] = &cell;
    laidOut.values[i] = &value;
  }
  c.LikesBTN.clear();
  for (std::size_t s = 0; s < 3; ++s) {
    const float y = 174 + static_cast<float>(s) * 134;
    ViewObject& card = panel(content, "Comment" + std::to_string(s), 15, y, 510, 124,
                             c.clrs.size() > 4 ? c.clrs[4] : palette::kCommentGeneral, 16);
    picture(card, "Avatar", "icon_viewer", 12, 12, 44, 44);
    ViewObject& nick = label(card, "Nick", "", 64, 8, 340, 36, 20, palette::kInk, HAlign::Left);
    nick.text->bold = true;
    r.nicks[s] = &nick;
    r.comments[s] = &label(card, "Comment", "", 64, 44, 360, 72, 20, palette::kInk, HAlign::Left);
    ViewObject& like =
        button(card, "ClickLikeBtn", "", 440, 34, 56, 56, palette::kPanel, palette::kAccent);
    picture(like, "Heart", "icon_like", 8, 8, 40, 40);
    like.button->onClick = [&c](ViewObject& pressed) { c.ClickLike(pressed); };
    c.LikesBTN.push_back(&like);
    laidOut.comments[s] = {&card, &nick, r.comments[s], &like};
  }
  r.noComments = &b.translate(label(content, "NoComments", "No one has commented yet.", 15, 174,
                                    510, 80, 22, palette::kInkSoft),
                              "UI_RESULTS_NOCOMMENTS");
  r.noComments->setActive(false);
  laidOut.noComments = r.noComments;
  auto built = std::make_shared<BuiltLayout>();
  built->keep({&head, r.gamePicture, r.name, &body, &content, r.noComments});
  for (std::size_t i = 0; i < 6; ++i)
    built->keep({laidOut.cells[i], laidOut.captions[i], laidOut.values[i]});
  for (const ResultsLayout::Comment& k : laidOut.comments)
    built->keep({k.card, k.nick, k.text, k.like});
  r.body = &content;
  b.scene.onTextScale([laidOut, built](float s) {
    built->restore();
    if (s > 1) growResults(laidOut, s);
    fitToShown(laidOut.content);
  });
  c.results().indexScreens();
}

// The parts of a top video card that move with the text size.
struct TopCardLayout {
  ViewObject* card;
  ViewObject* picture;
  ViewObject* name;
  ViewObject* rank;
  std::array<ViewObject*, 6> fields;
  std::array<ViewObject*, 6> captions;
  std::array<ViewObject*, 6> values;
  ViewObject* empty;
  ViewObject* emptyRank;
};

struct TopVideosLayout {
  std::vector<TopCardLayout> cards;
  ViewObject* tipCard;
  ViewObject* tipCaption;
  ViewObject* tip;
  ViewObject* content;  // of the scroll area the cards and the tip stand in
};

// At a larger text size a card's six numbers take its whole width under a
// smaller picture, with taller captions and values; the tip gets more lines,
// and the list scrolls where the cards and the tip no longer fit the screen.
void growTopVideos(const TopVideosLayout& t, float s) {
  constexpr float kPicture = 64;
  constexpr float kHead = 12 + kPicture + 8;
  const float captionH = 22 * s;
  const float valueH = 32 * s;
  const float fieldH = captionH + valueH + 4;
  const float cardH = kHead + 2 * fieldH + 8;
  for (std::size_t k = 0; k < t.cards.size(); ++k) {
    const TopCardLayout& c = t.cards[k];
    place(*c.card, 15, static_cast<float>(k) * (cardH + 10), 510, cardH);
    place(*c.picture, 12, 12, kPicture, kPicture);
    const float rankW = 46 * s;
    place(*c.rank, 12 + kPicture + 8, 12, rankW, kPicture);
    const float nameX = 12 + kPicture + 8 + rankW + 4;
    place(*c.name, nameX, 12, 498 - nameX, kPicture);
    // The middle column holds the longest captions ("Commentaires", "Подписчики").
    constexpr float kColumnX[] = {12, 166, 350};
    constexpr float kColumnW[] = {146, 176, 148};
    for (std::size_t f = 0; f < 6; ++f) {
      const float w = kColumnW[f % 3];
      place(*c.fields[f], kColumnX[f % 3], kHead + static_cast<float>(f / 3) * fieldH, w, fieldH);
      place(*c.captions[f], 0, 0, w, captionH);
      place(*c.values[f], 0, captionH, w, valueH);
    }
    const float rankH = 44 * s;
    place(*c.empty, 40, 12 + rankH + 4, 430, cardH - rankH - 28);
    place(*c.emptyRank, 0, -(rankH + 4), 430, rankH);
  }
  const float tipTop = static_cast<float>(t.cards.size()) * (cardH + 10);
  const float captionTipH = 26 * s;
  // Room for the longest tip of every language (five lines at 150 %).
  const float tipH = 70 + 240 * (s - 1);
  place(*t.tipCaption, 14, 6, 480, captionTipH);
  place(*t.tip, 14, 6 + captionTipH + 4, 482, tipH);
  const float tipCardH = 6 + captionTipH + 4 + tipH + 8;
  place(*t.tipCard, 15, tipTop, 510, tipCardH);
  place(*t.content, 0, 0, 540, tipTop + tipCardH);
}

// The three best videos: in a card 0 the picture, 1 the name, 2 the rank, 3-8 the
// six numbers (child 1 of each the value); then the tip. They stand in a list
// that scrolls when a larger text size makes them taller than the screen.
void buildTopVideosPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& top = *c.PanelTop3Vids;
  TopVideosRefs& r = c.results().top;
  c.Top3Counters.clear();
  const std::pair<const char*, const char*> fields[] = {
      {"Views", "UI_TOP_VIEWS"},         {"Comments", "UI_TOP_COMMENTS"},
      {"Likes", "UI_TOP_LIKES"},         {"Dislikes", "UI_TOP_DISLIKES"},
      {"Followers", "UI_TOP_FOLLOWERS"}, {"Revenue", "UI_TOP_REVENUE"}};
  constexpr float kListTop = 182;
  constexpr float kListH = 862 - kListTop;  // above the way back
  ViewObject& list = node(top, "List", 0, kListTop, 540, kListH);
  list.scrolls = true;
  list.clips = true;
  list.blocksInput = true;
  ViewObject& content = node(list, "Content", 0, 0, 540, kListH);
  TopVideosLayout laidOut;
  laidOut.content = &content;
  auto built = std::make_shared<BuiltLayout>();
  built->keep({&content});
  for (int s = 0; s < 3; ++s) {
    ViewObject& card = panel(content, "Top" + std::to_string(s), 15, static_cast<float>(s) * 190,
                             510, 180, palette::kPanel, 18);
    TopVideoCard& refs = r.cards[static_cast<std::size_t>(s)];
    refs.card = &card;
    refs.picture = &picture(card, "GamePicture", c.nonePicked, 12, 12, 76, 76);
    refs.name = &label(card, "Name", "", 154, 12, 346, 40, 24, palette::kInk, HAlign::Left);
    refs.name->text->bold = true;
    ViewObject& rank = label(card, "Rank", "#" + std::to_string(s + 1), 100, 12, 46, 40, 24,
                             palette::kGoldInk, HAlign::Left);
    rank.text->bold = true;
    refs.videoParts = {refs.picture, refs.name, &rank};
    TopCardLayout cardLayout{&card, refs.picture, refs.name, &rank, {}, {}, {}, nullptr, nullptr};
    for (std::size_t f = 0; f < 6; ++f) {
      const float x = 96 + static_cast<float>(f % 3) * 136;
      const float y = 58 + static_cast<float>(f / 3) * 58;
      ViewObject& field = node(card, fields[f].first, x, y, 130, 54);
      ViewObject& caption = b.translate(label(field, "Caption", fields[f].first, 0, 0, 130, 22, 15,
                                              palette::kInkSoft, HAlign::Left),
                                        fields[f].second);
      ViewObject& value =
          label(field, "Value", "0", 0, 22, 130, 32, 22, palette::kInk, HAlign::Left);
      refs.values[f] = &value;
      refs.videoParts.push_back(&field);
      c.Top3Counters.push_back(&b.scene.add<Denomination>(value, c.counters()));
      cardLayout.fields[f] = &field;
      cardLayout.captions[f] = &caption;
      cardLayout.values[f] = &value;
      built->keep({&field, &caption, &value});
    }
    // What an empty rank shows instead of a video.
    refs.empty = &b.translate(
        label(card, "Empty", "No video here yet", 40, 56, 430, 104, 22, palette::kInkSoft),
        "UI_TOP_EMPTY");
    // An empty rank's number stands centred over its note, not where a video's picture would end.
    ViewObject& emptyRank = label(*refs.empty, "Rank", "#" + std::to_string(s + 1), 0, -44, 430, 40,
                                  24, palette::kGoldInk);
    emptyRank.text->bold = true;
    refs.empty->setActive(false);
    cardLayout.empty = refs.empty;
    cardLayout.emptyRank = &emptyRank;
    built->keep({&card, refs.picture, refs.name, &rank, refs.empty, &emptyRank});
    laidOut.cards.push_back(cardLayout);
  }
  ViewObject& tipCard =
      panel(content, "TipCard", 15, 754 - kListTop, 510, 108, palette::kPanelDark, 18);
  ViewObject& tipCaption = b.translate(
      label(tipCard, "Caption", "Tip", 14, 6, 480, 26, 17, palette::kGold, HAlign::Left),
      "UI_TOP_TIP");
  r.tip = &label(tipCard, "Tip", "", 14, 32, 482, 70, 19, palette::kInkOnDark, HAlign::Left);
  laidOut.tipCard = &tipCard;
  laidOut.tipCaption = &tipCaption;
  laidOut.tip = r.tip;
  built->keep({&tipCard, &tipCaption, r.tip});
  b.scene.onTextScale([laidOut, built](float s) {
    built->restore();
    if (s > 1) growTopVideos(laidOut, s);
  });
  c.results().indexScreens();
}

// The parts of a skill row that move with the text size.
struct SkillRowLayout {
  ViewObject* row;
  ViewObject* name;
  ViewObject* levelCaption;
  ViewObject* level;
  ViewObject* barBack;
  ViewObject* bar;
  ViewObject* needCaption;
  ViewObject* need;
};

// At a larger text size the hint takes two lines and the rows move down by it
// into the room between them, the level's caption widens beside its number, and
// the caption of the experience still needed takes the width its number leaves.
void growSkillsPanel(ViewObject& hint, const std::vector<SkillRowLayout>& rows, float s) {
  const float hintH = 56 * s;
  place(hint, 20, 180, 500, hintH);
  const float top = 180 + hintH + 8;
  constexpr float kRowH = 188;
  constexpr float kLowest = 862;  // above the way back
  const float gap = std::min(12.0F, (kLowest - top - 3 * kRowH) / 2);
  for (std::size_t j = 0; j < rows.size(); ++j) {
    const SkillRowLayout& r = rows[j];
    place(*r.row, 15, top + static_cast<float>(j) * (kRowH + gap), 510, kRowH);
    place(*r.name, 110, 10, 380, 44);
    const float levelW = 100 * s;
    place(*r.levelCaption, 110, 54, levelW, 40);
    place(*r.level, 110 + levelW + 4, 54, 100, 40);
    place(*r.barBack, 16, 102, 478, 26);
    place(*r.bar, 16, 102, 478, 26);
    const float needW = std::min(250 * s, 340.0F);
    place(*r.needCaption, 16, 134, needW, 44);
    place(*r.need, 16 + needW + 4, 134, 478 - needW - 4, 44);
  }
}

// A skill row: 5 holds the level (0) and the bar (1), 6 the experience still needed (0).
void buildSkillsPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& skills = *c.SkillsPanel;
  ViewObject& hint = b.translate(label(skills, "Hint", "Good videos level up your skills", 20, 180,
                                       500, 40, 20, palette::kInkSoft),
                                 "UI_SKILLS_HINT");
  // Rows by skill index, each named after the quality it grows from, as the
  // skills are named everywhere else (the newspaper, the setup rows).
  const std::pair<const char*, const char*> rows[] = {{"UI_SKILLS_HUMOR", "icon_humor"},
                                                      {"UI_SKILLS_CREATIVITY", "icon_creativity"},
                                                      {"UI_SKILLS_LAMP", "icon_lamp"}};
  auto& skillRows = c.results().skillRows;
  skillRows.clear();
  std::vector<SkillRowLayout> laidOut;
  auto built = std::make_shared<BuiltLayout>();
  built->keep({&hint});
  for (std::size_t j = 0; j < 3; ++j) {
    ViewObject& row = panel(skills, "Skill" + std::to_string(j), 15,
                            228 + static_cast<float>(j) * 206, 510, 194, palette::kPanel, 20);
    ViewObject& name = b.translate(
        label(row, "Name", "", 110, 14, 380, 40, 28, palette::kInk, HAlign::Left), rows[j].first);
    name.text->bold = true;
    picture(row, "Icon", rows[j].second, 16, 16, 80, 80);
    ViewObject& levelCaption = b.translate(
        label(row, "LevelCaption", "Level", 110, 58, 100, 36, 20, palette::kInkSoft, HAlign::Left),
        "UI_SKILLS_LEVEL");
    ViewObject& barBack = panel(row, "BarBack", 16, 112, 478, 26, palette::kBackground, 13);
    ViewObject& needCaption = b.translate(label(row, "NeedCaption", "To next level", 16, 148, 250,
                                                36, 20, palette::kInkSoft, HAlign::Left),
                                          "UI_SKILLS_TONEXT");
    ViewObject& level = node(row, "Level", 0, 0, 510, 194);
    SkillRowRefs refs;
    refs.row = &row;
    refs.level = &label(level, "Value", "1", 210, 58, 100, 36, 24, palette::kInk, HAlign::Left);
    refs.level->text->bold = true;
    // The bar is named by its skill: that is how its fill finds the skill's experience.
    ViewObject& bar = panel(level, std::to_string(j), 16, 112, 478, 26, palette::kPositive, 13);
    bar.image->filled = true;
    bar.image->fillAmount = 0;
    bar.tag = "Skills";
    refs.bar = &bar;
    b.scene.add<Bars>(bar, c.bars(), kBarSpeed);
    ViewObject& need = node(row, "Need", 0, 0, 510, 194);
    refs.need = &label(need, "Value", "", 270, 148, 224, 36, 22, palette::kInk, HAlign::Right);
    refs.need->text->bold = true;
    skillRows.push_back(refs);
    laidOut.push_back(
        {&row, &name, &levelCaption, refs.level, &barBack, &bar, &needCaption, refs.need});
    built->keep({&row, &name, &levelCaption, refs.level, &barBack, &bar, &needCaption, refs.need});
  }
  b.scene.onTextScale([&hint, laidOut, built](float s) {
    built->restore();
    if (s > 1) growSkillsPanel(hint, laidOut, s);
  });
  c.results().indexScreens();
}

}  // namespace

void buildVideoProduction(MainSceneBuild& b) {
  Controller& c = b.controller;
  c.requestedQualites = b.services.content.requestedQualites;
  SelectTypeVideo* stv = nullptr;
  buildHub(b, stv);
  buildSetupPanel(b, *stv);
  buildStreamTypeChooser(b, *stv);
  buildResultsPanel(b);
  buildResultsBreakdown(b);
  buildTopVideosPanel(b);
  buildSkillsPanel(b);
  buildSelectGamePopup(b);
}

}  // namespace kv
