// SPDX-License-Identifier: MIT
// The tutorial's dialogue panel across the lower part of the screen: the guide
// at the left (or, for some lines, a picture in his place) and his line in a
// speech bubble. The whole panel is one button: a tap anywhere on it goes on.
#include "controller/Controller.h"
#include "scenes/MainScene.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

// A part that fades with the others at the end of a dialogue.
ViewObject& fading(ViewObject& o) {
  o.animation = AnimationPlayer{};
  return o;
}

}  // namespace

void buildTutorialPanel(MainSceneBuild& b) {
  Controller& c = b.controller;
  // While the guide speaks, nothing under the panel takes a tap or a key, as
  // under any modal card: a shop's dialog opened meanwhile would sit under the
  // bubble, its Buy and price hidden.
  ViewObject& blocker = b.canvas.addChild("TutorialBlocker");
  stretch(blocker);
  blocker.blocksInput = true;
  blocker.setActive(false);
  c.tutorial().Blocker = &blocker;
  ViewObject& root = b.canvas.addChild("TutorialPanel");
  placeBottom(root, 0, 0, 380);
  root.button = Button{};
  root.button->onClick = [&c](ViewObject&) { c.NextStep(); };
  root.setActive(false);

  ViewObject& shade = fading(picture(root, "Shade", "tutorial_shade", 0, 0, 540, 380));
  ViewObject& guide = fading(picture(root, "Guide", "tutorial_guide", 0, 120, 156, 260));
  ViewObject& holder = fading(node(root, "PictureHolder", 4, 111, 150, 150));
  ViewObject& frame = fading(panel(holder, "PictureFrame", 0, 0, 150, 150, palette::kPanel, 28));
  ViewObject& image = fading(picture(frame, "Picture", "", 11, 11, 128, 128));
  frame.setActive(false);

  ViewObject& bubble = fading(picture(root, "Bubble", "tutorial_bubble", 142, 36, 386, 300));
  ViewObject& line =
      fading(label(bubble, "Line", "", 46, 16, 322, 226, 23, palette::kInk, HAlign::Left));
  line.text->color.a = 0;
  ViewObject& hint = fading(label(bubble, "TapHint", "Tap to continue", 46, 256, 322, 36, 18,
                                  palette::kInkSoft, HAlign::Right));
  b.translate(hint, "UI_TUTORIAL_TAP");

  c.TutorialPanel = &root;
  c.TutorialOBJS = TutorialParts{.pictureHolder = &holder,
                                 .guide = &guide,
                                 .bubble = &bubble,
                                 .line = &line,
                                 .tapHint = &hint,
                                 .pictureFrame = &frame,
                                 .picture = &image,
                                 .shade = &shade};
}

}  // namespace kv
