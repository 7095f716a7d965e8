// SPDX-License-Identifier: MIT
// The screens the navigator switches between: each a full-screen panel with a
// title and its way back, plus the parts of its content that the game logic of
// the navigator, the HUD and the recording countdown reach. Subsystems fill the
// rest of each screen from their own builders.
#include "scenes/Panels.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "controller/Controller.h"
#include "core/Denomination.h"
#include "onboarding/CreationViews.h"
#include "scenes/BuiltLayout.h"
#include "scenes/LargerText.h"
#include "scenes/MainScene.h"
#include "scenes/PopupRoom.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

ViewObject& navButton(MainSceneBuild& b, ViewObject& parent, const std::string& target,
                      const std::string& key, const std::string& caption, float x, float y, float w,
                      float h, Color color) {
  ViewObject& btn = button(parent, target + "Btn", caption, x, y, w, h, color);
  if (btn.childCount() > 0) b.translate(btn.child(0), key);
  btn.button->onClick = [&c = b.controller, target](ViewObject&) { c.ButtonsCall(target); };
  return btn;
}

ViewObject& screen(MainSceneBuild& b, const std::string& name, const std::string& titleKey,
                   const std::string& title, const std::string& exitTarget,
                   const std::string& exitKey) {
  ViewObject& s = screenPanel(b.canvas, name, palette::kBackground);
  s.tag = kScreenTag;
  s.setActive(false);
  ViewObject& bar = panel(s, "TitleBar", 0, 96, 540, 72, palette::kPanel);
  b.translate(label(bar, "Title", title, 20, 0, 500, 72, 32, palette::kInk), titleKey).text->bold =
      true;
  if (!exitTarget.empty()) {
    navButton(b, s, exitTarget, exitKey, "Back", 150, 872, 240, 68, palette::kPanelDark);
  }
  return s;
}

