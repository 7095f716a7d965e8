// SPDX-License-Identifier: MIT
// ViewObject: one node of the UI tree, with the optional parts a control can carry.
//
// Layout follows the anchored-rectangle model: a node's rectangle is placed
// relative to its parent by two anchors (fractions of the parent, y up from the
// bottom edge) and two pixel offsets for the lower-left and upper-right corners.
// The popup guard reads the y of the upper-right offset (`offsetMax.y`).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

namespace kv {

class ViewObject;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct Image {
  std::string sprite;       // sprite name in the sprite library; empty draws a plain panel
  Color color;              // tint; alpha is animated by the fade clips
  float fillAmount = 1.0F;  // 0..1, used when `filled` is set
  bool filled = false;      // drawn as a partial (horizontal) fill
  bool enabled = true;      // a disabled image is not drawn
  float cornerRadius = 0;   // rounded corners, in pixels (look only)
};

// A plain or rich text label. Rich labels may hold "<sprite=N>" tags.
struct Label {
  std::string text;
  Color color = Color::rgb(0x1E2333);
  float size = 26;
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool bold = false;
  bool wrap = true;
  // The picture of each "<sprite=N>" of this label, by N, where it differs from
  // the window's default (0 a coin, 1 an up arrow): a label of points or
  // followers names its own. An empty name keeps the default.
  std::vector<std::string> icons;
};

struct TextInput {
  std::string text;
  std::string placeholder;
  int characterLimit = 0;  // 0 = no limit (counted in UTF-8 code points)
  std::function<void(ViewObject&, const std::string&)> onEndEdit;
};

struct Button {
  bool enabled = true;
  bool interactable = true;
  // The screen's way back: Escape and a controller's B press it.
  bool back = false;
  std::function<void(ViewObject&)> onClick;
};

struct Dropdown {
  std::vector<std::string> options;
  int value = 0;
  std::function<void(ViewObject&, int)> onValueChanged;
};

// A keyboard key that holds a control down as a pointer press would (the window's arrow keys).
enum class HoldKey { None, Left, Right };

// Pointer press and release, for controls that react to holding (the stream knob).
struct PointerHandler {
  std::function<void(ViewObject&)> onDown;
  std::function<void(ViewObject&)> onUp;
  HoldKey key = HoldKey::None;  // in the window, this key presses and releases the control too
};

struct AnimationPlayer {
  bool enabled = true;
  std::string defaultClip;
  std::string clip;  // clip being played, empty when none
  float time = 0;    // seconds into `clip`
  bool playing = false;

  // Plays `name` from its start, unless that clip is already playing: then it runs on.
  void play(const std::string& name);
  void playDefault() { play(defaultClip); }
  void stop() { playing = false; }
};

struct SoundSource {
  std::string clip;  // sound name in the sound library
  bool enabled = true;
  bool loop = false;
  float volume = 1.0F;
};

struct RectLayout {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 offsetMin{0, 0};
  Vec2 offsetMax{0, 0};
};

class ViewObject {
 public:
  explicit ViewObject(std::string name = {});
  ~ViewObject();
  ViewObject(const ViewObject&) = delete;
  ViewObject& operator=(const ViewObject&) = delete;
  ViewObject(ViewObject&&) = delete;
  ViewObject& operator=(ViewObject&&) = delete;

  std::string name;
  std::string tag;
  Vec2 localPosition{0, 0};  // extra translation of the rectangle, in pixels (y up)
  Vec2 scale{1, 1};
  RectLayout rect;
  bool blocksInput = false;  // takes pointer input over its rectangle even without a button
  // A scroll area: the wheel moves its first child (the content) vertically through
  // localPosition.y, from 0 (the content as laid out, its top in view) up to the
  // height by which the content is taller than the area. Set `clips` too, so
  // what scrolls out of the area is neither drawn nor pressed.
  bool scrolls = false;
  bool clips = false;  // children are clipped to this rectangle when drawn

  std::optional<Image> image;
  std::optional<Label> text;
  std::optional<Label> richText;
  std::optional<TextInput> input;
  std::optional<Button> button;
  std::optional<Dropdown> dropdown;
  std::optional<PointerHandler> pointer;
  std::optional<AnimationPlayer> animation;
  std::optional<SoundSource> sound;

  // Visibility: `activeSelf` is this object's own flag; shown() also needs every ancestor shown.
  bool activeSelf() const { return active_; }
  bool shown() const;
  // Counts every change of any object's flag or place in a tree.
  static std::uint64_t visibilityVersion() { return visibilityVersion_; }
  // Counts every change of any tree's shape: an object added, taken out or
  // destroyed (objects are named when they are made, before anyone looks them up).
  static std::uint64_t treeVersion() { return treeVersion_; }
  void setActive(bool value) {
    if (active_ != value) ++visibilityVersion_;
    active_ = value;
  }

  ViewObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  ViewObject& child(std::size_t index) const;
  const std::vector<std::unique_ptr<ViewObject>>& children() const { return children_; }

  ViewObject& addChild(std::string childName);
  ViewObject& adopt(std::unique_ptr<ViewObject> node);
  std::unique_ptr<ViewObject> detach(ViewObject& node);
  void destroyChildren();

  // Depth-first search among the descendants (not this object) for the first `childName`.
  ViewObject* find(std::string_view childName) const;
  // Direct child by name.
  ViewObject* childNamed(std::string_view childName) const;
  // Index of this object among its parent's children.
  std::size_t siblingIndex() const;

  // Copies `source` (with all its parts and descendants, not its components)
  // as the last child of `parent` and returns the copy.
  static ViewObject& instantiate(const ViewObject& source, ViewObject& parent);

  // The label a player reads on this object: plain, rich or input text.
  const std::string* readableText() const;

  // Slash-separated names from the root down to this object.
  std::string path() const;

 private:
  std::unique_ptr<ViewObject> cloneTree() const;

  bool active_ = true;
  ViewObject* parent_ = nullptr;
  std::vector<std::unique_ptr<ViewObject>> children_;
  // shown() is asked every frame for every component's object: its answer is
  // kept until any object's flag or place in a tree changes (one count for all
  // trees: the game logic runs on one thread).
  static inline std::uint64_t visibilityVersion_ = 1;
  static inline std::uint64_t treeVersion_ = 1;
  mutable std::uint64_t shownAt_ = 0;
  mutable bool shownCache_ = false;
};

}  // namespace kv
