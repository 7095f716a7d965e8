// Channel and skill experience, and the skills panel.
#include "controller/Controller.h"
#include "platform/NumberFormat.h"
#include "video/VideoCommon.h"

namespace kv {

using namespace video;

void Controller::ChannelExperience() {
  PrefStore& p = prefs();
  p.setFloat("EXP", p.getFloat("EXP") + static_cast<float>(drawInt(*this, 10, 29)));
  if (p.getFloat("EXP") >= p.getFloat("EXPMAX")) {
    // The requirement grows first, and the new one is taken off: after a level
    // the experience can be below 0. One level at most per video.
    const float grown =
        p.getFloat("EXPMAX") + p.getFloat("EXPMAX") / static_cast<float>(drawInt(*this, 20, 34));
    p.setFloat("EXPMAX", grown);
    p.setFloat("EXP", p.getFloat("EXP") - grown);
    p.setInt("LVL", p.getInt("LVL") + 1);
    CheckLeaderBoardScore();
    CheckLVLForAchievement();
  }
}

void Controller::NewLVLSkill(int type) {
  PrefStore& p = prefs();
  const std::string k = std::to_string(type);
  p.setFloat("SkillEXP" + k,
             p.getFloat("SkillEXP" + k) + static_cast<float>(drawInt(*this, 10, 29)));
  const float need = p.getFloat("SkillNeedEXP" + k);
  if (p.getFloat("SkillEXP" + k) >= need) {
    p.setFloat("SkillEXP" + k, p.getFloat("SkillEXP" + k) - need);
    p.setFloat("SkillNeedEXP" + k, need + need / 3.0F);
    p.setInt("SkillLVL" + k, p.getInt("SkillLVL" + k) + 1);
    p.setInt("SkillPoints", p.getInt("SkillPoints") + 1);
    ++skillPointsToDistribute;
    pointsSkill = skillPointsToDistribute;
  }
}

void Controller::RefreshSkillRows() {
  PrefStore& p = prefs();
  for (std::size_t j = 0; j < skillsOBJS.size(); ++j) {
    ViewObject* row = skillsOBJS[j];
    if (row == nullptr || row->childCount() < 7) continue;
    const std::string k = std::to_string(j);
    const float exp = p.getFloat("SkillEXP" + k);
    const float need = p.getFloat("SkillNeedEXP" + k);
    ViewObject& levelPart = row->child(5);
    ViewObject& needPart = row->child(6);
    if (needPart.childCount() > 0) {
      setText(&needPart.child(0),
              formatGeneral(static_cast<float>(roundHalfEven(need - exp))) + "xp");
    }
    if (levelPart.childCount() > 1) {
      setText(&levelPart.child(0), std::to_string(p.getInt("SkillLVL" + k)));
      if (levelPart.child(1).image)
        levelPart.child(1).image->fillAmount = need != 0 ? exp / need : 0;
    }
  }
}

}  // namespace kv
