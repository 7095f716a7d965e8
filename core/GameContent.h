// Content tables shipped with the game (Resources/Content/*.json), loaded and
// checked once at start. A broken table stops the game with a ContentError that
// names the file, the entry and the rule.
#pragma once

#include <string>
#include <vector>

#include "platform/Resources.h"

namespace kv {

struct SkillRow {
  std::string NameSkill;
  int PointsSkill = 0;
  int lvl = 1;
  float needEXP = 100;
  bool busted = false;  // set in memory by the newspaper
};

struct PartnerRow {
  std::string name;
  float FollowersNeed = 0;
  float viewsPerRevenue = 1000;
  float revenue = 1;
};

struct LanguageRow {
  std::string languageCode;
  std::string displayName;
};

struct GameContent {
  std::vector<SkillRow> skills;
  std::vector<PartnerRow> partners;
  std::vector<std::string> achievements;  // games-service ids by achievement number
  std::vector<LanguageRow> languages;

  // Loads every table; throws ContentError on the first broken rule.
  static GameContent load(const Resources& resources);
};

}  // namespace kv
