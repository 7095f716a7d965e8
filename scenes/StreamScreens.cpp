// SPDX-License-Identifier: MIT
// The stream panel: the five counters, the stream-time bar, the knob on its
// track with the two press areas, the chat, the donation banner and the
// start/stop button with its cooldown lock. The type chooser on top of it is
// built with the video choosers.
#include <memory>

#include "controller/Controller.h"
#include "core/StoreKeys.h"
#include "platform/HoldLatch.h"
#include "scenes/BuiltLayout.h"
#include "scenes/LargerText.h"
#include "scenes/MainScene.h"
#include "scenes/Panels.h"
#include "scenes/Ui.h"
#include "stream/Bars.h"
#include "stream/ObjectScaleChangeOnClick.h"
#include "stream/StreamController.h"
#include "stream/StreamLayout.h"

namespace kv {

using namespace ui;

namespace {

constexpr Color kTrack = Color::rgb(0xDDE2EC);
constexpr float kKnobWidth = 28;
// The stream's controls lie in a scroll area below the type row, from here to
// the back button; at the normal size they fill it and nothing scrolls.
constexpr float kBodyTop = 268;
constexpr float kBodyBottom = 864;
constexpr std::size_t kZones = 5;
constexpr std::size_t kChatLines = 3;

// The parts of the stream panel that move with the text size.
struct StreamPage {
  ViewObject* pan = nullptr;
  ViewObject* typeName = nullptr;
  ViewObject* body = nullptr;
  ViewObject* content = nullptr;
  // The counters.
  ViewObject* values = nullptr;
  ViewObject* cells[5] = {};
  ViewObject* captions[5] = {};
  ViewObject* numbers[5] = {};
  ViewObject* timeTrack = nullptr;
  ViewObject* timeBar = nullptr;
  // The slider.
  ViewObject* slider = nullptr;
  ViewObject* sliderHint = nullptr;
  ViewObject* zones[kZones] = {};
  float zoneTops[kZones] = {};
  ViewObject* knob = nullptr;
  ViewObject* sides[2] = {};
  // What a settled stream earned.
  ViewObject* summary = nullptr;
  ViewObject* summaryTitle = nullptr;
  ViewObject* summaryCaptions[3] = {};
  ViewObject* summaryValues[3] = {};
  // The chat.
  ViewObject* chat = nullptr;
  ViewObject* chatCaption = nullptr;
  ViewObject* chatEmpty = nullptr;
  ViewObject* chatLines = nullptr;
  ViewObject* lines[kChatLines] = {};
  ViewObject* lineTexts[kChatLines] = {};
  // The donations.
  ViewObject* donate = nullptr;
  ViewObject* gift = nullptr;
  ViewObject* giftEmpty = nullptr;
  ViewObject* banner = nullptr;
  ViewObject* bannerText = nullptr;
  // The start/stop button and its cooldown cover.
  ViewObject* start = nullptr;
  ViewObject* startCaption = nullptr;
  ViewObject* liveMark = nullptr;
  ViewObject* lock = nullptr;
  ViewObject* cover = nullptr;
  ViewObject* padlock = nullptr;
  ViewObject* coverCaption = nullptr;
  ViewObject* timeLeft = nullptr;
  ViewObject* coverTrack = nullptr;
  ViewObject* coverFill = nullptr;
  ViewObject* skip = nullptr;
};

// The counters: cells with a caption and the value label named by its index.
void buildCounters(MainSceneBuild& b, ViewObject& body, StreamRefs& s, StreamPage& page) {
  static const char* keys[] = {"UI_STREAM_VIEWERS", "UI_STREAM_FOLLOWERS", "UI_STREAM_DONATIONS",
                               "UI_STREAM_LIKES", "UI_STREAM_DISLIKES"};
  static const char* captions[] = {"Viewers", "Followers", "Donations", "Likes", "Dislikes"};
  ViewObject& values = node(body, "values", 15, 274 - kBodyTop, 510, 72);
  page.values = &values;
  s.values.clear();
  for (std::size_t i = 0; i < 5; ++i) {
    const float x = static_cast<float>(i) * 103;
    page.cells[i] = &panel(values, "Cell" + std::to_string(i), x, 0, 98, 72, palette::kPanel, 14);
    page.captions[i] = &b.translate(label(values, "Caption" + std::to_string(i), captions[i], x + 3,
                                          4, 92, 26, 15, palette::kInkSoft),
                                    keys[i]);
    ViewObject& value = label(values, std::to_string(i), "0.0", x + 3, 30, 92, 38, 24,
                              i == 2 ? palette::kPositive : palette::kInk);
    value.text->bold = true;
    page.numbers[i] = &value;
    s.values.push_back(&value);
  }
}

// The track shows the scoring zones: green and tallest at the centre, red and
// lowest at the ends.
void buildSlider(MainSceneBuild& b, ViewObject& body, StreamRefs& s, StreamController& controls,
                 StreamPage& page) {
  ViewObject& slider = node(body, "Slider", 0, 380 - kBodyTop, 540, 124);
  page.slider = &slider;
  page.sliderHint = &b.translate(
      label(slider, "Hint", "Keep the slider centred!", 130, 0, 280, 34, 18, palette::kInkSoft),
      "UI_STREAM_HINT");
  const float centre = 270;
  const float end = Stream::kTrackEnd + kKnobWidth / 2;
  const std::pair<float, Color> bands[] = {{end, palette::kZones[0]},
                                           {90, palette::kZones[1]},
                                           {60, palette::kZones[2]},
                                           {30, palette::kZones[3]},
                                           {20, palette::kZones[4]}};
  // Each zone stands taller than the one outside it, so the track's stepped
  // outline tells the zones apart as well as their colours do.
  for (std::size_t i = 0; i < std::size(bands); ++i) {
    const auto& [half, colour] = bands[i];
    const float h = 10 + 5 * static_cast<float>(i);
    page.zoneTops[i] = 70 - h / 2;
    page.zones[i] = &panel(slider, "Zone" + std::to_string(i), centre - half, 70 - h / 2, 2 * half,
                           h, colour, i == 0 ? h / 2 : 2.0F);
  }
  ViewObject& knob = panel(slider, "Polzunok", centre - kKnobWidth / 2, 42, kKnobWidth, 56,
                           palette::kPanelDark, 10);
  panel(knob, "Grip", 11, 14, 6, 28, Color{1, 1, 1, 0.6F}, 3);
  s.Polzunok = &knob;
  page.knob = &knob;
  // The press areas: held, they push the knob their way.
  // In the window the arrow keys hold them too. Under "toggle instead of hold"
  // a press latches one, the next lets it go, and latching one lets the other go.
  Runtime& rt = b.runtime;
  auto latches = std::make_shared<LatchGroup>();
  auto side = [&](const char* name, const char* sprite, float x, HoldKey key) -> ViewObject& {
    ViewObject& area = panel(slider, name, x, 0, 108, 124, palette::kAccentAlt, 22);
    picture(area, "Arrow", sprite, 24, 32, 60, 60);
    b.scene.add<ObjectScaleChangeOnClick>(area, &controls);
    b.scene.add<HoldLatch>(
        area, rt, [&rt] { return rt.store().getInt(keys::ToggleInsteadOfHold) != 0; }, latches);
    area.pointer->key = key;
    area.setActive(false);
    return area;
  };
  s.LeftSide = &side("LeftSide", "ui_arrow_left", 15, HoldKey::Left);
  s.RightSide = &side("RightSide", "ui_arrow_right", 417, HoldKey::Right);
  page.sides[0] = s.LeftSide;
  page.sides[1] = s.RightSide;
}

// Chat lines fade in over a hint that says where the chat will appear.
void buildChat(MainSceneBuild& b, ViewObject& body, StreamRefs& s, StreamPage& page) {
  ViewObject& chat = panel(body, "Chat", 15, 512 - kBodyTop, 510, 180, palette::kPanel, 18);
  page.chat = &chat;
  page.chatCaption = &b.translate(
      label(chat, "Caption", "Chat", 16, 4, 300, 30, 18, palette::kInkSoft, HAlign::Left),
      "UI_STREAM_CHAT");
  page.chatCaption->text->bold = true;
  page.chatEmpty = &b.translate(label(chat, "Empty", "Your viewers chat here while you are live",
                                      16, 36, 478, 44, 18, palette::kInkSoft),
                                "UI_STREAM_CHATEMPTY");
  ViewObject& lines = node(chat, "chatPanel", 8, 36, 494, 140);
  page.chatLines = &lines;
  s.chatPanel.clear();
  s.chatLabels.clear();
  for (std::size_t i = 0; i < kChatLines; ++i) {
    ViewObject& line = panel(lines, std::to_string(i), 0, static_cast<float>(i) * 46, 494, 42,
                             palette::kBackground, 12);
    line.image->color.a = 0;
    line.animation = AnimationPlayer{};
    line.animation->defaultClip = "chat_line";
    ViewObject& text = label(line, "Text", "", 12, 0, 472, 42, 17, palette::kInk, HAlign::Left);
    s.chatLabels.push_back(&text);
    s.chatPanel.push_back(&line);
    page.lines[i] = &line;
    page.lineTexts[i] = &text;
  }
}

// Child 1 is the banner (its label in child 0); it pops in at the first
// donation over the hint, which hangs under the gift so that it is drawn first.
void buildDonations(MainSceneBuild& b, ViewObject& body, StreamRefs& s, StreamPage& page) {
  ViewObject& donate = node(body, "DonatePanel", 15, 700 - kBodyTop, 510, 56);
  ViewObject& gift = picture(donate, "Gift", "icon_gift", 0, 2, 52, 52);
  page.giftEmpty = &b.translate(label(gift, "Empty", "No donations yet", 72, -2, 426, 56, 18,
                                      palette::kInkSoft, HAlign::Left),
                                "UI_STREAM_NODONATIONS");
  ViewObject& banner = panel(donate, "Banner", 60, 0, 450, 56, Color::rgb(0xFFF1C7), 14);
  banner.image->color.a = 0;
  banner.animation = AnimationPlayer{};
  banner.animation->defaultClip = "donate_banner";
  ViewObject& text = label(banner, "Text", "", 12, 0, 426, 56, 17, palette::kInk, HAlign::Left);
  text.text->bold = true;
  s.DonatePanel = &donate;
  s.DonateBanner = &banner;
  s.DonateLabel = &text;
  page.donate = &donate;
  page.gift = &gift;
  page.banner = &banner;
  page.bannerText = &text;
}

// The start/stop button: 0 the caption, 1 the live mark, 2 the cooldown lock. The
// lock is an unseen strip along the button's foot (its fill the cooldown left,
// the measure that releases the button) under a cover as large as the button:
// the cover takes the taps, shows the time left on a strip of its own and offers
// the skip, and no edge of the button shows around it.
void buildStartButton(MainSceneBuild& b, ViewObject& body, StreamRefs& s,
                      StreamController& controls, StreamPage& page) {
  Controller& c = b.controller;
  constexpr float kWidth = 460;
  constexpr float kHeight = 96;
  constexpr float kStrip = 12;
  ViewObject& start = button(body, "StartOrStopStream", "Start stream", 40, 764 - kBodyTop, kWidth,
                             kHeight, palette::kAccent);
  b.translate(start.child(0), "STARTSTREAM");
  start.button->onClick = [&controls](ViewObject&) { controls.Do("StartStream"); };
  page.liveMark = &panel(start, "LiveMark", 24, 36, 24, 24, palette::kInkOnDark, 12);
  ViewObject& lock =
      panel(start, "Lock", 0, kHeight - kStrip, kWidth, kStrip, palette::kGold, kStrip / 2);
  lock.image->filled = true;
  lock.image->fillAmount = 0;
  lock.image->color.a = 0;  // the cover shows the time left: this strip only measures it
  lock.blocksInput =
      true;  // the lock is a control of its own: it keeps its look on a disabled button
  b.scene.add<Bars>(lock, c.bars(), kBarSpeed);
  ViewObject& cover =
      panel(lock, "Cover", 0, kStrip - kHeight, kWidth, kHeight, palette::kPanelDark, kHeight / 4);
  cover.blocksInput = true;
  page.padlock = &picture(cover, "Padlock", "icon_lock", 14, 22, 48, 48);
  page.coverCaption = &b.translate(label(cover, "Caption", "Resting after the stream", 68, 4, 196,
                                         50, 17, palette::kInkOnDark, HAlign::Left),
                                   "UI_STREAM_COOLDOWN");
  ViewObject& left =
      label(cover, "TimeLeft", "", 68, 52, 196, 30, 20, palette::kGold, HAlign::Left);
  left.text->bold = true;
  page.coverTrack = &panel(cover, "Track", 20, 86, kWidth - 40, 4, Color{1, 1, 1, 0.18F}, 2);
  ViewObject& fill = panel(cover, "Fill", 20, 86, kWidth - 40, 4, palette::kGold, 2);
  fill.tag = "StreamCooldown";
  fill.image->filled = true;
  fill.image->fillAmount = 0;
  b.scene.add<Bars>(fill, c.bars(), kBarSpeed);
  ViewObject& skip = button(cover, "SkipTimeBtn", "Skip the wait", 272, 16, 176, 56, palette::kGold,
                            palette::kInk);
  b.translate(skip.child(0), "UI_STREAM_SKIPCOOLDOWN");
  skip.child(0).text->size = 19;
  skip.button->onClick = [&controls](ViewObject&) { controls.SkipTime(); };
  lock.setActive(false);
  s.StartOrStopStream = &start;
  s.StartCaption = &start.child(streamlayout::kStartCaption);
  s.StartLock = &start.child(streamlayout::kStartLock);
  s.CooldownLeft = &left;
  page.start = &start;
  page.startCaption = &start.child(streamlayout::kStartCaption);
  page.lock = &lock;
  page.cover = &cover;
  page.timeLeft = &left;
  page.coverFill = &fill;
  page.skip = &skip;
}

// What a settled stream earned, over the idle slider until the next stream
// starts: the followers won, the money and the number of donations.
void buildSummary(MainSceneBuild& b, ViewObject& body, StreamRefs& s, StreamPage& page) {
  ViewObject& summary =
      panel(body, "StreamSummary", 15, 380 - kBodyTop, 510, 124, palette::kPanel, 18);
  summary.blocksInput = true;
  page.summary = &summary;
  page.summaryTitle = &b.translate(
      label(summary, "Title", "Stream over", 16, 4, 478, 36, 21, palette::kInk), "UI_STREAM_OVER");
  page.summaryTitle->text->bold = true;
  static const char* keys[] = {"UI_STREAM_FOLLOWERS", "UI_STREAM_MONEY", "UI_STREAM_GIFTS"};
  static const char* captions[] = {"Followers", "Money", "Donations"};
  ViewObject* values[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const float x = 8 + static_cast<float>(i) * 166;
    page.summaryCaptions[i] =
        &b.translate(label(summary, "Caption" + std::to_string(i), captions[i], x, 42, 162, 28, 16,
                           palette::kInkSoft),
                     keys[i]);
    ViewObject& value = richLabel(summary, "Value" + std::to_string(i), "", x, 70, 162, 44, 26,
                                  i == 1 ? palette::kPositive : palette::kInk);
    value.richText->bold = true;
    values[i] = &value;
    page.summaryValues[i] = &value;
  }
  summary.setActive(false);
  s.Summary = &summary;
  s.SummaryFollowers = values[0];
  s.SummaryMoney = values[1];
  s.SummaryDonations = values[2];
}

// The type row above the controls: its caption and the chosen type's name grow
// down, and the controls below start under them.
float growTypeRow(const StreamPage& p, float s) {
  const float capH = lineHeight(18, s);
  const float nameH = lineHeight(22, s);
  if (ViewObject* caption = p.pan->childNamed("TypeCaption")) place(*caption, 110, 178, 320, capH);
  place(*p.typeName, 110, 178 + capH, 320, nameH);
  return std::max(kBodyTop, 178 + capH + nameH + 6);
}

// The slider with its hint above the track across the panel's width, and the
// summary of a settled stream over all of it.
float growSlider(const StreamPage& p, float s, float y) {
  const float hintH = lineHeight(18, s);
  const float off = hintH + 4;
  const float h = off + 124;
  place(*p.slider, 0, y, 540, h);
  place(*p.sliderHint, 15, 0, 510, hintH);
  for (std::size_t i = 0; i < kZones; ++i) {
    ViewObject& zone = *p.zones[i];
    const float w = zone.rect.offsetMax.x - zone.rect.offsetMin.x;
    const float zh = zone.rect.offsetMax.y - zone.rect.offsetMin.y;
    place(zone, zone.rect.offsetMin.x, off + p.zoneTops[i], w, zh);
  }
  place(*p.knob, 270 - kKnobWidth / 2, off + 42, kKnobWidth, 56);
  place(*p.sides[0], 15, off, 108, 124);
  place(*p.sides[1], 417, off, 108, 124);

  place(*p.summary, 15, y, 510, h);
  const float titleH = lineHeight(21, s);
  place(*p.summaryTitle, 16, 4, 478, titleH);
  const float capH = lineHeight(16, s);
  const float valueH = lineHeight(26, s);
  for (std::size_t i = 0; i < 3; ++i) {
    const float x = 8 + static_cast<float>(i) * 166;
    place(*p.summaryCaptions[i], x, 4 + titleH, 162, capH);
    place(*p.summaryValues[i], x, 4 + titleH + capH, 162, valueH);
  }
  return h;
}

// The start/stop button grows to the height of its cooldown cover, whose
// caption takes two lines above the time left and the skip. The button's own
// caption keeps to the right of the live mark, which a longer one would reach.
float growStartButton(const StreamPage& p, float s, float y) {
  constexpr float kWidth = 460;
  constexpr float kStrip = 12;
  const float capH = lineHeight(17, s, 2);
  const float leftH = lineHeight(20, s);
  const float skipH = lineHeight(19, s) + 10;
  const float h = 8 + capH + leftH + 4 + skipH + 14;
  place(*p.start, 40, y, kWidth, h);
  place(*p.liveMark, 24, (h - 24) / 2, 24, 24);
  place(*p.startCaption, 56, 0, kWidth - 56 - kCaptionPadding, h);
  place(*p.lock, 0, h - kStrip, kWidth, kStrip);
  place(*p.cover, 0, kStrip - h, kWidth, h);
  place(*p.padlock, 14, 8 + (capH - 48) / 2, 48, 48);
  place(*p.coverCaption, 68, 8, kWidth - 68 - 16, capH);
  place(*p.timeLeft, 68, 8 + capH, kWidth - 68 - 16, leftH);
  place(*p.skip, 68, 8 + capH + leftH + 4, kWidth - 68 - 20, skipH);
  place(*p.coverTrack, 20, h - 10, kWidth - 40, 4);
  place(*p.coverFill, 20, h - 10, kWidth - 40, 4);
  return h;
}

// The counters three to a row, so that the longest caption has its cell's width.
float growCounters(const StreamPage& p, float s, float y) {
  constexpr float kGap = 6;
  constexpr float kW = 510;
  const float cellW = (kW - 2 * kGap) / 3;
  const float capH = lineHeight(15, s);
  const float valueH = lineHeight(24, s);
  const float rowH = 4 + capH + valueH + 4;
  for (std::size_t i = 0; i < 5; ++i) {
    const std::size_t row = i / 3;
    const float inRow = row == 0 ? 3 : 2;
    const float left = (kW - inRow * cellW - (inRow - 1) * kGap) / 2;
    const float x = left + static_cast<float>(i % 3) * (cellW + kGap);
    const float top = static_cast<float>(row) * (rowH + kGap);
    place(*p.cells[i], x, top, cellW, rowH);
    place(*p.captions[i], x + 3, top + 4, cellW - 6, capH);
    place(*p.numbers[i], x + 3, top + 4 + capH, cellW - 6, valueH);
  }
  const float h = 2 * rowH + kGap;
  place(*p.values, 15, y, kW, h);
  return h;
}

// The chat's lines take two lines of text each. The hint lies where the first
// line comes, whose background then covers it whole.
float growChat(const StreamPage& p, float s, float y) {
  const float capH = lineHeight(18, s);
  const float lineH = lineHeight(18, s, 2);
  place(*p.chatCaption, 16, 4, 300, capH);
  place(*p.chatEmpty, 16, 4 + capH, 478, lineH);
  place(*p.chatLines, 8, 4 + capH, 494, kChatLines * (lineH + 4));
  for (std::size_t i = 0; i < kChatLines; ++i) {
    place(*p.lines[i], 0, static_cast<float>(i) * (lineH + 4), 494, lineH);
    place(*p.lineTexts[i], 12, 0, 472, lineH);
  }
  const float h = 4 + capH + kChatLines * (lineH + 4) + 4;
  place(*p.chat, 15, y, 510, h);
  return h;
}

float growDonations(const StreamPage& p, float s, float y) {
  const float h = lineHeight(18, s, 2);
  const float giftY = (h - 52) / 2;
  place(*p.donate, 15, y, 510, h);
  place(*p.gift, 0, giftY, 52, 52);
  place(*p.giftEmpty, 72, -giftY, 438, h);
  place(*p.banner, 60, 0, 450, h);
  place(*p.bannerText, 12, 0, 426, h);
  return h;
}

// At a larger text size the controls run longer than the panel and scroll: the
// slider and the start/stop button come first, where they are at hand without
// scrolling, then the counters, the chat and the donations. Returns where the
// controls start.
float growStreamPage(const StreamPage& p, float s) {
  const float top = growTypeRow(p, s);
  place(*p.body, 0, top, 540, kBodyBottom - top);
  constexpr float kGap = 8;
  float y = 4;
  place(*p.timeTrack, 20, y, 500, 12);
  place(*p.timeBar, 20, y, 500, 12);
  y += 12 + kGap;
  y += growSlider(p, s, y) + kGap;
  y += growStartButton(p, s, y) + kGap;
  y += growCounters(p, s, y) + kGap;
  y += growChat(p, s, y) + kGap;
  y += growDonations(p, s, y) + kGap;
  place(*p.content, 0, 0, 540, y);
  return top;
}

// The type chooser covers the controls below the type row; its buttons widen
// for their words.
void growTypeChooser(ViewObject& chooser, float s, float top) {
  const float grow = s - 1;
  place(chooser, 0, top, 540, kBodyBottom - top);
  ViewObject* card = chooser.childNamed("Card");
  ViewObject* caption = chooser.childNamed("Caption");
  ViewObject* type = chooser.childNamed("StreamTypeDropdown");
  ViewObject* game = chooser.childNamed("LibraryGamesBtn");
  ViewObject* confirm = chooser.childNamed("SelectedTypeBtn");
  if (card == nullptr || caption == nullptr || type == nullptr || game == nullptr ||
      confirm == nullptr)
    return;
  const float capH = lineHeight(22, s);
  place(*caption, 50, 30, 440, capH);
  const float typeY = 30 + capH + 6;
  place(*type, 50, typeY, 440, 48);
  const float gameW = 300 + 140 * grow;
  const float gameY = typeY + 48 + 16;
  place(*game, 50, gameY, gameW, 70);
  if (game->childCount() > 1) place(game->child(1), 70, 0, gameW - 78, 70);
  const float confirmW = 200 + 100 * grow;
  const float confirmY = gameY + 70 + 20;
  place(*confirm, 270 - confirmW / 2, confirmY, confirmW, 64);
  place(*card, 30, 20, 480, confirmY + 64 + 2);
}

// Keeps the boxes of the page as built, for the normal size.
void keepPage(BuiltLayout& built, const StreamPage& p) {
  built.keep({p.typeName,   p.body,       p.content,      p.values,       p.timeTrack,
              p.timeBar,    p.slider,     p.sliderHint,   p.knob,         p.sides[0],
              p.sides[1],   p.summary,    p.summaryTitle, p.chat,         p.chatCaption,
              p.chatEmpty,  p.chatLines,  p.donate,       p.gift,         p.giftEmpty,
              p.banner,     p.bannerText, p.start,        p.startCaption, p.liveMark,
              p.lock,       p.cover,      p.padlock,      p.coverCaption, p.timeLeft,
              p.coverTrack, p.coverFill,  p.skip});
  for (std::size_t i = 0; i < 5; ++i) built.keep({p.cells[i], p.captions[i], p.numbers[i]});
  for (ViewObject* z : p.zones) built.keep({z});
  for (std::size_t i = 0; i < 3; ++i) built.keep({p.summaryCaptions[i], p.summaryValues[i]});
  for (std::size_t i = 0; i < kChatLines; ++i) built.keep({p.lines[i], p.lineTexts[i]});
}

void keepChooser(BuiltLayout& built, ViewObject& pan) {
  if (ViewObject* caption = pan.childNamed("TypeCaption")) built.keep({caption});
  ViewObject* chooser = pan.childNamed("SelectType");
  if (chooser == nullptr) return;
  built.keep({chooser});
  for (const char* name :
       {"Card", "Caption", "StreamTypeDropdown", "LibraryGamesBtn", "SelectedTypeBtn"}) {
    if (ViewObject* o = chooser->childNamed(name)) built.keep({o});
  }
  ViewObject* game = chooser->childNamed("LibraryGamesBtn");
  if (game != nullptr && game->childCount() > 1) built.keep({&game->child(1)});
}

}  // namespace

void buildStreamPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  if (c.StreamPan == nullptr || c.streamController == nullptr) return;
  ViewObject& pan = *c.StreamPan;
  StreamController& controls = *c.streamController;
  StreamRefs& s = c.liveStream().refs;
  s.ExitStream = pan.childNamed("ExitStreamPanelBtn");
  s.StreamChoiceText =
      &label(pan, "TypeName", "", 110, 212, 320, 48, 22, palette::kInk, HAlign::Left);
  s.StreamChoiceText->text->bold = true;
  auto page = std::make_shared<StreamPage>();
  page->pan = &pan;
  page->typeName = s.StreamChoiceText;
  ViewObject& body = node(pan, "Body", 0, kBodyTop, 540, kBodyBottom - kBodyTop);
  body.scrolls = true;
  body.clips = true;
  ViewObject& content = node(body, "Content", 0, 0, 540, kBodyBottom - kBodyTop);
  page->body = &body;
  page->content = &content;
  buildCounters(b, content, s, *page);
  page->timeTrack = &panel(content, "StreamTimeTrack", 20, 356 - kBodyTop, 500, 12, kTrack, 6);
  ViewObject& time = panel(content, "StreamTime", 20, 356 - kBodyTop, 500, 12, palette::kAccent, 6);
  time.tag = "StreamIco";
  time.image->filled = true;
  time.image->fillAmount = 1;
  b.scene.add<Bars>(time, c.bars(), kBarSpeed);
  page->timeBar = &time;
  buildSlider(b, content, s, controls, *page);
  buildSummary(b, content, s, *page);
  buildChat(b, content, s, *page);
  buildDonations(b, content, s, *page);
  buildStartButton(b, content, s, controls, *page);
  // The type chooser is built later, over the controls: its boxes are kept at
  // the first layout, which runs once the whole scene is built.
  auto built = std::make_shared<BuiltLayout>();
  keepPage(*built, *page);
  auto chooserKept = std::make_shared<bool>(false);
  b.scene.onTextScale([page, built, chooserKept](float scale) {
    if (!*chooserKept) {
      keepChooser(*built, *page->pan);
      *chooserKept = true;
    }
    built->restore();
    if (scale <= 1) return;
    const float top = growStreamPage(*page, scale);
    if (ViewObject* chooser = page->pan->childNamed("SelectType"))
      growTypeChooser(*chooser, scale, top);
  });
}

}  // namespace kv