namespace {

struct App {
  const char* target;
  const char* key;
  const char* caption;
  const char* sprite;
  unsigned color;
};

void buildDesktopApps(MainSceneBuild& b) {
  ViewObject& desk = *b.controller.MonitorPanel;
  static const App apps[] = {
      {"SelectTypeVideo", "UI_DESKTOP_VIDEO", "Video", "app_video", 0xFF5A5F},
      {"PanelSelectShop", "UI_DESKTOP_SHOP", "Shop", "app_shop", 0x3D7BFF},
      {"GamesShop", "UI_DESKTOP_GAMESHOP", "Games shop", "app_gameshop", 0x8E5CF7},
      {"Skills", "UI_DESKTOP_SKILLS", "Skills", "app_skills", 0x2BB673},
      {"JobsSelect", "UI_DESKTOP_JOBS", "Jobs", "app_jobs", 0xF59E0B},
      {"NewsPaper", "UI_DESKTOP_NEWS", "News", "app_news", 0x64748B},
      {"Top3Videos", "UI_DESKTOP_TOP", "Top videos", "app_top", 0xEC4899},
      {"Partners", "UI_DESKTOP_PARTNERS", "Partners", "app_partners", 0x14B8A6},
      {"ChannelInfo", "UI_DESKTOP_CHANNELINFO", "Channel info", "app_info", 0x0EA5E9},
      {"KVButtons", "UI_DESKTOP_MILESTONES", "Milestones", "app_milestones", 0xF5B83D},
      {"CarShop", "UI_CARS_TITLE", "Car dealer", "app_cars", 0xEF4444},
  };
  ViewObject& grid = node(desk, "Apps", 30, 190, 480, 640);
  for (std::size_t i = 0; i < std::size(apps); ++i) {
    const App& a = apps[i];
    const float x = static_cast<float>(i % 3) * 165;
    const float y = static_cast<float>(i / 3) * 160;
    ViewObject& btn =
        button(grid, std::string(a.target) + "Btn", "", x, y, 150, 110, Color::rgb(a.color));
    btn.image->sprite = a.sprite;
    btn.button->onClick = [&c = b.controller, target = std::string(a.target)](ViewObject&) {
      c.ButtonsCall(target);
    };
    b.translate(
        label(grid, std::string(a.target) + "Label", a.caption, x - 5, y + 112, 160, 36, 20),
        a.key);
  }
}

// The parts of the recording panel that move with the text size.
struct RecordingLayout {
  ViewObject* frame;
  ViewObject* videoTitle;
  ViewObject* gamePicture;
  ViewObject* gameName;
  ViewObject* inProduction;
  ViewObject* phase;
  ViewObject* timeLeft;
  std::array<ViewObject*, 2> captions;  // recording, rendering
  std::array<ViewObject*, 2> tracks;
  std::array<ViewObject*, 2> bars;
  ViewObject* readyNote;
  ViewObject* results;
  ViewObject* skip;
};

// At a larger text size the phase and the time left each have room for a
// second line, the bars' captions widen, and the skip button takes the width
// and two lines at the bottom: the game's picture gets smaller and its name
// moves beside it to give them the height.
void growRecordingPanel(const RecordingLayout& r, float s) {
  constexpr float kBottom = 864;  // above the way back
  constexpr float kPicture = 100;
  const float titleH = 44 * s;
  place(*r.videoTitle, 56, 194, 428, titleH);
  const float pictureY = 194 + titleH + 6;
  place(*r.gamePicture, 56, pictureY, kPicture, kPicture);
  place(*r.gameName, 56 + kPicture + 12, pictureY, 484 - 56 - kPicture - 12, kPicture);
  r.gameName->text->halign = HAlign::Left;
  const float frameBottom = pictureY + kPicture + 12;
  place(*r.frame, 40, 184, 460, frameBottom - 184);
  const float phaseH = 72 * s;
  const float timeH = 82 * s;
  place(*r.phase, 0, 0, 460, phaseH);
  place(*r.timeLeft, 0, phaseH, 460, timeH);
  // One line each keeps them together in the middle of their room.
  r.phase->text->valign = VAlign::Bottom;
  r.timeLeft->text->valign = VAlign::Top;
  const float captionW = 150 * s;
  for (std::size_t i = 0; i < 2; ++i) {
    const float y = phaseH + timeH + 6 + static_cast<float>(i) * 50;
    place(*r.captions[i], 0, y - 4, captionW, 38);
    place(*r.tracks[i], captionW + 10, y, 450 - captionW, 30);
    place(*r.bars[i], captionW + 10, y, 450 - captionW, 30);
  }
  place(*r.inProduction, 40, frameBottom + 16, 460, phaseH + timeH + 6 + 80);
  const float skipH = 70 + 112 * (s - 1);
  place(*r.skip, 40, kBottom - skipH, 460, skipH);
  place(*r.results, 120, kBottom - 90, 300, 90);
  place(*r.readyNote, 60, frameBottom + 16, 420, kBottom - 90 - 10 - frameBottom - 16);
}

void buildVideoScreens(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& video =
      screen(b, "VideoPanel", "UI_VIDEO_TITLE", "New video", "ExitCreateVideo", "UI_VIDEO_BACK");
  navButton(b, video, "LibraryGames", "UI_VIDEO_CHOOSEGAME", "Choose game", 30, 190, 230, 64,
            palette::kAccentAlt);
  navButton(b, video, "AdPick", "UI_VIDEO_CHOOSEAD", "Choose advertiser", 280, 190, 230, 64,
            palette::kAccentAlt);
  c.VideoPanel = &video;

  c.LibraryPanel = &screen(b, "LibraryPanel", "UI_LIBRARY_TITLE", "Game library", "ExitLibrary",
                           "UI_LIBRARY_BACK");
  c.ADPanel = &screen(b, "ADPanel", "UI_ADVERTISERS_TITLE", "Advertisers", "ADPickExit",
                      "UI_ADVERTISERS_BACK");

  // The recording panel: the parts the production and the countdown fill.
  ViewObject& rec = screen(b, "RecordingPanelOBJ", "UI_RECORDING_TITLE", "Recording",
                           "ExitRecordingPanel", "UI_RECORDING_BACK");
  RecordingPanelRefs& r = c.production().recording;
  r.frame = &panel(rec, "Frame", 40, 184, 460, 320, palette::kPanel, 24);
  ViewObject& videoTitle = label(rec, "VideoTitle", "", 56, 194, 428, 44, 26, palette::kInk);
  videoTitle.text->bold = true;
  ViewObject& gamePic = picture(rec, "GamePicture", "", 180, 244, 180, 180);
  gamePic.animation = AnimationPlayer{};
  gamePic.animation->defaultClip = "pulse";
  gamePic.animation->enabled = false;
  r.gamePicture = &gamePic;
  ViewObject& inProduction = node(rec, "InProduction", 40, 520, 460, 200);
  r.inProduction = &inProduction;
  ViewObject& results = navButton(b, rec, "ResultsVideo", "UI_RECORDING_RESULTS", "Results", 120,
                                  740, 300, 90, palette::kPositive);
  results.setActive(false);
  r.resultsButton = &results;
  RecordingLayout laidOut{};
  for (const bool record : {true, false}) {
    // Each bar says which phase it measures; a track behind it, so an empty bar still reads as one.
    const float y = record ? 90.0F : 140.0F;
    const std::size_t at = record ? 0 : 1;
    laidOut.captions[at] =
        &b.translate(label(inProduction, record ? "RecordCaption" : "RenderCaption",
                           record ? "Recording" : "Rendering", 0, y - 4, 150, 38, 18,
                           palette::kInkSoft, HAlign::Left),
                     record ? "UI_RECORDING_TITLE" : "UI_RECORDING_TITLE_RENDERING");
    laidOut.tracks[at] = &panel(inProduction, record ? "RecordTrack" : "RenderTrack", 160, y, 300,
                                30, Color::rgb(0xDDE2EC), 15);
    ViewObject& bar = panel(inProduction, record ? "RecordBar" : "RenderBar", 160, y, 300, 30,
                            record ? palette::kAccent : palette::kAccentAlt, 15);
    bar.image->filled = true;
    bar.image->fillAmount = 0;
    bar.animation = AnimationPlayer{};
    bar.animation->defaultClip = "fillamount_up";
    (record ? r.recordBar : r.renderBar) = &bar;
    laidOut.bars[at] = &bar;
  }
  ViewObject& skip = button(rec, "SkipTimeBtn", "Skip with an ad", 90, 740, 360, 70, palette::kGold,
                            palette::kInk);
  b.translate(skip.child(0), "UI_RECORDING_SKIP");
  skip.button->onClick = [&c](ViewObject&) { c.SkipTime(); };
  skip.setActive(false);
  r.skipButton = &skip;
  r.gameName = &label(rec, "GameName", "", 40, 436, 460, 50, 24, palette::kInkSoft);
  // The finished look: what happened and where to see how it did.
  ViewObject& readyNote = b.translate(
      label(rec, "ReadyNote", "Your video is out. Open the results to see how it is doing.", 60,
            540, 420, 170, 26, palette::kInk),
      "UI_RECORDING_READYNOTE");
  readyNote.setActive(false);
  r.phase = &label(inProduction, "Phase", "", 0, 0, 460, 40, 26, palette::kInk);
  ViewObject& timeLeft = label(inProduction, "TimeAmount", "", 0, 40, 460, 44, 30, palette::kInk);
  b.scene.add<Denomination>(timeLeft, c.counters()).timeUp = [&c](ViewObject& l) {
    c.RecordingTimeUp(l);
  };
  laidOut.frame = r.frame;
  laidOut.videoTitle = &videoTitle;
  laidOut.gamePicture = &gamePic;
  laidOut.gameName = r.gameName;
  laidOut.inProduction = &inProduction;
  laidOut.phase = r.phase;
  laidOut.timeLeft = &timeLeft;
  laidOut.readyNote = &readyNote;
  laidOut.results = &results;
  laidOut.skip = &skip;
  auto built = std::make_shared<BuiltLayout>();
  built->keep({r.frame, &videoTitle, &gamePic, r.gameName, &inProduction, r.phase, &timeLeft,
               &readyNote, &results, &skip});
  for (std::size_t i = 0; i < 2; ++i)
    built->keep({laidOut.captions[i], laidOut.tracks[i], laidOut.bars[i]});
  b.scene.onTextScale([laidOut, built](float s) {
    built->restore();
    laidOut.gameName->text->halign = HAlign::Center;
    laidOut.phase->text->valign = VAlign::Middle;
    laidOut.timeLeft->text->valign = VAlign::Middle;
    if (s > 1) growRecordingPanel(laidOut, s);
  });
  r.panel = &rec;
  c.production().indexScreens();

  c.CommentsPanel = &screen(b, "CommentsPanel", "UI_RESULTS_TITLE", "Video results",
                            "ExitResultsPanel", "UI_RESULTS_CLOSE");
  c.PanelTop3Vids =
      &screen(b, "PanelTop3Vids", "UI_TOP_TITLE", "Top videos", "ExitTop3Videos", "UI_TOP_BACK");
  c.SkillsPanel =
      &screen(b, "SkillsPanel", "UI_SKILLS_TITLE", "Skills", "ExitSkills", "UI_SKILLS_BACK");
}

// The channel info at a larger text size (its content comes with the economy
// screens): the pictures go beside their captions in a lower band, and the rows
// whose caption takes more than half the row in some language (total views,
// quality points, partner program) show their value under the caption, so that
// all eight keep above the back button. A value beside its caption keeps the
// width of a channel name such as "Pocket Lab".
void layOutChannelInfoForLargerText(Scene& scene, ViewObject& info) {
  constexpr std::size_t kRows = 8;
  auto find = [&info](const char* holder, const std::string& name) -> ViewObject* {
    ViewObject* h = info.childNamed(holder);
    return h == nullptr ? nullptr : h->childNamed(name);
  };
  onLargerText(
      scene,
      [&info, find] {
        std::vector<ViewObject*> moved{info.childNamed("Pictures"), info.childNamed("Rows")};
        for (const char* name : {"ChannelIcon", "CharacterPicture", "IconCaption", "LookCaption"})
          moved.push_back(find("Pictures", name));
        for (std::size_t i = 0; i < kRows; ++i) {
          moved.push_back(find("Rows", "Caption" + std::to_string(i)));
          moved.push_back(find("Rows", "Value" + std::to_string(i)));
        }
        return moved;
      },
      [&info, find](float scale) {
        auto at = [](ViewObject* o, float x, float y, float w, float h) {
          if (o != nullptr) place(*o, x, y, w, h);
        };
        at(info.childNamed("Pictures"), 20, 176, 500, 104);
        at(find("Pictures", "ChannelIcon"), 16, 8, 88, 88);
        at(find("Pictures", "IconCaption"), 112, 8, 132, 88);
        at(find("Pictures", "CharacterPicture"), 256, 8, 88, 88);
        at(find("Pictures", "LookCaption"), 352, 8, 132, 88);
        const float caption = lineHeight(22, scale);
        const float value = lineHeight(24, scale);
        float y = 6;
        for (std::size_t i = 0; i < kRows; ++i) {
          ViewObject* name = find("Rows", "Caption" + std::to_string(i));
          ViewObject* shown = find("Rows", "Value" + std::to_string(i));
          if (i == 1 || i == 3 || i == 4) {
            at(name, 20, y, 460, caption);
            at(shown, 20, y + caption, 460, value);
            y += caption + value + 2;
          } else {
            const float h = std::max(caption, value) + 2;
            at(name, 20, y, 252, h);
            at(shown, 280, y, 200, h);
            y += h;
          }
        }
        at(info.childNamed("Rows"), 20, 290, 500, y + 6);
      });
}

void buildShopScreens(MainSceneBuild& b) {
  Controller& c = b.controller;
  // Its two shop cards come with the shops' own screens.
  c.PanelSelectShop = &screen(b, "PanelSelectShop", "UI_SELECTSHOP_TITLE", "Shops",
                              "ExitPanelSelectShop", "UI_SELECTSHOP_BACK");
  c.PanelShop = &screen(b, "PanelShop", "UI_SHOP_TITLE", "Components", "ExitShop", "UI_SHOP_BACK");
  c.PanelShopGames = &screen(b, "PanelShopGames", "UI_GAMESHOP_TITLE", "Games shop",
                             "ExitGamesShop", "UI_GAMESHOP_BACK");
  c.PanelCarShop =
      &screen(b, "PanelCarShop", "UI_CARS_TITLE", "Car dealer", "ExitCarShop", "UI_CARS_BACK");
  c.ClothesPanelShop = &screen(b, "ClothesPanelShop", "UI_CLOTHES_TITLE", "Clothes",
                               "ExitClothesShop", "UI_CLOTHES_BACK");
  c.PartnersPanel = &screen(b, "PartnersPanel", "UI_PARTNERS_TITLE", "Partner programs",
                            "ExitPartners", "UI_PARTNERS_BACK");
  c.InfoChannelPanel = &screen(b, "InfoChannelPanel", "UI_INFO_TITLE", "Channel info",
                               "ExitChannelInfo", "UI_INFO_BACK");
  layOutChannelInfoForLargerText(b.scene, *c.InfoChannelPanel);
  c.PanelNewsPaper = &screen(b, "PanelNewsPaper", "UI_NEWS_TITLE", "Creator Herald",
                             "ExitNewsPaper", "UI_NEWS_BACK");
}

// The parts of a milestone slot that move with the text size.
struct MilestoneSlot {
  ViewObject* slot;
  ViewObject* preview;
  ViewObject* locked;
  ViewObject* threshold;
  ViewObject* plaque;
  ViewObject* band;
  ViewObject* earned;
  ViewObject* pending;
};

// At the normal size the slots stand two by two, a plaque over its threshold. At a
// larger size a threshold no longer fits half the width, so the slots become one
// column of rows: a smaller plaque at the left, the threshold and the "not yet"
// line (or the band over it) beside it, across the rest of the row. The hint
// above them gets two lines.
void growMilestones(ViewObject& hint, const std::vector<MilestoneSlot>& slots, float s) {
  const float hintH = 2 * lineHeight(22, s);
  place(hint, 20, 176, 500, hintH);
  constexpr float kGap = 6;
  constexpr float kBottom = 862;  // above Back
  const float top = 176 + hintH + kGap;
  const auto count = static_cast<float>(slots.size());
  const float rowH = (kBottom - top - (count - 1) * kGap) / count;
  const float thresholdH = lineHeight(21, s);
  const float lockedH = lineHeight(17, s);
  const float pad = (rowH - thresholdH - lockedH) / 2;
  constexpr float kPlaqueX = 12;
  constexpr float kTextX = 96;
  constexpr float kTextW = 480 - kTextX - 8;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const MilestoneSlot& m = slots[i];
    place(*m.slot, 30, top + static_cast<float>(i) * (rowH + kGap), 480, rowH);
    const float plaqueY = (rowH - 58) / 2;
    place(*m.preview, kPlaqueX, plaqueY, 72, 58);
    place(*m.plaque, kPlaqueX, plaqueY, 72, 58);
    place(*m.threshold, kTextX, pad, kTextW, thresholdH);
    place(*m.locked, kTextX, pad + thresholdH, kTextW, lockedH);
    // The band is the plaque's: it sits over the "not yet" line, from the plaque's corner.
    place(*m.band, kTextX - kPlaqueX, pad + thresholdH - plaqueY, kTextW, lockedH);
    place(*m.earned, 0, 0, kTextW, lockedH);
    place(*m.pending, 0, 0, kTextW, lockedH);
  }
}

