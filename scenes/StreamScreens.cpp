// SPDX-License-Identifier: MIT
// The stream panel: the five counters, the stream-time bar, the knob on its
// track with the two press areas, the chat, the donation banner and the
// start/stop button with its cooldown lock. The type chooser on top of it is
// built with the video choosers.
#include "controller/Controller.h"
#include "core/StoreKeys.h"
#include "platform/HoldLatch.h"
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

// The counters: cells with a caption and the value label named by its index.
void buildCounters(MainSceneBuild& b, ViewObject& pan, StreamRefs& s) {
  static const char* keys[] = {"UI_STREAM_VIEWERS", "UI_STREAM_FOLLOWERS", "UI_STREAM_DONATIONS",
                               "UI_STREAM_LIKES", "UI_STREAM_DISLIKES"};
  static const char* captions[] = {"Viewers", "Followers", "Donations", "Likes", "Dislikes"};
  ViewObject& values = node(pan, "values", 15, 274, 510, 72);
  s.values.clear();
  for (std::size_t i = 0; i < 5; ++i) {
    const float x = static_cast<float>(i) * 103;
    panel(values, "Cell" + std::to_string(i), x, 0, 98, 72, palette::kPanel, 14);
    b.translate(label(values, "Caption" + std::to_string(i), captions[i], x + 3, 4, 92, 26, 15,
                      palette::kInkSoft),
                keys[i]);
    ViewObject& value = label(values, std::to_string(i), "0.0", x + 3, 30, 92, 38, 24,
                              i == 2 ? palette::kPositive : palette::kInk);
    value.text->bold = true;
    s.values.push_back(&value);
  }
}

// The track shows the scoring zones: green and tallest at the centre, red and
// lowest at the ends.
void buildSlider(MainSceneBuild& b, ViewObject& pan, StreamRefs& s, StreamController& controls) {
  ViewObject& slider = node(pan, "Slider", 0, 380, 540, 124);
  b.translate(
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
    panel(slider, "Zone" + std::to_string(i), centre - half, 70 - h / 2, 2 * half, h, colour,
          i == 0 ? h / 2 : 2.0F);
  }
  ViewObject& knob = panel(slider, "Polzunok", centre - kKnobWidth / 2, 42, kKnobWidth, 56,
                           palette::kPanelDark, 10);
  panel(knob, "Grip", 11, 14, 6, 28, Color{1, 1, 1, 0.6F}, 3);
  s.Polzunok = &knob;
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
}

// Chat lines fade in over a hint that says where the chat will appear.
void buildChat(MainSceneBuild& b, ViewObject& pan, StreamRefs& s) {
  ViewObject& chat = panel(pan, "Chat", 15, 512, 510, 180, palette::kPanel, 18);
  b.translate(label(chat, "Caption", "Chat", 16, 4, 300, 30, 18, palette::kInkSoft, HAlign::Left),
              "UI_STREAM_CHAT")
      .text->bold = true;
  b.translate(label(chat, "Empty", "Your viewers chat here while you are live", 16, 36, 478, 44, 18,
                    palette::kInkSoft),
              "UI_STREAM_CHATEMPTY");
  ViewObject& lines = node(chat, "chatPanel", 8, 36, 494, 140);
  s.chatPanel.clear();
  s.chatLabels.clear();
  for (std::size_t i = 0; i < 3; ++i) {
    ViewObject& line = panel(lines, std::to_string(i), 0, static_cast<float>(i) * 46, 494, 42,
                             palette::kBackground, 12);
    line.image->color.a = 0;
    line.animation = AnimationPlayer{};
    line.animation->defaultClip = "chat_line";
    s.chatLabels.push_back(
        &label(line, "Text", "", 12, 0, 472, 42, 17, palette::kInk, HAlign::Left));
    s.chatPanel.push_back(&line);
  }
}

