// SPDX-License-Identifier: MIT
#include "core/RequestedQualities.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/ContentError.h"
#include "platform/ContentJson.h"

namespace kv {

// Turns the JSON document into a table whose position is the video type, checking each value
// before it is copied. Checks run from the outside in: the array and its length, then each row's
// count, then its skill list, which is measured against that count. The first broken rule throws,
// so a caller gets a complete table or none.
std::vector<RequestedQualites> loadRequestedQualities(const Resources& resources) {
  using nlohmann::json;
  const std::string file = "Content/requested_qualities.json";
  const json doc = readContentJson(resources, file);
  // The order matters: doc is const, and operator[] on a const json object requires the key to
  // exist, so contains must come first.
  if (!doc.is_object() || !doc.contains("requestedQualites") ||
      !doc["requestedQualites"].is_array()) {
    throw ContentError(file, "/requestedQualites", "must be an array");
  }
  const json& rows = doc["requestedQualites"];
  // The table is indexed by the video type, so it holds exactly one entry per type.
  if (rows.size() != static_cast<std::size_t>(kVideoTypes)) {
    throw ContentError(file, "/requestedQualites",
                       "needs exactly " + std::to_string(kVideoTypes) +
                           " entries (video types 0 to 9), has " + std::to_string(rows.size()));
  }
  std::vector<RequestedQualites> table;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = "/requestedQualites/" + std::to_string(i);
    const json& row = rows[i];
    if (!row.is_object() || !row.contains("ValuestoMinDegree")) {
      throw ContentError(file, where, "missing field 'ValuestoMinDegree'");
    }
    // A number written as 2.0 is parsed as floating point and is refused here, as is a quoted "2".
    if (!row["ValuestoMinDegree"].is_number_integer()) {
      throw ContentError(file, where + "/ValuestoMinDegree", "must be a whole number");
    }
    RequestedQualites q;
    q.ValuestoMinDegree = row["ValuestoMinDegree"].get<int>();
    // It divides the skill points and counts the skills asked for: 1 to 3.
    if (q.ValuestoMinDegree < 1 || q.ValuestoMinDegree > 3) {
      throw ContentError(file, where + "/ValuestoMinDegree", "must be 1, 2 or 3");
    }
    if (!row.contains("SkillsToSettings") || !row["SkillsToSettings"].is_array()) {
      throw ContentError(file, where + "/SkillsToSettings", "must be an array");
    }
    const json& skills = row["SkillsToSettings"];
    // The list may be longer than the count, never shorter: with a count of 2, [0, 2] passes and
    // [1] throws. Extra entries are kept in file order.
    if (skills.size() < static_cast<std::size_t>(q.ValuestoMinDegree)) {
      throw ContentError(
          file, where + "/SkillsToSettings",
          "needs at least ValuestoMinDegree (" + std::to_string(q.ValuestoMinDegree) + ") entries");
    }
    for (std::size_t j = 0; j < skills.size(); ++j) {
      const std::string sw = where + "/SkillsToSettings/" + std::to_string(j);
      if (!skills[j].is_number_integer()) throw ContentError(file, sw, "must be a whole number");
      const int skill = skills[j].get<int>();
      if (skill < 0 || skill > 2) throw ContentError(file, sw, "must be a skill index 0, 1 or 2");
      q.SkillsToSettings.push_back(skill);
    }
    table.push_back(std::move(q));
  }
  return table;
}

}  // namespace kv
