#include "core/GameContent.h"

#include <nlohmann/json.hpp>
#include <set>

#include "platform/ContentError.h"

namespace kv {

namespace {

using nlohmann::json;

// One content file, parsed, with the path used in error messages.
struct ContentFile {
  std::string name;
  json doc;
};

ContentFile openTable(const Resources& resources, const std::string& file) {
  const std::string path = "Content/" + file;
  auto text = resources.loadText(path);
  if (!text) throw ContentError(path, "(file)", "cannot be read from " + resources.root().string());
  try {
    return {path, json::parse(*text)};
  } catch (const json::parse_error& e) {
    throw ContentError(path, "(document)", std::string("not valid JSON: ") + e.what());
  }
}

const json& arrayAt(const ContentFile& f, const char* key, std::size_t minSize) {
  if (!f.doc.is_object() || !f.doc.contains(key) || !f.doc[key].is_array()) {
    throw ContentError(f.name, std::string("/") + key, "must be an array");
  }
  const json& a = f.doc[key];
  if (a.size() < minSize) {
    throw ContentError(f.name, std::string("/") + key,
                       "needs at least " + std::to_string(minSize) + " entries, has " + std::to_string(a.size()));
  }
  if (a.size() >= 100) {
    throw ContentError(f.name, std::string("/") + key, "must stay below 100 entries (100 means none chosen)");
  }
  return a;
}

template <class T>
T field(const ContentFile& f, const json& entry, const std::string& where, const char* key) {
  if (!entry.contains(key)) throw ContentError(f.name, where, std::string("missing field '") + key + "'");
  try {
    return entry.at(key).get<T>();
  } catch (const json::exception&) {
    throw ContentError(f.name, where + "/" + key, "has the wrong type");
  }
}

void loadSkills(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "skills.json");
  const json& rows = arrayAt(f, "skills", 3);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = "/skills/" + std::to_string(i);
    SkillRow row;
    row.NameSkill = field<std::string>(f, rows[i], where, "NameSkill");
    row.PointsSkill = field<int>(f, rows[i], where, "PointsSkill");
    c.skills.push_back(row);
  }
}

void loadPartners(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "partners.json");
  const json& rows = arrayAt(f, "partners", 1);
  std::set<std::string> names;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = "/partners/" + std::to_string(i);
    PartnerRow row;
    row.name = field<std::string>(f, rows[i], where, "name");
    row.FollowersNeed = field<float>(f, rows[i], where, "FollowersNeed");
    row.viewsPerRevenue = field<float>(f, rows[i], where, "viewsPerRevenue");
    row.revenue = field<float>(f, rows[i], where, "revenue");
    if (row.viewsPerRevenue <= 0) throw ContentError(f.name, where + "/viewsPerRevenue", "must be above 0");
    if (!names.insert(row.name).second) throw ContentError(f.name, where + "/name", "duplicate name '" + row.name + "'");
    c.partners.push_back(row);
  }
}

void loadAchievements(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "achievements.json");
  const json& rows = arrayAt(f, "achievements", 14);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].is_string()) throw ContentError(f.name, "/achievements/" + std::to_string(i), "must be a string");
    c.achievements.push_back(rows[i].get<std::string>());
  }
}

void loadLanguages(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "languages.json");
  const json& rows = arrayAt(f, "languages", 2);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = "/languages/" + std::to_string(i);
    c.languages.push_back({field<std::string>(f, rows[i], where, "code"), field<std::string>(f, rows[i], where, "name")});
  }
  if (c.languages[0].languageCode != "en" || c.languages[1].languageCode != "ru") {
    throw ContentError(f.name, "/languages", "row 0 must be \"en\" and row 1 \"ru\"");
  }
}

}  // namespace

GameContent GameContent::load(const Resources& resources) {
  GameContent c;
  loadSkills(resources, c);
  loadPartners(resources, c);
  loadAchievements(resources, c);
  loadLanguages(resources, c);
  return c;
}

}  // namespace kv
