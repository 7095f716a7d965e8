// SPDX-License-Identifier: MIT
// Channel and skill experience, and the skills panel.
#include "core/StoreKeys.h"
#include "platform/NumberFormat.h"
#include "video/VideoProduction.h"
#include "video/VideoResults.h"
#include "video/VideoViews.h"

namespace kv {

using namespace video;

// Adds randomly drawn experience to the channel or to one skill, turns a reached requirement into
// a level, and shows the skills' progress. The numbers live in the preference store, so the rows
// show what was stored when RefreshSkillRows ran and need another call after a gain.
void VideoResults::ChannelExperience() {
  PrefStore& p = ctx_.store;
  p.setFloat(keys::EXP, p.getFloat(keys::EXP) + static_cast<float>(drawInt(ctx_.random, 10, 29)));
  if (p.getFloat(keys::EXP) >= p.getFloat(keys::EXPMAX)) {
    // The requirement grows first, and the new one is taken off: after a level
    // the experience can be below 0. One level at most per video.
    const float grown = p.getFloat(keys::EXPMAX) +
                        p.getFloat(keys::EXPMAX) / static_cast<float>(drawInt(ctx_.random, 20, 34));
    p.setFloat(keys::EXPMAX, grown);
    // With a requirement of 100, experience of 102 and a draw of 20, the requirement becomes 105
    // and the experience -3.
    p.setFloat(keys::EXP, p.getFloat(keys::EXP) - grown);
    p.setInt(keys::LVL, p.getInt(keys::LVL) + 1);
    // Called once the new level is stored, so the hook can read it.
    if (hooks_.newLevel) hooks_.newLevel();
  }
}

void VideoResults::NewLVLSkill(int type) {
  gainSkill(type, drawInt(ctx_.random, 10, 29));
}

// Takes off the old requirement, unlike the channel: 100 experience against 90 leaves 10, and the
// next level needs 120. One call gives at most one level.
void VideoResults::gainSkill(int type, int experience) {
  PrefStore& p = ctx_.store;
  const std::string exp = keys::skillExp(type);
  const std::string needKey = keys::skillNeedExp(type);
  p.setFloat(exp, p.getFloat(exp) + static_cast<float>(experience));
  const float need = p.getFloat(needKey);
  if (p.getFloat(exp) >= need) {
    p.setFloat(exp, p.getFloat(exp) - need);
    p.setFloat(needKey, need + need / 3.0F);
    p.setInt(keys::skillLevel(type), p.getInt(keys::skillLevel(type)) + 1);
    p.setInt(keys::SkillPoints, p.getInt(keys::SkillPoints) + 1);
    // The production's own counts rise along with the stored points, so both must change together.
    ++production_.skillPointsToDistribute;
    production_.pointsSkill = production_.skillPointsToDistribute;
  }
}

void VideoResults::RefreshSkillRows() {
  PrefStore& p = ctx_.store;
  for (std::size_t j = 0; j < skillRows.size(); ++j) {
    const SkillRowRefs& row = skillRows[j];
    const int k = static_cast<int>(j);
    const float exp = p.getFloat(keys::skillExp(k));
    const float need = p.getFloat(keys::skillNeedExp(k));
    setText(row.need, formatGeneral(static_cast<float>(roundHalfEven(need - exp))) + "xp");
    setText(row.level, std::to_string(p.getInt(keys::skillLevel(k))));
    // A requirement of 0 shows an empty bar instead of dividing by zero.
    if (row.bar != nullptr && row.bar->image)
      row.bar->image->fillAmount = need != 0 ? exp / need : 0;
  }
}

}  // namespace kv
