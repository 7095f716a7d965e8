// SPDX-License-Identifier: MIT
#include "scenes/Ui.h"

#include "platform/ColourVision.h"

namespace kv::ui {

// Builds a scene's controls as children of a parent: each helper adds a child, gives it a
// rectangle, then fills the component that makes it a picture, a text, a button or an input. Most
// helpers go through node, which places the child from the parent's top-left corner, while
// screenPanel and a button's caption stretch over the parent instead. The new child is returned by
// reference, so callers can go on to set its handlers, colours or further children.
void place(ViewObject& obj, float x, float y, float w, float h) {
  obj.rect.anchorMin = {0, 1};
  obj.rect.anchorMax = {0, 1};
  // Offsets count upwards from the top edge, so y changes sign: y 20 with h 56 gives -76 for the
  // bottom and -20 for the top.
  obj.rect.offsetMin = {x, -(y + h)};
  obj.rect.offsetMax = {x + w, -y};
}

void placeBottom(ViewObject& obj, float margin, float bottom, float h) {
  obj.rect.anchorMin = {0, 0};
  obj.rect.anchorMax = {1, 0};
  obj.rect.offsetMin = {margin, bottom};
  // The right offset is measured from the parent's right edge, hence the minus: margin 15 in a
  // parent 540 wide leaves 510.
  obj.rect.offsetMax = {-margin, bottom + h};
}

void stretch(ViewObject& obj) {
  // Replaces the whole rectangle, so any insets have to be set after this call.
  obj.rect = RectLayout{};
}

ViewObject& node(ViewObject& parent, const std::string& name, float x, float y, float w, float h) {
  ViewObject& o = parent.addChild(name);
  place(o, x, y, w, h);
  return o;
}

ViewObject& panel(ViewObject& parent, const std::string& name, float x, float y, float w, float h,
                  Color color, float radius) {
  ViewObject& o = node(parent, name, x, y, w, h);
  o.image = Image{};
  o.image->color = color;
  o.image->cornerRadius = radius;
  return o;
}

ViewObject& screenPanel(ViewObject& parent, const std::string& name, Color color) {
  ViewObject& o = parent.addChild(name);
  stretch(o);
  o.image = Image{};
  o.image->color = color;
  o.blocksInput = true;
  return o;
}

namespace {
Label makeLabel(const std::string& text, float size, Color color, HAlign align) {
  Label l;
  l.text = text;
  l.size = size;
  l.color = color;
  l.halign = align;
  return l;
}
}  // namespace

ViewObject& label(ViewObject& parent, const std::string& name, const std::string& text, float x,
                  float y, float w, float h, float size, Color color, HAlign align) {
  ViewObject& o = node(parent, name, x, y, w, h);
  o.text = makeLabel(text, size, color, align);
  return o;
}

ViewObject& richLabel(ViewObject& parent, const std::string& name, const std::string& text, float x,
                      float y, float w, float h, float size, Color color, HAlign align) {
  ViewObject& o = node(parent, name, x, y, w, h);
  // Only richText is filled here, so later changes to the words or alignment go through richText,
  // not text.
  o.richText = makeLabel(text, size, color, align);
  return o;
}

namespace {

// Alpha is not compared, so a see-through white still matches the default ink.
bool sameColour(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

bool takesDarkText(const Color& fill) {
  return vision::luminance(fill) > kDarkTextFrom;
}

ViewObject& button(ViewObject& parent, const std::string& name, const std::string& caption, float x,
                   float y, float w, float h, Color color, Color ink) {
  // One rule for text on a light button (gold, a pale slot): dark ink, whatever
  // the caller took by default; white on gold reads at about 2:1.
  if (sameColour(ink, palette::kInkOnDark) && takesDarkText(color)) ink = palette::kInk;
  ViewObject& o = panel(parent, name, x, y, w, h, color, h / 4);
  o.button = Button{};
  // Without a caption there is no "Text" child, and child 0 is whatever the caller adds first.
  if (!caption.empty()) {
    // The caption keeps clear of the button's sides: text that touches them reads as cut.
    ViewObject& t = o.addChild("Text");
    stretch(t);
    t.rect.offsetMin.x = kCaptionPadding;
    t.rect.offsetMax.x = -kCaptionPadding;
    // A button 80 high gets size 28, one 60 high gets 24.
    t.text = makeLabel(caption, h >= 70 ? 28 : 24, ink, HAlign::Center);
    t.text->bold = true;
  }
  return o;
}

ViewObject& picture(ViewObject& parent, const std::string& name, const std::string& sprite, float x,
                    float y, float w, float h) {
  ViewObject& o = node(parent, name, x, y, w, h);
  o.image = Image{};
  o.image->sprite = sprite;
  return o;
}

ViewObject& textInput(ViewObject& parent, const std::string& name, const std::string& placeholder,
                      float x, float y, float w, float h, int limit) {
  ViewObject& o = panel(parent, name, x, y, w, h, palette::kPanel, 12);
  o.input = TextInput{};
  // The field's text is not set here; a caller that needs a starting value assigns it afterwards.
  o.input->placeholder = placeholder;
  o.input->characterLimit = limit;
  return o;
}

}  // namespace kv::ui
