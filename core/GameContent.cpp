// SPDX-License-Identifier: MIT
#include "core/GameContent.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/ContentError.h"
#include "platform/ContentJson.h"
#include "platform/Services.h"

namespace kv {

namespace {

using nlohmann::json;

// One content file, parsed, with the path used in error messages.
struct ContentFile {
  // Path shown in every error raised through fail(): "Content/" plus the table's name when
  // openTable() made it, or the caller's own name in parseLinks() and parseJobs().
  std::string name;
  // Owns the parsed tree. arrayAt() returns references into it, so a loader keeps its ContentFile
  // alive for as long as it walks the rows.
  json doc;

  // Throws and does not return, so the code after a failed check needs no else branch and can rely
  // on the checked condition. `where` is the JSON pointer to the offending value, or "" for the
  // document itself.
  [[noreturn]] void fail(const std::string& where, const std::string& rule) const {
    throw ContentError(name, where, rule);
  }
};

ContentFile openTable(const Resources& resources, const std::string& file) {
  // The full path serves both the lookup and the error messages, so an error names the table as
  // the resources know it.
  const std::string path = "Content/" + file;
  return {path, readContentJson(resources, path)};
}

// An array under `key` (a JSON pointer below the document or an entry), of
// `min`..`max` entries; tables indexed by stored numbers stay below 100, the
// number that means "none chosen".
const json& arrayAt(const ContentFile& f, const json& parent, const std::string& where,
                    const char* key, std::size_t min, std::size_t max = 99) {
  // The document itself has the pointer "", so a top-level key gives "/skills" and a nested one
  // gives "/ShopStruct/2/dateProduct".
  const std::string at = where + "/" + key;
  // The order of these tests matters: operator[] on a const json object may be used only for a key
  // that exists, so contains() has to come first.
  if (!parent.is_object() || !parent.contains(key) || !parent[key].is_array())
    f.fail(at, "must be an array");
  const json& a = parent[key];
  if (a.size() < min) {
    f.fail(at,
           "needs at least " + std::to_string(min) + " entries, has " + std::to_string(a.size()));
  }
  // The default limit of 99 entries makes 98 the highest index, so no row can have the number 100
  // that the controller keeps for "none".
  if (a.size() > max)
    f.fail(at,
           "may hold at most " + std::to_string(max) + " entries, has " + std::to_string(a.size()));
  // A reference into the parent, not a copy: it is valid only while the ContentFile it came from
  // lives.
  return a;
}

// Reads one required field; there are no defaults, so an absent key stops the load. An absent key
// is reported at the entry's pointer, since the field has none, and a wrong type at the field's
// own. T selects the type check, made before the conversion so that the error carries the file and
// pointer instead of being the JSON library's own exception.
template <class T>
T field(const ContentFile& f, const json& entry, const std::string& where, const char* key) {
  if (!entry.is_object() || !entry.contains(key))
    f.fail(where, std::string("missing field '") + key + "'");
  const json& v = entry.at(key);
  // The bool case must stay ahead of the integral one: bool counts as an integral type in C++, and
  // true or false would then be refused as not being a whole number.
  if constexpr (std::is_same_v<T, std::string>) {
    if (!v.is_string()) f.fail(where + "/" + key, "must be a string");
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) f.fail(where + "/" + key, "must be true or false");
  } else if constexpr (std::is_integral_v<T>) {
    // Goes by how the number is written: 5 passes, while 5.0 is a floating-point value to the JSON
    // library and is refused.
    if (!v.is_number_integer()) f.fail(where + "/" + key, "must be a whole number");
  } else {
    // Float and double fields also take whole numbers, so a cost may be written as 100 or as
    // 100.5.
    if (!v.is_number()) f.fail(where + "/" + key, "must be a number");
  }
  return v.get<T>();
}

// Pointer to a row of a top-level table: at("skills", 2) gives "/skills/2".
std::string at(const char* table, std::size_t i) {
  return std::string("/") + table + "/" + std::to_string(i);
}

// The caller owns `seen`, so where that set is declared decides how far a name must be unique:
// across a whole table, or within one group of it.
void requireUnique(const ContentFile& f, std::set<std::string>& seen, const std::string& value,
                   const std::string& where) {
  if (!seen.insert(value).second) f.fail(where, "duplicate name '" + value + "'");
}

void loadSkills(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "skills.json");
  // Equal minimum and maximum ask for an exact count, here three rows. Other tables of fixed size
  // use the same form.
  const json& rows = arrayAt(f, f.doc, "", "skills", 3, 3);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SkillRow row;
    row.NameSkill = field<std::string>(f, rows[i], at("skills", i), "NameSkill");
    row.PointsSkill = field<int>(f, rows[i], at("skills", i), "PointsSkill");
    c.skills.push_back(row);
  }
}