void alignMilestoneTexts(const std::vector<MilestoneSlot>& slots, HAlign align) {
  for (const MilestoneSlot& m : slots) {
    for (ViewObject* o : {m.threshold, m.locked, m.earned, m.pending}) o->text->halign = align;
  }
}

void buildMilestones(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& kv = screen(b, "KVBtnsPanel", "UI_MILESTONES_TITLE", "Channel milestones",
                          "ExitKVButtons", "UI_MILESTONES_BACK");
  ViewObject& hint = b.translate(
      label(kv, "Hint", "Plaques for follower records", 20, 180, 500, 40, 22, palette::kInkSoft),
      "UI_MILESTONES_HINT");
  static const char* keys[] = {"UI_MILESTONES_100K", "UI_MILESTONES_500K", "UI_MILESTONES_1M",
                               "UI_MILESTONES_10M",  "UI_MILESTONES_50M",  "UI_MILESTONES_100M"};
  static const char* sprites[] = {"plaque_100k", "plaque_500k", "plaque_1m",
                                  "plaque_10m",  "plaque_50m",  "plaque_100m"};
  auto built = std::make_shared<BuiltLayout>();
  built->keep({&hint});
  std::vector<MilestoneSlot> slots;
  for (std::size_t i = 0; i < 6; ++i) {
    const float x = 30 + static_cast<float>(i % 2) * 250;
    const float y = 240 + static_cast<float>(i / 2) * 200;
    // Each slot shows what it takes, earned or not: a faint plaque and its
    // threshold; the plaque itself lights up over it once earned.
    ViewObject& slot = panel(kv, "Slot" + std::to_string(i), x, y, 230, 180, palette::kPanel, 20);
    ViewObject& preview = picture(slot, "Preview", sprites[i], 50, 10, 130, 104);
    preview.image->color = Color{0.55F, 0.58F, 0.66F, 0.35F};
    ViewObject& locked =
        b.translate(label(slot, "Locked", "Not yet earned", 0, 146, 230, 28, 17, palette::kInkSoft),
                    "UI_MILESTONES_LOCKED");
    ViewObject& threshold =
        b.translate(label(slot, "Threshold", "", 0, 116, 230, 32, 21, palette::kInk), keys[i]);
    threshold.text->bold = true;
    ViewObject& plaque = picture(slot, "Plaque" + std::to_string(i), sprites[i], 50, 10, 130, 104);
    plaque.setActive(false);
    // Over the "not yet" line once reached: earned, or (followers won since the
    // last results) coming with the next results, as the achievements screen says.
    ViewObject& band = panel(plaque, "EarnedBand", -40, 134, 210, 32, palette::kPanel, 0);
    ViewObject& earned =
        b.translate(label(band, "Earned", "Earned", 0, 0, 210, 32, 17, palette::kPositive),
                    "UI_MILESTONES_EARNED");
    earned.text->bold = true;
    ViewObject& pending = b.translate(
        label(band, "Pending", "Comes with next results", 0, 0, 210, 32, 16, palette::kInkSoft),
        "UI_MILESTONES_PENDING");
    pending.setActive(false);
    c.KVBTNSOBJS.push_back(&plaque);
    c.milestones().plaques.push_back({&plaque, &earned, &pending});
    slots.push_back({&slot, &preview, &locked, &threshold, &plaque, &band, &earned, &pending});
    built->keep({&slot, &preview, &locked, &threshold, &plaque, &band, &earned, &pending});
  }
  b.scene.onTextScale([&hint, slots, built](float s) {
    built->restore();
    alignMilestoneTexts(slots, s > 1 ? HAlign::Left : HAlign::Center);
    if (s > 1) growMilestones(hint, slots, s);
  });
  c.KVBtnsPanel = &kv;
}

