// SPDX-License-Identifier: MIT
// The tutorial's dialogue panel across the lower part of the screen: the guide
// at the left (or, for some lines, a picture in his place) and his line in a
// speech bubble. The whole panel is one button: a tap anywhere on it goes on.
#include <algorithm>
#include <cmath>
#include <memory>

#include "controller/Controller.h"
#include "scenes/BuiltLayout.h"
#include "scenes/LargerText.h"
#include "scenes/MainScene.h"
#include "scenes/TextRoom.h"
#include "scenes/Ui.h"

namespace kv {

using namespace ui;

namespace {

// A part that fades with the others at the end of a dialogue.
ViewObject& fading(ViewObject& o) {
  o.animation = AnimationPlayer{};
  return o;
}

// The parts of the panel that move with the text size.
struct TutorialLayout {
  ViewObject* root;
  ViewObject* shade;
  ViewObject* guide;
  ViewObject* holder;
  ViewObject* frame;
  ViewObject* image;
  ViewObject* bubble;
  ViewObject* line;
  ViewObject* hint;
};

// At a larger size a line needs about the square of the share in room: the
// guide (or the picture in his place) gets smaller, the bubble takes the width
// that frees and grows upwards, with the panel, for the lines its line takes.
void growTutorial(const TutorialLayout& t, float s) {
  const float guideShare = 1 - 0.8F * (s - 1);
  const float guideW = 156 * guideShare;
  const float guideH = 260 * guideShare;
  const float bubbleX = guideW - 14;
  const float bubbleW = 528 - bubbleX;
  constexpr float kLineX = 46;  // past the bubble's tail
  const float lineW = bubbleW - kLineX - 18;
  // Three lines at least, so that the bubble keeps its shape beside the guide.
  const int lines = std::max(3, estimatedLines(t.line->text->text, std::round(23 * s), lineW));
  const float lineH = static_cast<float>(lines) * lineHeight(23, s);
  const float hintH = lineHeight(18, s);
  const float bubbleH = 16 + lineH + 10 + hintH + 14;
  const float panelH = 36 + bubbleH + 44;
  placeBottom(*t.root, 0, 0, panelH);
  place(*t.shade, 0, 0, 540, panelH);
  place(*t.guide, 0, panelH - guideH, guideW, guideH);
  const float holderSize = 150 * guideShare;
  place(*t.holder, 4 * guideShare, panelH - guideH - 9 * guideShare, holderSize, holderSize);
  place(*t.frame, 0, 0, holderSize, holderSize);
  place(*t.image, 11 * guideShare, 11 * guideShare, 128 * guideShare, 128 * guideShare);
  place(*t.bubble, bubbleX, 36, bubbleW, bubbleH);
  place(*t.line, kLineX, 16, lineW, lineH);
  place(*t.hint, kLineX, bubbleH - 14 - hintH, lineW, hintH);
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
  const TutorialLayout layout{&root,  &shade,  &guide, &holder, &frame,
                              &image, &bubble, &line,  &hint};
  auto built = std::make_shared<BuiltLayout>();
  built->keep({&root, &shade, &guide, &holder, &frame, &image, &bubble, &line, &hint});
  // The panel is laid out again for each line, and at each change of the text size.
  const Runtime& rt = b.runtime;
  auto fit = [layout, built, &rt] {
    built->restore();
    if (rt.textScale() > 1) growTutorial(layout, rt.textScale());
  };
  c.tutorial().LineChanged = fit;
  b.scene.onTextScale([fit](float) { fit(); });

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