// Fills ShopStruct, which loadGames() then reads to check the hardware recommendations, so it has
// to run first. The position of a kind in the file is its kind number.
void loadComponents(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "components.json");
  const json& kinds = arrayAt(f, f.doc, "", "ShopStruct", 10, 10);
  // Minimum product counts: the processor and motherboard move in step, the
  // recommended-hardware check reads kinds 0, 2 and 3, kind 6 counts for an
  // achievement and kind 9's two pictures show on the editing icon.
  static constexpr std::size_t kMin[10] = {8, 8, 5, 4, 1, 1, 2, 1, 1, 2};
  // Declared outside the loop over the kinds: a product name may not come back even under another
  // kind.
  std::set<std::string> names;
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const std::string where = at("ShopStruct", k);
    Shop shop;
    shop.nameProduct = field<std::string>(f, kinds[k], where, "nameProduct");
    shop.textKey = field<std::string>(f, kinds[k], where, "textKey");
    // Kind 9 has a minimum and a maximum of 2, so it holds exactly two products; the other kinds
    // may grow up to 99.
    const json& products = arrayAt(f, kinds[k], where, "dateProduct", kMin[k], k == 9 ? 2 : 99);
    // Starts again for each kind, below the lowest cost allowed, so that a first product costing 0
    // passes the rising check.
    float lastCost = -1;
    for (std::size_t i = 0; i < products.size(); ++i) {
      const std::string pw = where + "/dateProduct/" + std::to_string(i);
      DateProduct p;
      p.name = field<std::string>(f, products[i], pw, "name");
      p.cost = field<float>(f, products[i], pw, "cost");
      p.Points = field<int>(f, products[i], pw, "Points");
      p.img = field<std::string>(f, products[i], pw, "img");
      if (p.cost < 0) f.fail(pw + "/cost", "must not be negative");
      if (p.Points < 0) f.fail(pw + "/Points", "must not be negative");
      // Strictly rising: costs of 0, 50, 80 pass, while 0, 50, 50 fail at the third product.
      if (p.cost <= lastCost) f.fail(pw + "/cost", "costs must rise along the products");
      lastCost = p.cost;
      // The name has to be checked before the product is moved into the list, because the move may
      // leave p.name empty.
      requireUnique(f, names, p.name, pw + "/name");
      shop.dateProduct.push_back(std::move(p));
    }
    c.ShopStruct.push_back(std::move(shop));
  }
}