void buildJobAndStreamScreens(MainSceneBuild& b) {
  Controller& c = b.controller;
  c.JobsSelect =
      &screen(b, "JobsSelect", "UI_JOBS_TITLE", "Side jobs", "JobsSelectExit", "UI_JOBS_BACK");
  c.JobWorkArea = &screen(b, "JobWorkArea", "UI_JOBS_TITLE", "Side jobs", "JobExit", "UI_JOB_BACK");
  c.StreamPan = &screen(b, "StreamPan", "UI_STREAM_TITLE", "Live stream", "ExitStreamPanel",
                        "UI_STREAM_BACK");
}

// One entry of the creation menu: a large card that opens its form, with a
// picture plate, the entry's name and what it asks for; and in its place, once
// the entry is done, a white card that shows what was made.
struct CreationEntry {
  ViewObject* button;
  ViewObject* mark;
  ViewObject* done;
  ViewObject* donePicture;
  ViewObject* doneName;
};

// What one entry is called and says.
struct EntryTexts {
  const char* target;  // the navigator branch of its button
  const char* key;
  const char* caption;
  const char* hintKey;
  const char* hint;
  const char* markName;
  const char* sprite;
  const char* doneName;
  const char* doneKey;
  const char* doneCaption;
};

CreationEntry creationEntry(MainSceneBuild& b, ViewObject& menu, const EntryTexts& t, float y,
                            Color color) {
  ViewObject& btn = navButton(b, menu, t.target, t.key, t.caption, 20, y, 500, 200, color);
  btn.image->cornerRadius = 28;
  // Room for a title of two lines, so that both entries keep one title size in every language.
  ViewObject& text = btn.child(0);
  place(text, 200, 16, 284, 80);
  text.text->size = 30;
  text.text->halign = HAlign::Left;
  text.text->valign = VAlign::Bottom;
  ViewObject& hint =
      label(btn, "Hint", t.hint, 200, 100, 284, 84, 21, palette::kInkOnDark, HAlign::Left);
  hint.text->valign = VAlign::Top;
  b.translate(hint, t.hintKey);
  ViewObject& plate = panel(btn, "Plate", 20, 20, 160, 160, palette::kPanel, 24);
  ViewObject& mark = picture(plate, t.markName, t.sprite, 20, 20, 120, 120);

  ViewObject& done = panel(menu, t.doneName, 20, y, 500, 200, palette::kPanel, 28);
  ViewObject& donePlate = panel(done, "Plate", 20, 20, 160, 160, palette::kBackground, 24);
  ViewObject& donePicture = picture(donePlate, "Picture", "", 12, 12, 136, 136);
  picture(done, "Check", "icon_check", 200, 34, 44, 44);
  b.translate(
       label(done, "Text", t.doneCaption, 254, 28, 230, 56, 24, palette::kPositive, HAlign::Left),
       t.doneKey)
      .text->bold = true;
  ViewObject& name = label(done, "Name", "", 200, 96, 284, 70, 28, palette::kInk, HAlign::Left);
  name.text->bold = true;
  done.setActive(false);
  return {&btn, &mark, &done, &donePicture, &name};
}

