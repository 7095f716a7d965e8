// SPDX-License-Identifier: MIT
#include "platform/Animation.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/ContentError.h"

namespace kv {

// Loads clips from a JSON table and plays them on the UI tree. fromJson checks the table and fills
// a library keyed by clip name. On each step advanceAnimations picks the shown objects whose
// player is enabled and playing, advanceOne moves the player's time and finds its clip, and
// applyClip writes the sampled values into the object. Sampling relies on keys in time order,
// which fromJson enforces and add() does not check. One form of advanceAnimations walks the whole
// tree, the other reuses a kept list.
float ClipTrack::sample(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Keys may share a time, which makes a jump: with keys at 0, 1, 1 and 2, t = 1 gives the first
    // of the pair and a later t starts from the second.
    if (t <= keys[i].time) {
      const Keyframe& a = keys[i - 1];
      const Keyframe& b = keys[i];
      const float span = b.time - a.time;
      const float u = span > 0 ? (t - a.time) / span : 1.0F;
      // Smoothstep easing: UI motion starts and ends softly.
      const float eased = u * u * (3.0F - 2.0F * u);
      // Keys (0, 0) and (2, 10) at t = 0.5 give u = 0.25, eased = 0.15625 and a result of 1.5625.
      return a.value + (b.value - a.value) * eased;
    }
  }
  return keys.back().value;
}

void ClipLibrary::add(Clip clip) {
  // std::move is only a cast, so the name is still intact when it serves as the key. A clip
  // already stored under that name is replaced.
  clips_[clip.name] = std::move(clip);
}

// The pointer stays valid while other clips are added, because map nodes do not move; null means
// the name is unknown.
const Clip* ClipLibrary::find(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

namespace {

ClipProperty parseProperty(const std::string& text, const std::string& file,
                           const std::string& entry) {
  static const std::map<std::string, ClipProperty> kNames = {
      {"image.alpha", ClipProperty::ImageAlpha},
      {"text.alpha", ClipProperty::TextAlpha},
      {"richText.alpha", ClipProperty::RichTextAlpha},
      {"image.fill", ClipProperty::FillAmount},
      {"rect.y", ClipProperty::OffsetY},
      {"scale", ClipProperty::Scale}};
  auto it = kNames.find(text);
  if (it == kNames.end()) throw ContentError(file, entry, "unknown property '" + text + "'");
  return it->second;
}

// A time or a value of a key: a number, and within reach of a float (a bigger
// one cannot be converted, and no clip runs for days or moves a million pixels).
float keyNumber(const nlohmann::json& v, const std::string& file, const std::string& entry) {
  constexpr double kLargest = 1e6;
  const double d = v.is_number() ? v.get<double>() : std::nan("");
  // A value that is not a number has become NaN, which fails both comparisons, so the negated test
  // refuses it too.
  if (!(d >= -kLargest && d <= kLargest)) {
    throw ContentError(file, entry, "a key is [time, value], two numbers from -1000000 to 1000000");
  }
  return static_cast<float>(d);
}

}  // namespace

ClipLibrary ClipLibrary::fromJson(const std::string& jsonText, const std::string& fileName) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(jsonText);
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(fileName, "(document)", std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array()) {
    throw ContentError(fileName, "/clips", "must be an array of clips");
  }
  ClipLibrary lib;
  const auto& clips = doc["clips"];
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const std::string where = "/clips/" + std::to_string(i);
    const auto& c = clips[i];
    Clip clip;
    // at() and get() throw on a missing field or a wrong type, and the catch below adds the clip's
    // index. A ContentError thrown inside is no JSON exception and passes through unchanged.
    try {
      clip.name = c.at("name").get<std::string>();
      clip.loop = c.value("loop", false);
      for (const auto& t : c.at("tracks")) {
        ClipTrack track;
        track.property = parseProperty(t.at("property").get<std::string>(), fileName, where);
        for (const auto& k : t.at("keys")) {
          track.keys.push_back(
              {keyNumber(k.at(0), fileName, where), keyNumber(k.at(1), fileName, where)});
        }
        if (track.keys.empty())
          throw ContentError(fileName, where, "a track needs at least one key");
        if (!std::is_sorted(track.keys.begin(), track.keys.end(),
                            [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; })) {
          throw ContentError(fileName, where, "keys must be in time order");
        }
        // The longest track sets the clip's length; shorter ones hold their last value until then.
        clip.duration = std::max(clip.duration, track.keys.back().time);
        clip.tracks.push_back(std::move(track));
      }
    } catch (const nlohmann::json::exception& e) {
      throw ContentError(fileName, where, std::string("malformed clip: ") + e.what());
    }
    if (clip.name.empty()) throw ContentError(fileName, where, "a clip needs a name");
    // Must come before add(), which would silently replace the earlier clip.
    if (lib.find(clip.name) != nullptr)
      throw ContentError(fileName, where, "duplicate clip '" + clip.name + "'");
    lib.add(std::move(clip));
  }
  return lib;
}