// Needs the component table already in `c`: the recommended indexes are checked against the
// product counts in ShopStruct.
void loadGames(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "games.json");
  const json& games = arrayAt(f, f.doc, "", "gamesShops", 56, 99);
  // Read early but checked after the loop, when the number of games for sale is known.
  c.librarySlots = field<int>(f, f.doc, "", "librarySlots");
  std::set<std::string> names;
  int forSale = 0;
  for (std::size_t i = 0; i < games.size(); ++i) {
    const std::string where = at("gamesShops", i);
    GamesShop g;
    g.nameProduct = field<std::string>(f, games[i], where, "nameProduct");
    g.cost = field<float>(f, games[i], where, "cost");
    g.black = field<bool>(f, games[i], where, "black");
    g.white = field<bool>(f, games[i], where, "white");
    g.img = field<std::string>(f, games[i], where, "img");
    g.recommendedCPU = field<int>(f, games[i], where, "recommendedCPU");
    g.recommendedGPU = field<int>(f, games[i], where, "recommendedGPU");
    g.recommendedRAM = field<int>(f, games[i], where, "recommendedRAM");
    g.forSale = field<bool>(f, games[i], where, "forSale");
    if (g.cost < 0) f.fail(where + "/cost", "must not be negative");
    // Pairs each field with its value and the component kind it points into: 0 for the processor,
    // 2 for the graphics card and 3 for the memory. A change to the order of the kinds in
    // components.json has to be followed here.
    const std::pair<const char*, std::pair<int, std::size_t>> recommended[] = {
        {"recommendedCPU", {g.recommendedCPU, 0}},
        {"recommendedGPU", {g.recommendedGPU, 2}},
        {"recommendedRAM", {g.recommendedRAM, 3}}};
    for (const auto& [key, value] : recommended) {
      const auto& [index, kind] = value;
      // The limit follows the table as loaded, not the minimum counts. If kind 3 has 4 products,
      // recommendedRAM may be 0 to 3, and 4 fails with "(0 to 3)" in the message.
      const auto count = static_cast<int>(c.ShopStruct[kind].dateProduct.size());
      if (index < 0 || index >= count) {
        f.fail(where + "/" + key, "must name a product of component kind " + std::to_string(kind) +
                                      " (0 to " + std::to_string(count - 1) + ")");
      }
    }
    requireUnique(f, names, g.nameProduct, where + "/nameProduct");
    forSale += g.forSale ? 1 : 0;
    c.gamesShops.push_back(std::move(g));
  }
  // The row at kNoGameVideo is a position with a meaning, so reordering games.json can put a game
  // for sale there; this check then stops the load.
  if (c.gamesShops[GameContent::kNoGameVideo].forSale) {
    f.fail(at("gamesShops", GameContent::kNoGameVideo),
           "the game of videos without a game is not for sale");
  }
  // Only games for sale need a slot. With 55 of them, 55 slots or more pass and 54 fail; spare
  // slots are allowed.
  if (c.librarySlots < forSale) {
    f.fail("/librarySlots",
           "needs a slot for each of the " + std::to_string(forSale) + " games for sale");
  }
}

// Loads exactly ten cars. Unlike the component products, their costs need not rise along the list.
void loadCars(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "cars.json");
  const json& cars = arrayAt(f, f.doc, "", "carShop", 10, 10);
  std::set<std::string> names;
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const std::string where = at("carShop", i);
    CarShop car;
    car.carName = field<std::string>(f, cars[i], where, "carName");
    car.carType = field<std::string>(f, cars[i], where, "carType");
    car.cost = field<float>(f, cars[i], where, "cost");
    car.img = field<std::string>(f, cars[i], where, "img");
    // Stricter than the checks on components, games and clothes, where a cost of 0 is accepted.
    if (car.cost <= 0) f.fail(where + "/cost", "must be above 0");
    requireUnique(f, names, car.carName, where + "/carName");
    c.carShop.push_back(std::move(car));
  }
}