// The creation menu at a larger text size: the title and a two-line hint, then
// the two entries, each with a smaller plate so that its name (two lines in
// most languages) and what it asks for (two lines) take the rest of the card,
// the continue button under them and the language button at the bottom.
// A finished entry's card (its done mark and what was made) takes the same slot.
void layOutEntryForLargerText(ViewObject& entry, float y, float h, float scale) {
  place(entry, 20, y, 500, h);
  ViewObject* plate = entry.childNamed("Plate");
  if (plate != nullptr) place(*plate, 16, 16, 112, 112);
  if (plate != nullptr && plate->childCount() > 0) place(plate->child(0), 10, 10, 92, 92);
  const float nameH = 2 * lineHeight(30, scale);
  if (entry.button) {
    // The button's caption is its first child, its hint the one named so.
    place(entry.child(0), 144, 12, 340, nameH);
    if (ViewObject* hint = entry.childNamed("Hint"))
      place(*hint, 144, 14 + nameH, 340, 2 * lineHeight(21, scale));
    return;
  }
  const float doneH = 2 * lineHeight(24, scale);
  if (ViewObject* check = entry.childNamed("Check"))
    place(*check, 144, 16 + (doneH - 44) / 2, 44, 44);
  if (ViewObject* text = entry.childNamed("Text")) place(*text, 196, 16, 288, doneH);
  if (ViewObject* name = entry.childNamed("Name"))
    place(*name, 144, 20 + doneH, 340, 2 * lineHeight(28, scale));
}

