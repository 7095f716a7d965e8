// SPDX-License-Identifier: MIT
// The channel's three best videos by views, and the top videos panel.
#include "core/Denomination.h"
#include "core/StoreKeys.h"
#include "localization/TextFamilies.h"
#include "localization/TextKeys.h"
#include "platform/NumberFormat.h"
#include "video/VideoProduction.h"
#include "video/VideoResults.h"
#include "video/VideoViews.h"

namespace kv {

using namespace video;

namespace {

// The source slot keeps its values, so the caller must overwrite it afterwards or the video stands
// at two ranks.
void copySlot(PrefStore& p, int from, int to) {
  for (int f = 0; f < 6; ++f)
    p.setFloat(keys::topVideoField(to, f), p.getFloat(keys::topVideoField(from, f)));
  p.setInt(keys::topVideoGame(to), p.getInt(keys::topVideoGame(from)));
  p.setInt(keys::topVideoType(to), p.getInt(keys::topVideoType(from)));
  p.setString(keys::topVideoName(to), p.getString(keys::topVideoName(from)));
}

}  // namespace

// Each branch shifts the lower ranks down, then writes the new video. With 500, 300 and 100
// stored, 400 views fail the first test and pass the second: 300 moves to rank 2, 100 drops out,
// and the ranks read 500, 400, 300.
void VideoResults::UpdateTopVideos(float v, float c, float l, float d, std::int64_t followers,
                                   float r) {
  PrefStore& p = ctx_.store;
  auto write = [&](int slot) {
    const float fields[6] = {v, c, l, d, static_cast<float>(followers), r};
    for (int f = 0; f < 6; ++f) p.setFloat(keys::topVideoField(slot, f), fields[f]);
    // Game, type and name are read from the production at this moment, so they must still be those
    // of the finished video.
    p.setInt(keys::topVideoGame(slot), production_.selectedGame);
    p.setInt(keys::topVideoType(slot), production_.index);
    p.setString(keys::topVideoName(slot), production_.NameVideo);
  };
  auto viewsOf = [&](int slot) { return p.getFloat(keys::topVideoField(slot, 0)); };
  // Strict comparisons throughout: a slot whose views equal the slot below it is
  // overwritten rather than moved down.
  if (v > viewsOf(0)) {
    // Rank 1 must move before rank 0: the other way round, rank 0's video would land in both lower
    // slots.
    if (viewsOf(1) > viewsOf(2)) copySlot(p, 1, 2);
    if (viewsOf(0) > viewsOf(1)) copySlot(p, 0, 1);
    write(0);
  } else if (v > viewsOf(1)) {
    if (viewsOf(1) > viewsOf(2)) copySlot(p, 1, 2);
    write(1);
  } else if (v > viewsOf(2)) {
    // The last rank has nothing below it to shift. A video that only ties with it is not entered.
    write(2);
  }
}

void VideoResults::RefreshTopVideos() {
  PrefStore& p = ctx_.store;
  for (int s = 0; s < 3; ++s) {
    const TopVideoCard& card = top.cards[static_cast<std::size_t>(s)];
    if (card.card == nullptr) continue;
    for (int f = 0; f < 6; ++f) {
      setText(card.values[static_cast<std::size_t>(f)],
              formatGeneral(p.getFloat(keys::topVideoField(s, f))));
      // The counters lie in one flat list, six to a card: card 2, field 3 is counter 15. A shorter
      // list leaves the remaining labels as plain numbers.
      const std::size_t counter = static_cast<std::size_t>(s * 6 + f);
      if (counter < Top3Counters.size() && Top3Counters[counter] != nullptr)
        Top3Counters[counter]->DenominationText();
    }
    setText(card.name, p.getString(keys::topVideoName(s)));
    setSprite(card.picture, production_.shownPicture(p.getInt(keys::topVideoGame(s)),
                                                     p.getInt(keys::topVideoType(s))));
    // A rank no video has reached shows that it is free, not a row of zeros.
    const bool empty =
        p.getFloat(keys::topVideoField(s, 0)) <= 0 && p.getString(keys::topVideoName(s)).empty();
    // A named video with 0 views still counts as filled, since both the views and the name must be
    // missing.
    for (ViewObject* part : card.videoParts) setShown(part, !empty);
    setShown(card.empty, empty);
  }
  // The tip is drawn from the shared random source, so each refresh with a tip to show advances
  // it.
  if (top.tip != nullptr && !tips.empty()) {
    setText(top.tip,
            tips[static_cast<std::size_t>(ctx_.random.range(0, static_cast<int>(tips.size())))]);
  }
}

void VideoResults::fillTips(const LanguagesManager& texts) {
  fillFamily(texts, tips, textkeys::kTip);
}

}  // namespace kv