// Two groups of exactly twelve outfits each, kept in file order, so an outfit is reached by its
// group and its position in it.
void loadClothes(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "clothes.json");
  const json& types = arrayAt(f, f.doc, "", "clothesShop_", 2, 2);
  for (std::size_t t = 0; t < types.size(); ++t) {
    const std::string where = at("clothesShop_", t);
    ClothesShop type;
    type.genderText = field<std::string>(f, types[t], where, "genderText");
    type.textKey = field<std::string>(f, types[t], where, "textKey");
    const json& outfits = arrayAt(f, types[t], where, "gender", 12, 12);
    // A new set for each group: both groups may have an outfit of the same name, but one group may
    // not have it twice.
    std::set<std::string> names;
    for (std::size_t i = 0; i < outfits.size(); ++i) {
      const std::string ow = where + "/gender/" + std::to_string(i);
      Gender g;
      g.name = field<std::string>(f, outfits[i], ow, "name");
      g.cost = field<float>(f, outfits[i], ow, "cost");
      g.img = field<std::string>(f, outfits[i], ow, "img");
      if (g.cost < 0) f.fail(ow + "/cost", "must not be negative");
      requireUnique(f, names, g.name, ow + "/name");
      type.gender.push_back(std::move(g));
    }
    c.clothesShop_.push_back(std::move(type));
  }
}

void loadPartners(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "partners.json");
  const json& rows = arrayAt(f, f.doc, "", "partners", 4, 4);
  std::set<std::string> names;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = at("partners", i);
    PartnersInfo p;
    p.name = field<std::string>(f, rows[i], where, "name");
    p.viewsPerRevenue = field<int>(f, rows[i], where, "viewsPerRevenue");
    p.FollowersNeed = field<float>(f, rows[i], where, "FollowersNeed");
    p.revenuePerView = field<float>(f, rows[i], where, "revenuePerView");
    // Zero is refused as well as negative numbers, so code that reads this value may divide by it.
    if (p.viewsPerRevenue <= 0) f.fail(where + "/viewsPerRevenue", "must be above 0");
    requireUnique(f, names, p.name, where + "/name");
    c.partners.push_back(std::move(p));
  }
}

void loadAdvertisers(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "advertisers.json");
  const json& rows = arrayAt(f, f.doc, "", "adTypes", 12, 12);
  std::set<std::string> names;
  // One below the lowest threshold allowed, so the first advertiser may ask for 0 followers, while
  // a negative number fails.
  int lastMin = -1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = at("adTypes", i);
    ADType a;
    a.adName = field<std::string>(f, rows[i], where, "adName");
    a.adIMG = field<std::string>(f, rows[i], where, "adIMG");
    a.RevenueMin = field<float>(f, rows[i], where, "RevenueMin");
    a.RevenueMax = field<float>(f, rows[i], where, "RevenueMax");
    a.FollowersMin = field<int>(f, rows[i], where, "FollowersMin");
    // Equal limits are allowed and give a fixed revenue; only a reversed or negative range is
    // refused.
    if (a.RevenueMin < 0 || a.RevenueMax < a.RevenueMin) {
      f.fail(where, "needs 0 <= RevenueMin <= RevenueMax");
    }
    // Strictly rising, so two advertisers cannot share a threshold: 0, 100, 500 pass and 0, 100,
    // 100 fail at the third row.
    if (a.FollowersMin <= lastMin)
      f.fail(where + "/FollowersMin", "must rise along the advertisers");
    lastMin = a.FollowersMin;
    requireUnique(f, names, a.adName, where + "/adName");
    c.adTypes.push_back(std::move(a));
  }
}

// Turns three whole numbers from 0 to 255 into a Color with parts from 0 to 1, always fully
// opaque: [255, 51, 0] becomes 1.0, 0.2, 0.0 with alpha 1.
Color colourAt(const ContentFile& f, const json& entry, const std::string& where, const char* key) {
  const json& rgb = arrayAt(f, entry, where, key, 3, 3);
  float c[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    // The type test comes first, so that get<int>() is not reached for a string or another value
    // it would throw on.
    if (!rgb[i].is_number_integer() || rgb[i].get<int>() < 0 || rgb[i].get<int>() > 255) {
      f.fail(where + "/" + key + "/" + std::to_string(i), "must be a whole number from 0 to 255");
    }
    c[i] = static_cast<float>(rgb[i].get<int>()) / 255.0F;
  }
  return Color{c[0], c[1], c[2], 1.0F};
}