void layOutCreationMenuForLargerText(Scene& scene, ViewObject& menu) {
  static constexpr const char* kEntries[2][2] = {{"GoToCreateChannelBtn", "ChannelDone"},
                                                 {"GoToCreateCharacterBtn", "CharacterDone"}};
  onLargerText(
      scene,
      [&menu] {
        std::vector<ViewObject*> moved;
        for (const char* name : {"Title", "Hint", "ResumeGameBtn", "CreationLanguageBtn"})
          moved.push_back(menu.childNamed(name));
        for (const auto& pair : kEntries) {
          for (const char* name : pair) {
            ViewObject* entry = menu.childNamed(name);
            if (entry == nullptr) continue;
            moved.push_back(entry);
            for (const auto& part : entry->children()) {
              moved.push_back(part.get());
              for (const auto& inner : part->children()) moved.push_back(inner.get());
            }
          }
        }
        return moved;
      },
      [&menu](float scale) {
        auto at = [&menu](const char* name, float x, float y, float w, float h) {
          if (ViewObject* o = menu.childNamed(name)) place(*o, x, y, w, h);
        };
        const float titleH = lineHeight(34, scale);
        const float hintH = 2 * lineHeight(20, scale);
        at("Title", 20, 100, 500, titleH);
        at("Hint", 20, 102 + titleH, 500, hintH);
        const float entryH =
            std::max(24 + 2 * lineHeight(30, scale) + 2 + 2 * lineHeight(21, scale),
                     24 + 2 * lineHeight(24, scale) + 4 + 2 * lineHeight(28, scale));
        float y = 110 + titleH + hintH;
        for (const auto& pair : kEntries) {
          for (const char* name : pair) {
            if (ViewObject* entry = menu.childNamed(name))
              layOutEntryForLargerText(*entry, y, entryH, scale);
          }
          y += entryH + 14;
        }
        at("ResumeGameBtn", 70, y, 400, std::min(110.0F, 860 - y));
        at("CreationLanguageBtn", 150, 872, 240, 64);
      });
}

