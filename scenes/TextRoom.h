// SPDX-License-Identifier: MIT
// How many lines a text takes in a box of a given width, for the layout steps
// of boxes that grow with their text (the popup, the tutorial's bubble). The
// scene has no fonts: the count is a guess from each letter's usual width in
// the window's sans font, leaning wide, so a box gets at least the lines its
// text takes; tests lay the real texts out with the window's fonts to hold it
// to that.
#pragma once

#include <string_view>

namespace kv::ui {

int estimatedLines(std::string_view text, float px, float width);

}  // namespace kv::ui
