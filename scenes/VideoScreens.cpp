// SPDX-License-Identifier: MIT
// The screens of video production up to the recording: the hub, the setup
// panel's groups and rows, the game details popup of the library and the stream
// type chooser. The screens after it are built in ResultsScreens.cpp.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "controller/Controller.h"
#include "core/StoreKeys.h"
#include "platform/HoldRepeat.h"
#include "scenes/LargerText.h"
#include "scenes/MainScene.h"
#include "scenes/Panels.h"
#include "scenes/Ui.h"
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
