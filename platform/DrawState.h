// SPDX-License-Identifier: MIT
// DrawState: whether a frame would look different from the last one drawn.
//
// The game logic writes the UI tree's parts directly (a label's text, an image's
// colour, a clip's offset), often the same value every frame. Rather than ask
// every writer to report what it touched, the window takes a fingerprint of
// everything drawing reads from the shown part of the tree and compares it with
// the one of the last presented frame. Hidden subtrees are skipped whole (only
// their flag counts), so the walk costs a fraction of drawing them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ViewObject.h"

namespace kv {

// Mixes values into one 64-bit fingerprint (FNV-1a over their bytes).
class DrawHash {
 public:
  void add(std::uint64_t v);
  void add(float v);
  void add(bool v) { add(static_cast<std::uint64_t>(v ? 1 : 0)); }
  void add(std::string_view s);
  void add(const void* p) { add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
  void add(const Color& c);
  void add(const Vec2& v);
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

// Where the logical screen lands in the output's pixels.
struct PixelGrid {
  float screenWidth = 540;
  float screenHeight = 960;
  float scale = 1;    // output pixels per logical point
  float offsetX = 0;  // output pixels left of the logical screen
};

// Adds what drawing reads of `root` and its shown descendants: place, size,
// visibility, pictures, colours, texts, inputs and dropdowns. A fill bar counts
// by the output pixel its fill ends on, so a slow bar (a recording's progress)
// asks for a picture when it has grown by a pixel, not every frame.
void addDrawState(DrawHash& hash, const ViewObject& root, const PixelGrid& grid = {});
std::uint64_t drawFingerprint(const ViewObject& root, const PixelGrid& grid = {});

// Counts the changes of a drawn state between the frames that present it: the
// host hands it the fingerprint of each frame (the tree's and whatever else it
// draws from) and redraws only when the count moved since its last picture.
class RedrawTracker {
 public:
  // Notes the state of this frame; true when it differs from the one presented last.
  bool changed(std::uint64_t state) {
    if (!presentedAny_ || state != presented_) ++changes_;
    current_ = state;
    return redrawDue();
  }
  // Something drawing depends on but the state does not hold (a resized or
  // uncovered window) asks for one picture.
  void invalidate() { ++changes_; }
  bool redrawDue() const { return changes_ != presentedChanges_; }
  // The current state is on screen.
  void presented() {
    presented_ = current_;
    presentedChanges_ = changes_;
    presentedAny_ = true;
  }
  std::uint64_t changes() const { return changes_; }

 private:
  std::uint64_t current_ = 0;
  std::uint64_t presented_ = 0;
  std::uint64_t changes_ = 0;
  std::uint64_t presentedChanges_ = 0;
  bool presentedAny_ = false;
};

}  // namespace kv
