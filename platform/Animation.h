// SPDX-License-Identifier: MIT
// Animation clips as data, and the step that plays them on the UI tree.
//
// A clip is a set of keyframed tracks on one object: image or text alpha, fill
// amount, the rectangle's vertical offset, or scale. Clips hold their last key
// when they end. The library is loaded from Resources/Content/clips.json.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/ViewObject.h"

namespace kv {

enum class ClipProperty { ImageAlpha, TextAlpha, RichTextAlpha, FillAmount, OffsetY, Scale };

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct ClipTrack {
  ClipProperty property = ClipProperty::ImageAlpha;
  std::vector<Keyframe> keys;  // sorted by time, at least one

  float sample(float t) const;
};

struct Clip {
  std::string name;
  float duration = 0;
  bool loop = false;
  std::vector<ClipTrack> tracks;
};

class ClipLibrary {
 public:
  void add(Clip clip);
  const Clip* find(const std::string& name) const;
  bool empty() const { return clips_.empty(); }
  std::vector<std::string> names() const;

  // Parses the clip table; throws ContentError naming the file, the clip and the rule.
  static ClipLibrary fromJson(const std::string& jsonText, const std::string& fileName);

 private:
  std::map<std::string, Clip> clips_;
};

// Advances every playing clip on shown objects with an enabled player by `dt` seconds.
// With `instant`, every playing clip jumps to its last frame and stops (a loop
// too): fades become instant changes, and pulses and shakes rest at once.
void advanceAnimations(ViewObject& root, const ClipLibrary& clips, float dt, bool instant = false);

// The shown objects with an animation player under a root, kept between frames
// until any object is shown, hidden, moved, added or destroyed, so a frame does
// not walk the whole tree to find the few that may be playing.
struct AnimatedObjects {
  std::vector<ViewObject*> list;  // in tree order
  std::uint64_t builtAt = 0;
  const ViewObject* root = nullptr;
};
void advanceAnimations(ViewObject& root, const ClipLibrary& clips, float dt, AnimatedObjects& kept,
                       bool instant = false);
// Puts the object in the pose of `clip` at time `t` (used when a clip starts and by tests).
void applyClip(ViewObject& obj, const Clip& clip, float t);

}  // namespace kv