// Three jobs (their rates and prices are kept under job numbers 0 to 2); job 0
// is open from the first level so that a new player always has work, and the
// others open in job order.
std::vector<JobRow> jobsFrom(const ContentFile& f) {
  // Returns the rows instead of filling a GameContent, so that load() and parseJobs() share the
  // same checks.
  std::vector<JobRow> out;
  const json& rows = arrayAt(f, f.doc, "", "jobsVariants", 3, 3);
  int lastLevel = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = at("jobsVariants", i);
    JobRow j;
    j.nameJob = field<std::string>(f, rows[i], where, "nameJob");
    j.jobIMG = field<std::string>(f, rows[i], where, "jobIMG");
    j.LVLJob = field<int>(f, rows[i], where, "LVLJob");
    // Together with the next check this puts a floor of 1 under the later jobs too, so they need
    // no lower limit of their own.
    if (i == 0 && j.LVLJob != 1)
      f.fail(where + "/LVLJob", "must be 1: a new player needs an open job");
    // Equal levels are allowed: 1, 1, 5 passes, while 1, 5, 3 fails at the third job.
    if (j.LVLJob < lastLevel) f.fail(where + "/LVLJob", "must not fall along the jobs");
    lastLevel = j.LVLJob;
    j.colorJob = colourAt(f, rows[i], where, "colorJob");
    // At least four effects for each job, and up to the default limit of 99.
    const json& effects = arrayAt(f, rows[i], where, "jobEffects", 4);
    for (std::size_t e = 0; e < effects.size(); ++e) {
      if (!effects[e].is_string() || effects[e].get<std::string>().empty()) {
        f.fail(where + "/jobEffects/" + std::to_string(e), "must be a sprite name");
      }
      j.jobEffects.push_back(effects[e].get<std::string>());
    }
    out.push_back(std::move(j));
  }
  return out;
}

void loadChannelIcons(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "channel_icons.json");
  // Twelve is a minimum: icons may be added up to 99. Titles and pictures may repeat, as nothing
  // here checks them against each other.
  const json& rows = arrayAt(f, f.doc, "", "channelIcons", 12);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    c.channelIcons.push_back({field<std::string>(f, rows[i], at("channelIcons", i), "img"),
                              field<std::string>(f, rows[i], at("channelIcons", i), "title")});
  }
}

// Identifiers go to an outside service and into its records: a short, plain
// alphabet keeps them safe everywhere they are written.
bool isPlainIdentifier(const std::string& s, std::size_t maxLength) {
  // The length is in bytes, which equals the number of characters for a string that passes the
  // alphabet test.
  return !s.empty() && s.size() <= maxLength &&
         std::all_of(s.begin(), s.end(), [](unsigned char ch) {
           // The lambda takes an unsigned char because isalnum() is undefined for negative values,
           // which the bytes of non-ASCII text can have in a plain char.
           return std::isalnum(ch) != 0 || ch == '_' || ch == '.' || ch == '-';
         });
}

// Keeps the identifiers in file order, so an achievement is found by its position; a new one
// belongs at the end, or the numbers of those after it shift.
void loadAchievements(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "achievements.json");
  const json& rows = arrayAt(f, f.doc, "", "achievements", 14);
  std::set<std::string> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].is_string()) f.fail(at("achievements", i), "must be a string");
    const auto id = rows[i].get<std::string>();
    if (!isPlainIdentifier(id, 64)) {
      f.fail(at("achievements", i), "must be 1 to 64 letters, digits, '_', '.' or '-'");
    }
    // insert() both records the identifier and tells whether it was already there. The message
    // leaves the identifier out; the pointer shows which row repeats.
    if (!seen.insert(id).second) f.fail(at("achievements", i), "repeats an earlier identifier");
    c.achievements.push_back(id);
  }
}

