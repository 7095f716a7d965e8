// SPDX-License-Identifier: MIT
// The labels that do not yet hold at a larger text size, by screen: where each
// one is (its path under the canvas, a row's number written as N), the smallest
// text size at which it fails, and the languages it fails in ("*": all). These
// screens were laid out for the normal size: their rows, cards and buttons are
// fixed boxes, so at 125 or 150 % a text there shrinks below its share, runs
// into its neighbour or out of its button. Each needs its screen's layout
// changed (a second line where the box can grow, a wider box, a scroll where a
// list or card cannot grow), never a smaller text. The label-fit test tells
// these apart from the failures it stops on, and names an entry that holds now
// so that it is taken out.
#pragma once

#include <string_view>
#include <vector>

namespace kv::test {

struct TextSizeException {
  std::string_view path;
  int fromPercent;
  std::string_view languages;
};

// No count to keep in step: a screen that holds at every size just takes its lines out.
inline const std::vector<TextSizeException> kTextSizeExceptions = {};

}  // namespace kv::test
