// SPDX-License-Identifier: MIT
// Helpers that build the UI tree of a scene: placement in the parent's pixel
// space (x, y from the parent's top-left, y down) and the common kinds of control.
#pragma once

#include <string>

#include "platform/ViewObject.h"

namespace kv::ui {

// The game's palette. The colour table of the controller is built from these.
namespace palette {
inline constexpr Color kBackground = Color::rgb(0xEEF1F7);
inline constexpr Color kPanel = Color::rgb(0xFFFFFF);
inline constexpr Color kPanelDark = Color::rgb(0x232A3D);
inline constexpr Color kInk = Color::rgb(0x1E2333);
inline constexpr Color kInkSoft = Color::rgb(0x5C6478);
inline constexpr Color kInkOnDark = Color::rgb(0xFFFFFF);
// Every text colour reads at 4.5:1 or better on the panels it is used on, white
// captions on the button colours too (tests/window/contrast_test.cpp measures it).
inline constexpr Color kAccent = Color::rgb(0xC8343A);     // primary buttons
inline constexpr Color kAccentAlt = Color::rgb(0x2A5FD6);  // secondary buttons
inline constexpr Color kPositive = Color::rgb(0x1B7A4C);
inline constexpr Color kNegative = Color::rgb(0xC42B30);
// Gold is a fill: text on it is dark ink, and gold as a text colour is kGoldInk.
inline constexpr Color kGold = Color::rgb(0xF5B83D);
inline constexpr Color kGoldInk = Color::rgb(0x8A5A00);
inline constexpr Color kSlot = Color::rgb(0xF4F6FB);          // library slot, normal
inline constexpr Color kSlotSelected = Color::rgb(0xFFE9A8);  // library slot, selected
// Element 4 of the colour table is both the general comment's card and the
// mark of a picked icon, so it is a warm highlight; element 6 is both a
// switched-on setting and an unpicked icon, so it is a quiet green.
inline constexpr Color kCommentGeneral = Color::rgb(0xFFE6A8);
inline constexpr Color kQuietOn = Color::rgb(0xC4EBD5);
inline constexpr Color kCommentNegative =
    Color::rgb(0xFCE1DF);  // soft tints: the text stays the star
inline constexpr Color kCommentPositive = Color::rgb(0xD8F3E4);
inline constexpr Color kSettingOff = Color::rgb(0xC9CED9);
inline constexpr Color kSwitchOff = Color::rgb(0x7C8496);  // a muted switch: unlit on a dark pill
inline constexpr Color kSettingOn = Color::rgb(0x2BB673);
inline constexpr Color kOverlay = Color::rgb(0x0B0E16);
// The stream slider's scoring zones, from the ends (0) to the centre (4).
inline constexpr Color kZones[5] = {Color::rgb(0xF3B1B0), Color::rgb(0xF8D49A),
                                    Color::rgb(0xE5EDA0), Color::rgb(0xB9E5C6),
                                    Color::rgb(0x7FD1A1)};
}  // namespace palette

// Places `obj` at (x, y, w, h) in its parent's space, anchored to the parent's top-left.
void place(ViewObject& obj, float x, float y, float w, float h);
// Places `obj` anchored to the parent's bottom edge, stretched across its width minus margins.
void placeBottom(ViewObject& obj, float margin, float bottom, float h);
// Makes `obj` fill its parent.
void stretch(ViewObject& obj);

ViewObject& node(ViewObject& parent, const std::string& name, float x, float y, float w, float h);
ViewObject& panel(ViewObject& parent, const std::string& name, float x, float y, float w, float h,
                  Color color, float radius = 0);
// A full-screen panel that blocks input to what lies below it.
ViewObject& screenPanel(ViewObject& parent, const std::string& name, Color color);
ViewObject& label(ViewObject& parent, const std::string& name, const std::string& text, float x,
                  float y, float w, float h, float size = 26, Color color = palette::kInk,
                  HAlign align = HAlign::Center);
ViewObject& richLabel(ViewObject& parent, const std::string& name, const std::string& text, float x,
                      float y, float w, float h, float size = 26, Color color = palette::kInk,
                      HAlign align = HAlign::Center);
// A fill lighter than this relative luminance (gold, pale slots) takes dark text.
constexpr double kDarkTextFrom = 0.45;
bool takesDarkText(const Color& fill);
// A button's caption keeps this many pixels from the button's left and right sides;
// on a light fill (takesDarkText) it is dark, even where the caller asked for the default white.
constexpr float kCaptionPadding = 8;
// A button with a caption child named "Text", kCaptionPadding inside the button.
ViewObject& button(ViewObject& parent, const std::string& name, const std::string& caption, float x,
                   float y, float w, float h, Color color = palette::kAccent,
                   Color ink = palette::kInkOnDark);
ViewObject& picture(ViewObject& parent, const std::string& name, const std::string& sprite, float x,
                    float y, float w, float h);
ViewObject& textInput(ViewObject& parent, const std::string& name, const std::string& placeholder,
                      float x, float y, float w, float h, int limit = 0);

}  // namespace kv::ui
