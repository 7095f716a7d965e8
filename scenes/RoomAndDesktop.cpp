// SPDX-License-Identifier: MIT
// The room (the player's view at start) and the computer's desktop.
#include "controller/Controller.h"
#include "core/Denomination.h"
#include "scenes/LargerText.h"
#include "scenes/MainScene.h"
#include "scenes/Panels.h"
#include "scenes/Ui.h"
#include "stream/Bars.h"
#include "video/RecordingChip.h"

namespace kv {

using namespace ui;

namespace {

// At a larger text size the computer's caption takes a pill wider than the
// computer (the longest caption is "Usar ordenador"), and the settings button
// (the settings panel's builder adds it to the room) the width of the longest
// word for settings, under the HUD and clear of the window's picture.
void layOutRoomForLargerText(Scene& scene, ViewObject& room, ViewObject& pill) {
  ViewObject* caption = &pill.child(0);
  onLargerText(
      scene,
      [&room, &pill, caption] {
        return std::vector<ViewObject*>{&pill, caption, room.childNamed("Settings")};
      },
      [&room, &pill, caption](float scale) {
        const float h = lineHeight(22, scale) + 6;
        place(pill, -10, 138 - h / 2, 260, h);
        place(*caption, 0, 0, 260, h);
        if (ViewObject* settings = room.childNamed("Settings")) {
          place(*settings, 224, 106, 300, lineHeight(24, scale) + 12);
        }
      });
}

// The desktop's apps at a larger text size: two to a row, as the longest
// names ("Concessionária", "Налаштування") take more than a third of the
// screen, with smaller pictures so that the six rows keep above the exit and
// the recording chip beside it.
// The grid holds each app's button followed by its label; the settings panel's
// builder adds the last pair.
constexpr float kLargeAppPitchX = 250;
constexpr float kLargeAppPitchY = 99;
constexpr float kLargeAppW = 76;
constexpr float kLargeAppH = 55;

void layOutAppsForLargerText(ViewObject& apps, float scale) {
  place(apps, 20, 174, 2 * kLargeAppPitchX, 6 * kLargeAppPitchY);
  int buttons = 0;
  int labels = 0;
  for (const auto& child : apps.children()) {
    const bool isButton = child->button.has_value();
    const int i = isButton ? buttons++ : labels++;
    const float x = static_cast<float>(i % 2) * kLargeAppPitchX;
    const float y = static_cast<float>(i / 2) * kLargeAppPitchY;
    if (isButton) {
      place(*child, x + (kLargeAppPitchX - kLargeAppW) / 2, y, kLargeAppW, kLargeAppH);
    } else {
      place(*child, x, y + kLargeAppH + 2, kLargeAppPitchX, lineHeight(20, scale));
    }
  }
}

void layOutDesktopForLargerText(Scene& scene, ViewObject& desk, ViewObject& title,
                                ViewObject& exit) {
  onLargerText(
      scene,
      [&desk, &title, &exit] {
        std::vector<ViewObject*> moved{&title, &exit};
        if (ViewObject* apps = desk.childNamed("Apps")) {
          moved.push_back(apps);
          for (const auto& child : apps->children()) moved.push_back(child.get());
        }
        return moved;
      },
      [&desk, &title, &exit](float scale) {
        // The title keeps left of the rewards button, at the right of the bar.
        place(title, 16, 0, 428, 72);
        if (ViewObject* apps = desk.childNamed("Apps")) layOutAppsForLargerText(*apps, scale);
        place(exit, 150, 870, 260, 64);
      });
}

}  // namespace

void buildRoom(MainSceneBuild& b) {
  ViewObject& room = screenPanel(b.canvas, "MainRoom", Color::rgb(0x2E3350));
  picture(room, "Floor", "room_floor", 0, 780, 540, 180);
  picture(room, "Window", "room_window", 60, 170, 200, 220);
  picture(room, "Shelf", "room_shelf", 320, 250, 180, 130);
  picture(room, "Desk", "room_desk", 40, 640, 460, 200);
  ViewObject& computer =
      button(room, "MonitorPanelBtn", "", 150, 470, 240, 180, Color::rgb(0x3D7BFF));
  computer.image->sprite = "room_computer";
  // The caption sits inside the button, so tapping the words works too.
  ViewObject& pill =
      panel(computer, "CaptionPill", 30, 118, 180, 40, Color::rgb(0x232A3D, 0.85F), 20);
  b.translate(label(pill, "Caption", "Computer", 0, 0, 180, 40, 22, palette::kInkOnDark),
              "UI_ROOM_COMPUTER");
  computer.button->onClick = [&c = b.controller](ViewObject&) { c.ButtonsCall("MonitorPanel"); };
  b.controller.MainRoom = &room;
  layOutRoomForLargerText(b.scene, room, pill);
}

void buildDesktop(MainSceneBuild& b) {
  ViewObject& desk = screenPanel(b.canvas, "MonitorPanel", palette::kBackground);
  desk.setActive(false);
  ViewObject& bar = panel(desk, "TitleBar", 0, 96, 540, 72, palette::kPanel);
  // Centred between the screen's sides, short of the rewards button at the right.
  ViewObject& title = b.translate(label(bar, "Title", "Desktop", 90, 0, 360, 72, 32, palette::kInk),
                                  "UI_DESKTOP_TITLE");
  title.text->bold = true;
  ViewObject& exit =
      button(desk, "ExitMonitorPanelBtn", "Back to room", 150, 860, 260, 64, palette::kPanelDark);
  b.translate(exit.child(0), "UI_DESKTOP_EXIT");
  exit.button->onClick = [&c = b.controller](ViewObject&) { c.ButtonsCall("ExitMonitorPanel"); };
  b.controller.MonitorPanel = &desk;
  layOutDesktopForLargerText(b.scene, desk, title, exit);
}

namespace {

// The chip's box in the bottom-left corner, beside the back buttons (which
// start at x 150), at every text size.
constexpr float kChipW = 132;
constexpr float kChipH = 56;

// At a larger text size the phase's word ("Enregistrement") and the time take
// more than the chip's corner beside the back buttons has, and a chip standing
// above the back buttons would cover the last rows of the screens. So the chip
// keeps its corner and box, and tells the phase by its mark beside the time.
// The phase's label, hidden, still holds the word, in no box: it is not drawn.
void layOutChipForLargerText(Scene& scene, RecordingChip& view, ViewObject& phase, ViewObject& time,
                             ViewObject& mark) {
  onLargerText(
      scene,
      [&phase, &time, &mark] {
        return std::vector<ViewObject*>{&phase, &time, &mark};
      },
      [&phase, &time, &mark](float scale) {
        const float timeH = lineHeight(19, scale);
        constexpr float kMark = 28;
        constexpr float kTimeX = 48;
        place(mark, 12, (kChipH - kMark) / 2, kMark, kMark);
        place(time, kTimeX, (kChipH - timeH) / 2, kChipW - kTimeX - 10, timeH);
        place(phase, kTimeX, 0, 0, 0);
      });
  scene.onTextScale([&view](float scale) { view.markPhase(scale > 1); });
}

// The video in production, on every screen: a chip in the bottom-left corner
// (beside the back buttons, which start at x 150) and the countdown's driver.
void buildRecordingChip(MainSceneBuild& b, ViewObject& hud) {
  Controller& c = b.controller;
  // The countdown step runs on a shown "TimeAmount" label; on the HUD it runs on
  // every screen. It has no size: the chip shows the time in its own short form.
  ViewObject& driver = label(hud, "TimeAmount", "", 0, 0, 0, 0, 1);
  driver.text->color.a = 0;
  b.scene.add<Denomination>(driver, c.counters()).timeUp = [&c](ViewObject& l) {
    c.RecordingTimeUp(l);
  };
  ViewObject& chip = button(hud, "RecordingChip", "", 10, 880, kChipW, kChipH, palette::kPanelDark);
  chip.image->cornerRadius = 16;
  chip.button->onClick = [&c](ViewObject&) { c.RecordingChipPressed(); };
  ViewObject& dot = panel(chip, "Dot", 12, 21, 14, 14, palette::kAccent, 7);
  ViewObject& phase =
      label(chip, "Phase", "", 30, 6, 94, 22, 15, palette::kInkOnDark, HAlign::Left);
  ViewObject& time = label(chip, "Time", "", 30, 26, 94, 26, 19, palette::kInkOnDark, HAlign::Left);
  time.text->bold = true;
  ViewObject& mark = picture(chip, "Mark", std::string(RecordingChip::kMarkRecording), 0, 0, 0, 0);
  mark.setActive(false);
  chip.setActive(false);
  RecordingChip& view = b.scene.add<RecordingChip>(hud, c.production(), c.CommentsPanel);
  view.chip = &chip;
  view.phaseLabel = &phase;
  view.timeLabel = &time;
  view.dot = &dot;
  view.mark = &mark;
  layOutChipForLargerText(b.scene, view, phase, time, mark);
  if (ViewObject* rec = c.RecordingPanelOBJ) {
    if (ViewObject* bar = rec->childNamed("TitleBar")) view.panelTitle = bar->childNamed("Title");
    view.videoTitle = rec->childNamed("VideoTitle");
    view.readyNote = rec->childNamed("ReadyNote");
  }
}

// The top bar at a larger text size keeps its height (the toast and the popup
// are placed by it): the counters take taller boxes in it, and the room the
// coin's bigger sprite and the widest counter ("150.00k") need, with the icons
// and the experience bar moved along.
void layOutHudForLargerText(Scene& scene, ViewObject& hud) {
  static constexpr const char* kMoved[] = {"MoneyIcon", "Money",   "FollowersIcon", "Followers",
                                           "LevelIcon", "LVLText", "EXPTrack",      "EXPBar"};
  onLargerText(
      scene,
      [&hud] {
        std::vector<ViewObject*> moved;
        for (const char* name : kMoved) moved.push_back(hud.childNamed(name));
        return moved;
      },
      [&hud](float) {
        auto at = [&hud](const char* name, float x, float y, float w, float h) {
          if (ViewObject* o = hud.childNamed(name)) place(*o, x, y, w, h);
        };
        at("MoneyIcon", 4, 16, 62, 64);
        at("Money", 66, 16, 156, 64);
        at("FollowersIcon", 226, 28, 40, 40);
        at("Followers", 268, 16, 158, 64);
        at("LevelIcon", 428, 28, 40, 40);
        at("LVLText", 470, 16, 64, 64);
        at("EXPTrack", 428, 84, 104, 6);
        at("EXPBar", 428, 84, 104, 6);
      });
}

}  // namespace

void buildHud(MainSceneBuild& b) {
  ViewObject& hud = panel(b.canvas, "HUD", 0, 0, 540, 96, palette::kPanelDark);
  ViewObject& money = richLabel(hud, "MoneyIcon", "<sprite=0>", 16, 24, 48, 48, 30, palette::kGold);
  (void)money;
  // The counters show nothing until their first tick fills them from the store.
  ViewObject& moneyLabel =
      label(hud, "Money", "", 64, 24, 140, 48, 28, palette::kInkOnDark, HAlign::Left);
  picture(hud, "FollowersIcon", "icon_followers", 210, 28, 40, 40);
  ViewObject& followers =
      label(hud, "Followers", "", 256, 24, 140, 48, 28, palette::kInkOnDark, HAlign::Left);
  picture(hud, "LevelIcon", "icon_level", 410, 28, 40, 40);
  ViewObject& level =
      label(hud, "LVLText", "", 456, 24, 70, 48, 28, palette::kInkOnDark, HAlign::Left);
  for (ViewObject* counter : {&moneyLabel, &followers, &level})
    b.scene.add<Denomination>(*counter, b.controller.counters());
  // The channel's experience towards the next level, under the level.
  panel(hud, "EXPTrack", 410, 76, 116, 8, Color{1, 1, 1, 0.18F}, 4);
  ViewObject& exp = panel(hud, "EXPBar", 410, 76, 116, 8, palette::kGold, 4);
  exp.image->filled = true;
  exp.image->fillAmount = 0;
  exp.tag = "EXPBar";
  b.scene.add<Bars>(exp, b.controller.bars(), kBarSpeed);
  buildRecordingChip(b, hud);
  layOutHudForLargerText(b.scene, hud);
}

void buildOverlay(MainSceneBuild& b) {
  ViewObject& fade = screenPanel(b.canvas, "Zastavka", palette::kOverlay);
  fade.image->color.a = 0;
  fade.animation = AnimationPlayer{};
  fade.setActive(false);
  b.controller.Zastavka = &fade;
}

}  // namespace kv