// Every placement needs its interval, so that a misspelt one cannot go unpaced.
void loadAdPacing(const ContentFile& f, AdPacing& pacing) {
  // contains() is false for a document that is not an object, so this test also covers a file with
  // the wrong top level.
  if (!f.doc.contains("adPacing") || !f.doc["adPacing"].is_object())
    f.fail("/adPacing", "must be an object");
  const json& a = f.doc["adPacing"];
  pacing.perHour = field<int>(f, a, "/adPacing", "perHour");
  if (pacing.perHour < 1 || pacing.perHour > 3600)
    f.fail("/adPacing/perHour", "must be from 1 to 3600 ads a game hour");
  if (!a.contains("everySeconds") || !a["everySeconds"].is_object())
    f.fail("/adPacing/everySeconds", "must be an object of seconds by placement");
  const json& every = a["everySeconds"];
  // Two passes make the keys match kPlacements exactly: this one refuses names the game does not
  // have, and the next one, through field(), refuses a placement left out.
  for (const auto& [name, value] : every.items()) {
    const auto& known = AdPacing::kPlacements;
    // `name` is a std::string, so the search compares the characters and not the addresses of the
    // literals.
    if (std::find(known.begin(), known.end(), name) == known.end())
      f.fail("/adPacing/everySeconds/" + name, "is not a placement of the game");
  }
  for (const char* name : AdPacing::kPlacements) {
    const double seconds = field<double>(f, every, "/adPacing/everySeconds", name);
    // Both ends are allowed: 0 sets no interval for the placement, and 86400 seconds is one full
    // day. The negated form would also refuse a value that is not a number.
    if (!(seconds >= 0 && seconds <= 86400))
      f.fail(std::string("/adPacing/everySeconds/") + name, "must be from 0 to 86400 seconds");
    pacing.everySeconds[name] = seconds;
  }
}

// The values are secrets of the build: errors name the setting and the rule, never the value.
void loadServiceSettings(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "services.json");
  ServiceSettings& s = c.serviceSettings;
  s.APP_KEY = field<std::string>(f, f.doc, "", "APP_KEY");
  // The length is checked as well as the alphabet, so a key that was cut short or has a space
  // after it stops the load.
  if (s.APP_KEY.size() != 48 ||
      !std::all_of(s.APP_KEY.begin(), s.APP_KEY.end(),
                   [](unsigned char ch) { return std::isxdigit(ch) != 0; })) {
    f.fail("/APP_KEY", "must be 48 hexadecimal digits");
  }
  loadAdPacing(f, s.adPacing);
  s.LeaderBoard = field<std::string>(f, f.doc, "", "LeaderBoard");
  s.followerLeaderboard = field<std::string>(f, f.doc, "", "followerLeaderboard");
  // Pairs each setting's name with a pointer to its value, so both go through one check and the
  // error can name the setting at fault.
  for (const auto& [key, value] : {std::pair{"LeaderBoard", &s.LeaderBoard},
                                   std::pair{"followerLeaderboard", &s.followerLeaderboard}}) {
    // The exact length is tested here because isPlainIdentifier() sets only an upper limit; that
    // call then adds the test of the alphabet.
    if (value->size() != 18 || !isPlainIdentifier(*value, 18)) {
      f.fail(std::string("/") + key, "must be 18 letters, digits, '_', '.' or '-'");
    }
  }
  if (s.LeaderBoard == s.followerLeaderboard)
    f.fail("/followerLeaderboard", "must differ from LeaderBoard");
}

// Needs loadLanguages() to have run: the table must have exactly as many rows as there are
// languages. Called earlier, it would see a count of 0 and refuse any table with rows, so adding a
// language means adding a text here too.
void loadNotificationTexts(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "notifications.json");
  const json& rows =
      arrayAt(f, f.doc, "", "pushNotificationsTexts", c.languages.size(), c.languages.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string where = at("pushNotificationsTexts", i);
    auto text = field<std::string>(f, rows[i], where, "textToNotification");
    // size() counts bytes, not letters: Cyrillic takes two bytes a letter in UTF-8, so a Russian
    // text has room for about 120 letters.
    if (text.empty() || text.size() > 240)
      f.fail(where + "/textToNotification", "must hold 1 to 240 bytes");
    c.pushNotificationsTexts.push_back(std::move(text));
  }
}