void buildCreationMenu(MainSceneBuild& b) {
  Controller& c = b.controller;
  ViewObject& menu = screenPanel(b.canvas, "ChannelAndCharacterMenuCreating", palette::kBackground);
  menu.setActive(false);
  b.translate(label(menu, "Title", "Getting started", 20, 118, 500, 56, 34), "UI_CREATE_TITLE")
      .text->bold = true;
  b.translate(label(menu, "Hint", "Set up your channel and your character, then start.", 20, 176,
                    500, 56, 20, palette::kInkSoft),
              "UI_CREATE_HINT");
  const CreationEntry channel =
      creationEntry(b, menu,
                    {"GoToCreateChannel", "UI_CREATE_CHANNEL", "Create channel",
                     "UI_CREATE_CHANNEL_ASKS", "An icon and a name for your channel", "ChannelMark",
                     "icon_channel", "ChannelDone", "UI_CREATE_CHANNEL_DONE", "Channel created"},
                    244, palette::kAccentAlt);
  const CreationEntry character = creationEntry(
      b, menu,
      {"GoToCreateCharacter", "UI_CREATE_CHARACTER", "Create character", "UI_CREATE_CHARACTER_ASKS",
       "Who you are, your look and your name", "CharacterMark", "icon_character", "CharacterDone",
       "UI_CREATE_CHARACTER_DONE", "Character created"},
      464, palette::kAccent);
  ViewObject& resume =
      button(menu, "ResumeGameBtn", "Continue", 70, 690, 400, 110, palette::kPositive);
  b.translate(resume.child(0), "UI_CREATE_CONTINUE");
  resume.button->onClick = [&c](ViewObject&) { c.ButtonsCall("ResumeGame"); };
  resume.setActive(false);
  c.ChannelAndCharacterMenuCreatingOBJ = {character.button, character.mark, channel.button,
                                          channel.mark, &resume};
  // A finished entry stays on the menu, marked done, where its button was, with what was made.
  CreationMenuView& view =
      b.scene.add<CreationMenuView>(menu, c.context().store, c.channelAndCharacter);
  view.channelDone = channel.done;
  view.channelPicture = channel.donePicture;
  view.channelName = channel.doneName;
  view.characterDone = character.done;
  view.characterPicture = character.donePicture;
  view.characterName = character.doneName;
  // The language can be changed before anything is created in it.
  ViewObject& language =
      button(menu, "CreationLanguageBtn", "Language", 150, 860, 240, 64, palette::kPanelDark);
  b.translate(language.child(0), "UI_CREATE_LANGUAGE");
  language.button->onClick = [&c](ViewObject&) { c.CallSelectLanguage(); };
  layOutCreationMenuForLargerText(b.scene, menu);
  c.ChannelAndCharacterMenuCreating = &menu;
  c.ChannelCreating = &screen(b, "ChannelCreating", "UI_CHANNEL_TITLE", "Your channel", "", "");
  c.CharacterCreating =
      &screen(b, "CharacterCreating", "UI_CHARACTER_TITLE", "Your character", "", "");
}

