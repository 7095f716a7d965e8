// SPDX-License-Identifier: MIT
// The room (the player's view at start) and the computer's desktop.
#include "controller/Controller.h"
#include "core/Denomination.h"
#include "scenes/MainScene.h"
#include "scenes/Panels.h"
#include "scenes/Ui.h"
#include "stream/Bars.h"
#include "video/RecordingChip.h"

namespace kv {

using namespace ui;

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
}

void buildDesktop(MainSceneBuild& b) {
  ViewObject& desk = screenPanel(b.canvas, "MonitorPanel", palette::kBackground);
  desk.setActive(false);
  ViewObject& bar = panel(desk, "TitleBar", 0, 96, 540, 72, palette::kPanel);
  // Centred between the screen's sides, short of the rewards button at the right.
  b.translate(label(bar, "Title", "Desktop", 90, 0, 360, 72, 32, palette::kInk), "UI_DESKTOP_TITLE")
      .text->bold = true;
  ViewObject& exit =
      button(desk, "ExitMonitorPanelBtn", "Back to room", 150, 860, 260, 64, palette::kPanelDark);
  b.translate(exit.child(0), "UI_DESKTOP_EXIT");
  exit.button->onClick = [&c = b.controller](ViewObject&) { c.ButtonsCall("ExitMonitorPanel"); };
  b.controller.MonitorPanel = &desk;
}

namespace {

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
  ViewObject& chip = button(hud, "RecordingChip", "", 10, 880, 132, 56, palette::kPanelDark);
  chip.image->cornerRadius = 16;
  chip.button->onClick = [&c](ViewObject&) { c.RecordingChipPressed(); };
  panel(chip, "Dot", 12, 21, 14, 14, palette::kAccent, 7);
  ViewObject& phase =
      label(chip, "Phase", "", 30, 6, 94, 22, 15, palette::kInkOnDark, HAlign::Left);
  ViewObject& time = label(chip, "Time", "", 30, 26, 94, 26, 19, palette::kInkOnDark, HAlign::Left);
  time.text->bold = true;
  chip.setActive(false);
  RecordingChip& view = b.scene.add<RecordingChip>(hud, c.production(), c.CommentsPanel);
  view.chip = &chip;
  view.phaseLabel = &phase;
  view.timeLabel = &time;
  if (ViewObject* rec = c.RecordingPanelOBJ) {
    if (ViewObject* bar = rec->childNamed("TitleBar")) view.panelTitle = bar->childNamed("Title");
    view.videoTitle = rec->childNamed("VideoTitle");
    view.readyNote = rec->childNamed("ReadyNote");
  }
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
}

void buildOverlay(MainSceneBuild& b) {
  ViewObject& fade = screenPanel(b.canvas, "Zastavka", palette::kOverlay);
  fade.image->color.a = 0;
  fade.animation = AnimationPlayer{};
  fade.setActive(false);
  b.controller.Zastavka = &fade;
}

}  // namespace kv