void loadLanguages(const Resources& r, GameContent& c) {
  const ContentFile f = openTable(r, "languages.json");
  // The minimum of two also makes it valid to read rows 0 and 1 below.
  const json& rows = arrayAt(f, f.doc, "", "languages", 2);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    c.languages.push_back({field<std::string>(f, rows[i], at("languages", i), "code"),
                           field<std::string>(f, rows[i], at("languages", i), "name")});
  }
  // The first two rows are fixed by position, so further languages can be added only after them.
  if (c.languages[0].languageCode != "en" || c.languages[1].languageCode != "ru") {
    f.fail("/languages", "row 0 must be \"en\" and row 1 \"ru\"");
  }
}

// Takes the value itself and its pointer, not a key, so the nested links and the top-level policy
// address share one check.
std::string webAddress(const ContentFile& f, const json& v, const std::string& where) {
  if (!v.is_string()) f.fail(where, "must be a string");
  std::string url = v.get<std::string>();
  if (!isWebAddress(url)) f.fail(where, "must be an http:// or https:// address without spaces");
  return url;
}

WebLinks linksFrom(const ContentFile& f) {
  WebLinks links;
  // Tested in full before the loop, since reading an absent key from a const json object is
  // undefined.
  if (!f.doc.is_object() || !f.doc.contains("links") || !f.doc["links"].is_object()) {
    f.fail("/links", "must be an object of link types and addresses");
  }
  // These four types are required. Further entries under "links" are not read and cause no error,
  // so a new link type has to be added to this list as well.
  for (const char* type : {"Icon8", "Privacy", "VK", "Site"}) {
    const std::string where = std::string("/links/") + type;
    if (!f.doc["links"].contains(type))
      f.fail("/links", std::string("missing link '") + type + "'");
    links.byType[type] = webAddress(f, f.doc["links"][type], where);
  }
  // The document is known to be an object by now, so only the presence of the key is left to test;
  // webAddress() checks its type.
  if (!f.doc.contains("adPrivacyPolicy")) f.fail("", "missing field 'adPrivacyPolicy'");
  links.adPrivacyPolicy = webAddress(f, f.doc["adPrivacyPolicy"], "/adPrivacyPolicy");
  return links;
}

}  // namespace

// Applies the rules of load() to text the caller already has; `file` is the name put into the
// errors. The temporary ContentFile lives until linksFrom() has returned its result by value, so
// no reference into it is left behind.
WebLinks GameContent::parseLinks(const std::string& text, const std::string& file) {
  return linksFrom(ContentFile{file, parseContentJson(text, file)});
}

// The same for jobs: a failed rule throws ContentError here just as it does in load().
std::vector<JobRow> GameContent::parseJobs(const std::string& text, const std::string& file) {
  return jobsFrom(ContentFile{file, parseContentJson(text, file)});
}

// Builds the whole content or throws: the first broken rule leaves through an exception and the
// partly filled object is dropped, so a caller does not receive half a set of tables.
GameContent GameContent::load(const Resources& resources) {
  // The loaders append to the lists, so each must run once on a new object. Two orders are
  // binding: components before games, for the recommended hardware, and languages before
  // notification texts, for the row count.
  GameContent c;
  loadSkills(resources, c);
  loadComponents(resources, c);
  loadGames(resources, c);
  loadCars(resources, c);
  loadClothes(resources, c);
  loadPartners(resources, c);
  loadAdvertisers(resources, c);
  c.jobs = jobsFrom(openTable(resources, "jobs.json"));
  loadChannelIcons(resources, c);
  loadAchievements(resources, c);
  loadLanguages(resources, c);
  c.links = linksFrom(openTable(resources, "links.json"));
  loadServiceSettings(resources, c);
  loadNotificationTexts(resources, c);
  c.requestedQualites = loadRequestedQualities(resources);
  return c;
}

}  // namespace kv