void buildPopup(MainSceneBuild& b) {
  Controller& c = b.controller;
  // Over the HUD and the screen's title, the one band no screen has controls in:
  // anchored to the top edge, "notification_up" slides it down from above the
  // screen to a top offset of -8, "notification_down" slides it back up and then
  // parks it at -1200, far below the screen, where a top offset of -199 or less
  // tells the popup guard that it is hidden.
  ViewObject& pop = b.canvas.addChild("NotificationPanel");
  pop.rect.anchorMin = {0, 1};
  pop.rect.anchorMax = {1, 1};
  pop.rect.offsetMin = {24, -1200 - 150};
  pop.rect.offsetMax = {-24, -1200};
  pop.image = Image{};
  pop.image->color = palette::kPanelDark;
  pop.image->cornerRadius = 24;
  pop.animation = AnimationPlayer{};
  ViewObject& text = label(pop, "NotificationText", "", 24, 10, 444, 130, 24, palette::kInkOnDark);
  text.text->color.a = 0;
  text.animation = AnimationPlayer{};
  // A long message, or a larger text size, gives the popup more lines.
  Runtime& rt = b.runtime;
  c.effects().PopupTextChanged = [&pop, &text, &rt] { fitPopup(pop, text, rt.textScale()); };
  b.scene.onTextScale([&pop, &text](float s) { fitPopup(pop, text, s); });
  c.NotificationPanel = &pop;
  c.NotificationText = &text;
}

}  // namespace

void buildScreens(MainSceneBuild& b) {
  buildDesktopApps(b);
  buildVideoScreens(b);
  buildShopScreens(b);
  buildMilestones(b);
  buildJobAndStreamScreens(b);
  buildCreationMenu(b);
}

void buildPopupLayer(MainSceneBuild& b) {
  buildPopup(b);
}

}  // namespace kv