// Child 1 is the banner (its label in child 0); it pops in at the first
// donation over the hint, which hangs under the gift so that it is drawn first.
void buildDonations(MainSceneBuild& b, ViewObject& pan, StreamRefs& s) {
  ViewObject& donate = node(pan, "DonatePanel", 15, 700, 510, 56);
  ViewObject& gift = picture(donate, "Gift", "icon_gift", 0, 2, 52, 52);
  b.translate(label(gift, "Empty", "No donations yet", 72, -2, 426, 56, 18, palette::kInkSoft,
                    HAlign::Left),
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
}

// The start/stop button: 0 the caption, 1 the live mark, 2 the cooldown lock. The
// lock is an unseen strip along the button's foot (its fill the cooldown left,
// the measure that releases the button) under a cover as large as the button:
// the cover takes the taps, shows the time left on a strip of its own and offers
// the skip, and no edge of the button shows around it.
void buildStartButton(MainSceneBuild& b, ViewObject& pan, StreamRefs& s,
                      StreamController& controls) {
  Controller& c = b.controller;
  constexpr float kWidth = 460;
  constexpr float kHeight = 96;
  constexpr float kStrip = 12;
  ViewObject& start =
      button(pan, "StartOrStopStream", "Start stream", 40, 764, kWidth, kHeight, palette::kAccent);
  b.translate(start.child(0), "STARTSTREAM");
  start.button->onClick = [&controls](ViewObject&) { controls.Do("StartStream"); };
  panel(start, "LiveMark", 24, 36, 24, 24, palette::kInkOnDark, 12);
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
  picture(cover, "Padlock", "icon_lock", 14, 22, 48, 48);
  b.translate(label(cover, "Caption", "Resting after the stream", 68, 4, 196, 50, 17,
                    palette::kInkOnDark, HAlign::Left),
              "UI_STREAM_COOLDOWN");
  ViewObject& left =
      label(cover, "TimeLeft", "", 68, 52, 196, 30, 20, palette::kGold, HAlign::Left);
  left.text->bold = true;
  panel(cover, "Track", 20, 86, kWidth - 40, 4, Color{1, 1, 1, 0.18F}, 2);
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
}

// What a settled stream earned, over the idle slider until the next stream
// starts: the followers won, the money and the number of donations.
void buildSummary(MainSceneBuild& b, ViewObject& pan, StreamRefs& s) {
  ViewObject& summary = panel(pan, "StreamSummary", 15, 380, 510, 124, palette::kPanel, 18);
  summary.blocksInput = true;
  b.translate(label(summary, "Title", "Stream over", 16, 4, 478, 36, 21, palette::kInk),
              "UI_STREAM_OVER")
      .text->bold = true;
  static const char* keys[] = {"UI_STREAM_FOLLOWERS", "UI_STREAM_MONEY", "UI_STREAM_GIFTS"};
  static const char* captions[] = {"Followers", "Money", "Donations"};
  ViewObject* values[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const float x = 8 + static_cast<float>(i) * 166;
    b.translate(label(summary, "Caption" + std::to_string(i), captions[i], x, 42, 162, 28, 16,
                      palette::kInkSoft),
                keys[i]);
    ViewObject& value = richLabel(summary, "Value" + std::to_string(i), "", x, 70, 162, 44, 26,
                                  i == 1 ? palette::kPositive : palette::kInk);
    value.richText->bold = true;
    values[i] = &value;
  }
  summary.setActive(false);
  s.Summary = &summary;
  s.SummaryFollowers = values[0];
  s.SummaryMoney = values[1];
  s.SummaryDonations = values[2];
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
  buildCounters(b, pan, s);
  panel(pan, "StreamTimeTrack", 20, 356, 500, 12, kTrack, 6);
  ViewObject& time = panel(pan, "StreamTime", 20, 356, 500, 12, palette::kAccent, 6);
  time.tag = "StreamIco";
  time.image->filled = true;
  time.image->fillAmount = 1;
  b.scene.add<Bars>(time, c.bars(), kBarSpeed);
  buildSlider(b, pan, s, controls);
  buildSummary(b, pan, s);
  buildChat(b, pan, s);
  buildDonations(b, pan, s);
  buildStartButton(b, pan, s, controls);
}

}  // namespace kv