// A track for a part the object lacks is skipped, and whatever no track drives keeps its value.
void applyClip(ViewObject& obj, const Clip& clip, float t) {
  for (const auto& track : clip.tracks) {
    const float v = track.sample(t);
    switch (track.property) {
      case ClipProperty::ImageAlpha:
        if (obj.image) obj.image->color.a = v;
        break;
      case ClipProperty::TextAlpha:
        if (obj.text) obj.text->color.a = v;
        break;
      case ClipProperty::RichTextAlpha:
        if (obj.richText) obj.richText->color.a = v;
        break;
      case ClipProperty::FillAmount:
        if (obj.image) obj.image->fillAmount = v;
        break;
      case ClipProperty::OffsetY: {
        // Moves the rectangle so that its top edge sits at `v`, keeping its height.
        const float height = obj.rect.offsetMax.y - obj.rect.offsetMin.y;
        // Offsets of -40 to 0 with v = 10 become -30 to 10.
        obj.rect.offsetMax.y = v;
        obj.rect.offsetMin.y = v - height;
        break;
      }
      case ClipProperty::Scale:
        obj.scale = {v, v};
        break;
    }
  }
}

namespace {

void advanceOne(ViewObject& obj, const ClipLibrary& clips, float dt, bool instant) {
  auto& player = *obj.animation;
  const Clip* clip = clips.find(player.clip);
  // An unknown name stops the player, so the lookup is not repeated on the next step; the object
  // keeps its pose.
  if (clip == nullptr) {
    player.playing = false;
    return;
  }
  // A loop then wraps by subtraction and keeps the overshoot: length 2, time 1.9 and dt 0.3 give
  // 2.2, then 0.2.
  player.time += dt;
  // Reduced motion ends every clip, loops too, at its last frame.
  if (!instant && clip->loop && clip->duration > 0) {
    while (player.time > clip->duration) player.time -= clip->duration;
  } else if (instant || player.time >= clip->duration) {
    // Pinning the time makes the last pose exact however far the step overshot. A loop of zero
    // length ends here too, as subtracting zero would never bring its time down.
    player.time = clip->duration;
    player.playing = false;
  }
  applyClip(obj, *clip, player.time);
}

// A hidden object stops the descent, so players below it stand still and resume from the same time
// once shown.
void advanceTree(ViewObject& obj, const ClipLibrary& clips, float dt, bool instant) {
  if (!obj.activeSelf()) return;
  if (obj.animation && obj.animation->enabled && obj.animation->playing)
    advanceOne(obj, clips, dt, instant);
  for (const auto& c : obj.children()) advanceTree(*c, clips, dt, instant);
}

}  // namespace

void advanceAnimations(ViewObject& root, const ClipLibrary& clips, float dt, bool instant) {
  advanceTree(root, clips, dt, instant);
}

namespace {

// Stopped and disabled players are listed too: the list is not rebuilt when one starts, so those
// flags are read on each step instead.
void collectAnimated(ViewObject& obj, std::vector<ViewObject*>& out) {
  if (!obj.activeSelf()) return;
  if (obj.animation) out.push_back(&obj);
  for (const auto& c : obj.children()) collectAnimated(*c, out);
}

}  // namespace

void advanceAnimations(ViewObject& root, const ClipLibrary& clips, float dt, AnimatedObjects& kept,
                       bool instant) {
  // Checked before the list is touched, since its raw pointers may be dangling once the version
  // has moved.
  if (kept.builtAt != ViewObject::visibilityVersion() || kept.root != &root) {
    kept.list.clear();
    collectAnimated(root, kept.list);
    kept.builtAt = ViewObject::visibilityVersion();
    kept.root = &root;
  }
  // Clips move alpha, size and scale only: the list stays right for the whole pass.
  for (ViewObject* obj : kept.list) {
    if (obj->animation->enabled && obj->animation->playing) advanceOne(*obj, clips, dt, instant);
  }
}

}  // namespace kv
