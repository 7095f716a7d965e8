// SPDX-License-Identifier: MIT
#include "platform/DrawState.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Layout.h"

namespace kv {

// Reduces the state that drawing reads from a UI tree to one 64-bit number, so two frames can be
// compared without drawing them. drawFingerprint starts a fresh hash, while addDrawState mixes a
// tree into a hash the caller may also feed with other state. addNode adds an object's own fields
// and then its children, depth first. The mixing depends on order, so the same values added in
// another sequence generally give another number.
void DrawHash::add(std::uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    h_ ^= (v >> (8U * static_cast<unsigned>(i))) & 0xFFU;
    h_ *= 0x100000001b3ULL;
  }
}

void DrawHash::add(float v) {
  std::uint32_t bits = 0;
  // The bit pattern is hashed, so 0.0 and -0.0 count as different although they compare equal.
  std::memcpy(&bits, &v, sizeof bits);
  add(static_cast<std::uint64_t>(bits));
}

void DrawHash::add(std::string_view s) {
  // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a", "bc"
  // would otherwise feed the same bytes.
  add(static_cast<std::uint64_t>(s.size()));
  for (const char ch : s) {
    h_ ^= static_cast<unsigned char>(ch);
    h_ *= 0x100000001b3ULL;
  }
}

void DrawHash::add(const Color& c) {
  add(c.r);
  add(c.g);
  add(c.b);
  add(c.a);
}

void DrawHash::add(const Vec2& v) {
  add(v.x);
  add(v.y);
}

namespace {

void addLabel(DrawHash& hash, const Label& label) {
  hash.add(std::string_view(label.text));
  hash.add(label.color);
  hash.add(label.size);
  // Both alignments share one number, distinct as long as valign stays below 4: halign 1 with
  // valign 2 gives 6.
  hash.add(static_cast<std::uint64_t>(label.halign) * 4 + static_cast<std::uint64_t>(label.valign));
  hash.add(label.bold);
  hash.add(label.wrap);
  hash.add(static_cast<std::uint64_t>(label.icons.size()));
  for (const std::string& icon : label.icons) hash.add(std::string_view(icon));
}

// One object's own look; its children follow in tree order.
void addNode(DrawHash& hash, const ViewObject& obj, const PixelGrid& grid) {
  hash.add(obj.activeSelf());
  if (!obj.activeSelf()) return;
  hash.add(obj.localPosition);
  hash.add(obj.scale);
  hash.add(obj.rect.anchorMin);
  hash.add(obj.rect.anchorMax);
  hash.add(obj.rect.offsetMin);
  hash.add(obj.rect.offsetMax);
  // Which parts an object has changes how it and its children are drawn
  // (a control keeps its look inside a disabled button, a scroll area its bar).
  const std::uint64_t parts = (obj.image ? 1U : 0U) | (obj.text ? 2U : 0U) |
                              (obj.richText ? 4U : 0U) | (obj.input ? 8U : 0U) |
                              (obj.button ? 16U : 0U) | (obj.dropdown ? 32U : 0U) |
                              (obj.pointer ? 64U : 0U) | (obj.blocksInput ? 128U : 0U) |
                              (obj.scrolls ? 256U : 0U) | (obj.clips ? 512U : 0U);
  hash.add(parts);
  if (obj.image) {
    const Image& img = *obj.image;
    hash.add(std::string_view(img.sprite));
    hash.add(img.color);
    hash.add(img.filled);
    if (img.filled) {
      // Drawing clips the picture at this output pixel.
      const Rect r = screenRect(obj, grid.screenWidth, grid.screenHeight);
      const float fill = std::clamp(img.fillAmount, 0.0F, 1.0F);
      // An empty bar is marked by -1. With scale 2, no offset, x = 10 and w = 100, fills of 0.501
      // and 0.504 end at 120.2 and 120.8; both round up to 121, so the hash stays the same.
      hash.add(fill <= 0 ? -1.0F : std::ceil(grid.offsetX + grid.scale * (r.x + r.w * fill)));
    }
    hash.add(img.enabled);
    hash.add(img.cornerRadius);
  }
  if (obj.text) addLabel(hash, *obj.text);
  if (obj.richText) addLabel(hash, *obj.richText);
  if (obj.input) {
    hash.add(std::string_view(obj.input->text));
    hash.add(std::string_view(obj.input->placeholder));
  }
  if (obj.button) hash.add(obj.button->interactable);
  if (obj.dropdown) {
    hash.add(static_cast<std::uint64_t>(obj.dropdown->value));
    hash.add(static_cast<std::uint64_t>(obj.dropdown->options.size()));
    for (const std::string& option : obj.dropdown->options) hash.add(std::string_view(option));
  }
  // The count marks where this object's children end, so moving a node up or down a level changes
  // the hash even when its fields do not.
  hash.add(static_cast<std::uint64_t>(obj.childCount()));
  for (const auto& c : obj.children()) addNode(hash, *c, grid);
}

}  // namespace

void addDrawState(DrawHash& hash, const ViewObject& root, const PixelGrid& grid) {
  addNode(hash, root, grid);
}

std::uint64_t drawFingerprint(const ViewObject& root, const PixelGrid& grid) {
  DrawHash hash;
  addDrawState(hash, root, grid);
  return hash.value();
}

}  // namespace kv
