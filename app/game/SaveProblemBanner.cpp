// SPDX-License-Identifier: MIT
#include "app/game/SaveProblemBanner.h"

#include <algorithm>

namespace kv {

// Draws a stack of one-line messages over the screen: the problem lines in red or, only when there
// are none, the notices in green. Both are fetched anew on each call, so a message disappears once
// its source returns nothing.
void SaveProblemBanner::OnGUI(GuiOverlay& overlay) {
  std::vector<std::string> shown = lines_();
  const bool problem = !shown.empty();
  if (!problem) shown = notices();
  if (shown.empty()) return;
  // Below the counters at the top, over the screen's title, short of the buttons at its
  // side, in small type.
  const int s = std::max(8, overlay.height() * 17 / 1000);
  float y = static_cast<float>(overlay.height()) * 0.11F;
  for (const std::string& line : shown) {
    overlay.label(Rect{0, y, static_cast<float>(overlay.width()), static_cast<float>(s)}, s,
                  problem ? Color{0.7F, 0.05F, 0.05F, 1} : Color{0.05F, 0.45F, 0.2F, 1}, line);
    // With s = 17 the next line starts 22.1 lower.
    y += static_cast<float>(s) * 1.3F;
  }
}

namespace {

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so a two-byte "é" counts
// once.
std::size_t characters(const std::string& s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  return n;
}

}  // namespace

std::vector<std::string> SaveProblemBanner::wrap(const std::string& text, std::size_t width) {
  std::vector<std::string> out;
  std::string line;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find(' ', from);
    // Without this, `from` would wrap round to 0 after the last word and the loop would never end.
    if (to == std::string::npos) to = text.size();
    const std::string word = text.substr(from, to - from);
    // At width 5, "aa bb" fits exactly (2 + 1 + 2).
    if (!line.empty() && characters(line) + 1 + characters(word) > width) {
      out.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    from = to + 1;
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

}  // namespace kv
