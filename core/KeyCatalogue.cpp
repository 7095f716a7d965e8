// SPDX-License-Identifier: MIT
#include "core/KeyCatalogue.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "core/StoreKeys.h"
#include "core/TextSize.h"

namespace kv {

namespace {

// Shares the number space with real table indexes, so the two stay distinct only while a table has
// at most 100 rows (indexes 0 to 99).
constexpr int kNone = 100;  // "nothing chosen" in the selection keys
constexpr int kJobs = 3;
constexpr int kNewsSlots = 4;
constexpr int kTopRanks = 3;
constexpr int kTopFields = 6;
constexpr int kProductionQualities = 6;
constexpr int kSkillQualities = 3;
constexpr int kStoredComments = 3;
// Kinds 0 to 9, so that a kind is one digit. familyKey relies on that width to tell a shop level
// key from a game ownership key.
constexpr int kComponentKinds = 10;
constexpr int kTutorialEnd = 43;
// Achievements are numbered from 1, so the accepted numbers are 1 to 13 and 0 is refused.
constexpr int kLastAchievement = 13;
// The name entries' limits, in characters (code points).
constexpr int kNameLength = 24;
constexpr int kVideoNameLength = 60;
// Far above anything play reaches (levels, shop parts and skills hand out points a few at
// a time), and far enough below the int limit that adding to a point never wraps.
constexpr int kMaxPoints = 1'000'000;
// A recording or a rendering lasts at most 89 s, and the countdown stops at 0.
constexpr double kRecordingTimeLimit = 3600;
// Counts and money grow without a cap in play, but a float counter near its limit turns
// into an infinity at the first sum, blanking the HUD and poisoning every rule after it.
constexpr double kMaxCount = 1e30;
// Texts the game writes itself from its tables (comments, nicknames, the results' breakdown).
constexpr std::size_t kMaxTextBytes = 64 * 1024;

using Check = std::function<std::optional<std::string>(const PrefStore::Value&)>;

// What a key may hold: the stored type, then a test of the value. The check reads the variant with
// std::get, which throws on another type, so compare `type` before calling `check`. It returns
// nullopt when the value is accepted, otherwise the reason as a phrase that follows the key's
// name.
struct Rule {
  KeyType type;
  Check check;
};

// Formats a bound or a value for a message without trailing zeros: 3600 becomes "3600.000000",
// then "3600.", then "3600", while 0.5 stays "0.5". From 1e15 up it switches to %g, so 1e30 reads
// "1e+30" and not as a string of 31 digits.
std::string num(double v) {
  if (std::fabs(v) >= 1e15) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
  std::string s = std::to_string(v);
  // The decimal point stops the trimming, so the zeros of a whole number survive: "100.000000" is
  // cut to "100." and not to "1".
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// --- value rules -----------------------------------------------------------

Rule intIn(int lo, int hi) {
  // Both ends are accepted. The bounds are captured by value because the rule outlives this call.
  return {KeyType::Int, [lo, hi](const PrefStore::Value& v) -> std::optional<std::string> {
            const int i = std::get<std::int32_t>(v);
            if (i < lo || i > hi) {
              return "must be from " + std::to_string(lo) + " to " + std::to_string(hi) +
                     ", holds " + std::to_string(i);
            }
            return std::nullopt;
          }};
}
// Flags are stored as ints, so a float 1 is refused for its type before its value is looked at.
Rule flag() {
  return intIn(0, 1);
}
Rule intAtLeast(int lo) {
  return intIn(lo, std::numeric_limits<std::int32_t>::max());
}
Rule anyInt() {
  // The lower bound is the smallest int, so the range test can't fail and only the type counts.
  return intAtLeast(std::numeric_limits<std::int32_t>::min());
}

// An index into a table of `size` rows, or the "nothing chosen" marker when allowed.
Rule indexInto(int size, const char* table, bool noneAllowed) {
  // `table` is kept as a bare pointer inside the returned rule, so pass a string literal or
  // something that lives as long as the rule.
  return {KeyType::Int,
          [size, table, noneAllowed](const PrefStore::Value& v) -> std::optional<std::string> {
            const int i = std::get<std::int32_t>(v);
            // With 5 rows the indexes 0 to 4 pass, and 100 passes only if `noneAllowed` is set. An
            // empty table accepts no index at all, which leaves the marker as the one possible
            // value.
            if ((i >= 0 && i < size) || (noneAllowed && i == kNone)) return std::nullopt;
            return "must index the " + std::string(table) + " table (0 to " +
                   std::to_string(size - 1) + (noneAllowed ? ", or 100 for none" : "") +
                   "), holds " + std::to_string(i);
          }};
}

Rule intOneOf(std::vector<int> allowed) {
  // The list is moved into the closure, so the rule owns it and the caller's vector may go away.
  return {KeyType::Int,
          [allowed = std::move(allowed)](const PrefStore::Value& v) -> std::optional<std::string> {
            const int i = std::get<std::int32_t>(v);
            for (const int a : allowed) {
              if (a == i) return std::nullopt;
            }
            std::string list;
            for (const int a : allowed) list += (list.empty() ? "" : ", ") + std::to_string(a);
            return "must be one of " + list + ", holds " + std::to_string(i);
          }};
}

// Every float must be finite: NaN would buy anything, an infinity blanks the counters.
Rule floatIn(double lo, double hi) {
  return {KeyType::Float, [lo, hi](const PrefStore::Value& v) -> std::optional<std::string> {
            const float f = std::get<float>(v);
            // This test has to come before the range test: NaN compares false with both bounds, so
            // `f < lo || f > hi` alone would let it through.
            if (!std::isfinite(f)) return std::string("must be a finite number");
            if (f < lo || f > hi)
              return "must be from " + num(lo) + " to " + num(hi) + ", holds " + num(f);
            return std::nullopt;
          }};
}
Rule count() {
  return floatIn(0, kMaxCount);
}
Rule anyFloat() {
  // "Any" still means finite and within 1e30 on either side of zero. It differs from count() in
  // taking negative values.
  return floatIn(-kMaxCount, kMaxCount);
}
Rule points() {
  return intIn(0, kMaxPoints);
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "é" is
// stored as C3 A9: C3 is counted, A9 is not, which gives 1. The text isn't checked for being valid
// UTF-8.
std::size_t codePoints(std::string_view s) {
  std::size_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  return n;
}

// The limit is in bytes, unlike name(), which counts characters. It bounds the size of stored
// text, whatever its script.
Rule textUpTo(std::size_t bytes) {
  return {KeyType::String, [bytes](const PrefStore::Value& v) -> std::optional<std::string> {
            const std::string& s = std::get<std::string>(v);
            if (s.size() <= bytes) return std::nullopt;
            return "must be at most " + std::to_string(bytes) + " bytes long, holds " +
                   std::to_string(s.size());
          }};
}
Rule anyString() {
  return textUpTo(kMaxTextBytes);
}

// A name as its entry takes it: at most `limit` characters.
Rule name(std::size_t limit) {
  // Only the upper limit is checked, so an empty name passes.
  return {KeyType::String, [limit](const PrefStore::Value& v) -> std::optional<std::string> {
            const std::size_t n = codePoints(std::get<std::string>(v));
            if (n <= limit) return std::nullopt;
            return "must be at most " + std::to_string(limit) +
                   " characters long (the name entry's limit), holds " + std::to_string(n);
          }};
}

// The same rule as the game applies to the stored language code before it names a file.
Rule languageCode() {
  return {KeyType::String, [](const PrefStore::Value& v) -> std::optional<std::string> {
            const std::string& s = std::get<std::string>(v);
            // After the loop `i` is the length of the leading run of lower-case letters. An empty
            // string or "EN" gives 0 and fails the test for 2 or 3 letters.
            std::size_t i = 0;
            while (i < s.size() && s[i] >= 'a' && s[i] <= 'z') ++i;
            bool ok = i >= 2 && i <= 3;
            if (ok && i < s.size()) {
              // What follows the letters must be one hyphen and at least one letter or digit, so
              // "pt-BR" passes and "en-" doesn't. A second hyphen, a dot or a slash ends the loop
              // with `ok` false, which keeps path characters out of a file name built from the
              // code.
              ok = s[i] == '-' && i + 1 < s.size();
              for (std::size_t j = i + 1; ok && j < s.size(); ++j) {
                const char c = s[j];
                ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
              }
            }
            if (ok) return std::nullopt;
            return "must be a language code such as \"en\" or \"pt-BR\", holds \"" + s + "\"";
          }};
}

// --- key shapes -------------------------------------------------------------

// A decimal index as the game writes it: digits without leading zeros.
std::optional<int> parseIndex(std::string_view digits) {
  // Three digits cap the result at 999, so the sum below can't overflow however long the key is.
  if (digits.empty() || digits.size() > 3) return std::nullopt;
  // Gives each index a single spelling: "7" is accepted and "07" is not, while "0" alone is still
  // valid.
  if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
  int n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// `prefix` + index, with the index below `size`.
std::optional<int> prefixed(std::string_view key, std::string_view prefix, int size) {
  // Callers test whether the optional holds a value, not the number in it, so index 0 counts as a
  // match.
  if (!key.starts_with(prefix)) return std::nullopt;
  // The whole remainder has to be a number. A longer key that merely begins with the same prefix
  // therefore fails here and is left to the other families.
  auto i = parseIndex(key.substr(prefix.size()));
  if (!i || *i >= size) return std::nullopt;
  return i;
}

// index + `suffix`, with the index below `size`.
std::optional<int> suffixed(std::string_view key, std::string_view suffix, int size) {
  if (!key.ends_with(suffix)) return std::nullopt;
  // The subtraction can't wrap because the key is known to end with the suffix. A key that is only
  // the suffix leaves no digits, and parseIndex refuses it.
  auto i = parseIndex(key.substr(0, key.size() - suffix.size()));
  if (!i || *i >= size) return std::nullopt;
  return i;
}

int sizeOf(const auto& table) {
  return static_cast<int>(table.size());
}

// Looks up keys that have one fixed name. The table is built on each call because many bounds come
// from the loaded content, for example the number of games or languages.
std::optional<Rule> exactKey(std::string_view key, const GameContent& c) {
  const int games = sizeOf(c.gamesShops);
  const int ads = sizeOf(c.adTypes);
  // Outfits are counted from the first character type, and that count serves all types. The test
  // for an empty table is needed because front() on an empty vector is undefined.
  const int outfits = c.clothesShop_.empty() ? 0 : sizeOf(c.clothesShop_.front().gender);
  struct Entry {
    std::string_view key;
    Rule rule;
  };
  const Entry table[] = {
      // set-up and identity
      {keys::FirstLoad, flag()},
      {keys::JobRevenueStart, flag()},
      {keys::CharacterDoesntCreated, flag()},
      {keys::CreatedChannel, flag()},
      {keys::CreatedCharacter, flag()},
      {keys::NameChannel, name(kNameLength)},
      {keys::CharacterName, name(kNameLength)},
      {keys::selectedIcoChannel, indexInto(sizeOf(c.channelIcons), "channel icon", true)},
      {keys::CharacterType, indexInto(sizeOf(c.clothesShop_), "character type", false)},
      {keys::selectedIcoCharacter, indexInto(outfits, "outfit", true)},
      // progress
      {keys::Money, count()},
      {keys::Followers, count()},
      {keys::LVL, intAtLeast(1)},
      {keys::EXP, count()},
      {keys::EXPMAX, count()},
      {keys::Points, points()},
      {keys::SkillPoints, points()},
      {keys::TimeInGame, count()},
      {keys::AllVideos, intAtLeast(0)},
      {keys::VideosViews, count()},
      // clock and news
      {keys::Day, intAtLeast(0)},
      {keys::DatePost, intAtLeast(0)},
      {keys::DateEndPost, intIn(0, 24)},
      {keys::NewsRefreshed, flag()},
      {keys::ADTypeBuff, indexInto(ads, "advertiser", false)},
      {keys::BuffSkillInt, indexInto(sizeOf(c.skills), "skill", false)},
      // video in production
      {keys::VideoRecording, intIn(0, 2)},
      {keys::TimeRecording, floatIn(-kRecordingTimeLimit, kRecordingTimeLimit)},
      {keys::RecordingPhaseTotal, count()},  // the running phase's length, for the panel's bars
      {keys::RecordingPhaseOf, intIn(0, 2)},
      {keys::NameVideo, name(kVideoNameLength)},
      {keys::GameSelected, indexInto(games, "game", true)},
      {keys::ADSelected, indexInto(ads, "advertiser", true)},
      {keys::SponsoredToVideo, count()},
      {keys::CameraPoints, points()},
      {keys::MontagePoints, points()},
      {keys::VoicePoints, points()},
      {keys::QualityPoints, points()},
      {keys::BackgroundPoints, points()},
      {keys::MusicPoints, points()},
      {keys::HumorPoints, points()},
      {keys::CreativityPoints, points()},
      {keys::LampPoints, points()},
      {keys::index, indexInto(sizeOf(c.requestedQualites), "video type", false)},
      // results of the finished video
      {keys::ValuesOfVideo, flag()},
      {keys::Views, count()},
      {keys::Comments, count()},
      {keys::Likes, count()},
      {keys::Dislikes, count()},
      {keys::Revenue, anyFloat()},
      {keys::FollowersPlus, anyInt()},
      {keys::FollowersPlusLarge, count()},
      {keys::CommentResults, flag()},
      {keys::CommentsForVideo, flag()},
      {keys::ResultsBreakdown, anyString()},
      // economy
      {keys::AllBuyedGames, intIn(0, c.librarySlots)},
      {keys::PartnersInt, indexInto(sizeOf(c.partners), "partner program", true)},
      // jobs
      {keys::ClickJob, intAtLeast(0)},
      {keys::JobBlocked, flag()},
      {keys::JobDelay, anyFloat()},
      {keys::X2MoneyBonusJob, anyFloat()},
      // streaming
      {keys::StreamDelay, anyFloat()},
      {keys::ValuesUpdated, flag()},
      // tutorial and games service
      {keys::educationStep, intIn(0, kTutorialEnd)},
      {keys::education, intIn(0, 2)},
      {keys::LVLONSAVE, intAtLeast(0)},
      {keys::FollowersOnSave, count()},
      // settings, language, consent
      {keys::SoundOn, flag()},
      {keys::MusicOn, flag()},
      {keys::EffectsVolume, intIn(0, 100)},
      {keys::MusicVolume, intIn(0, 100)},
      {keys::TextSize, intOneOf({textsize::kChoices.begin(), textsize::kChoices.end()})},
      {keys::ReduceMotion, intIn(0, 1)},
      {keys::HighContrast, flag()},
      {keys::ColourSafePalette, intIn(0, 2)},
      {keys::SelectedLanguage, indexInto(sizeOf(c.languages), "language", false)},
      {keys::SelectedLanguage_, languageCode()},
      {keys::result_gdpr, flag()},
      {keys::result_gdpr_sdk, flag()},
      // the window and the ways to press
      {keys::Fullscreen, flag()},
      {keys::HoldRepeatsTaps, flag()},
      {keys::ToggleInsteadOfHold, flag()},
  };
  for (const auto& e : table) {
    if (e.key == key) return e.rule;
  }
  return std::nullopt;
}

// Recognises numbered keys by a fixed prefix or suffix plus an index, and the top video keys by
// their rank. The first match returns, so a new family whose names can overlap an older one needs
// its place in the order chosen with care.
std::optional<Rule> familyKey(std::string_view key, const GameContent& c) {
  const int games = sizeOf(c.gamesShops);
  const int skills = sizeOf(c.skills);
  const int outfits = c.clothesShop_.empty() ? 0 : sizeOf(c.clothesShop_.front().gender);

  // A component kind is one digit, so "Shop0" + kind never reads as "Shop1" + game, or the reverse.
  if (auto kind = prefixed(key, keys::shopLevel.prefix, kComponentKinds);
      kind && key.size() == keys::shopLevel.prefix.size() + 1) {
    // A kind with no row in the content counts as having 0 products, so the only level its key may
    // hold is 0.
    const int products = *kind < sizeOf(c.ShopStruct)
                             ? sizeOf(c.ShopStruct[static_cast<std::size_t>(*kind)].dateProduct)
                             : 0;
    // The upper end is the number of products, not the last index: 5 products allow levels 0 to 5.
    return intIn(0, products);
  }
  if (prefixed(key, keys::gameOwned.prefix, games)) return flag();
  if (prefixed(key, keys::skillLevel.prefix, skills)) return intAtLeast(1);
  if (prefixed(key, keys::skillExp.prefix, skills)) return count();
  if (prefixed(key, keys::skillNeedExp.prefix, skills)) return count();
  if (prefixed(key, keys::requestedPoints.prefix, kProductionQualities)) return anyInt();
  if (prefixed(key, keys::requestedSkills.prefix, kSkillQualities)) return anyInt();
  if (prefixed(key, keys::comment.prefix, kStoredComments)) return anyString();
  if (prefixed(key, keys::nick.prefix, kStoredComments)) return anyString();
  // The accepted kinds have a gap, 1 being refused, so a range rule would not do.
  if (prefixed(key, keys::commentKind.prefix, kStoredComments)) return intOneOf({0, 2, 3, 4});
  // Here the slot number is in the key and the game's index is the value. "Nothing chosen" isn't
  // accepted, so a stored slot has to name a real game.
  if (prefixed(key, keys::positionInLibrary.prefix, c.librarySlots))
    return indexInto(games, "game", false);
  if (prefixed(key, keys::carOwned.prefix, sizeOf(c.carShop))) return flag();
  if (prefixed(key, keys::jobRevenue.prefix, kJobs)) return count();
  if (prefixed(key, keys::jobUpgradeCost.prefix, kJobs)) return count();
  // prefixed() accepts 0, so the lower end is tested separately. The size passed is one past the
  // last number because that bound is exclusive.
  if (auto n = prefixed(key, keys::achievement.prefix, kLastAchievement + 1); n && *n >= 1)
    return flag();
  // From here the number comes before the fixed text, so the key is matched from its end.
  if (suffixed(key, keys::clothesOwned.suffix, outfits)) return flag();
  if (suffixed(key, keys::partnerOpen.suffix, sizeOf(c.partners))) return flag();
  if (suffixed(key, keys::adTypeOpen.suffix, sizeOf(c.adTypes))) return flag();
  if (suffixed(key, keys::newsGame.suffix, kNewsSlots)) return indexInto(games, "game", false);

  // Vid + rank + (field digit | "Name" | "SelectedGame" | "Type")
  const std::size_t rank = keys::kTopVideoPrefix.size();
  // The length test guards the read of key[rank] and also ensures that something follows the rank
  // digit.
  if (key.size() > rank + 1 && key.starts_with(keys::kTopVideoPrefix) && key[rank] >= '0' &&
      key[rank] < '0' + kTopRanks) {
    // For "Vid1Name" the rank digit is '1' and `rest` is "Name". A single digit from 0 to 5 in its
    // place is a numeric field.
    const std::string_view rest = key.substr(rank + 1);
    if (rest.size() == 1 && rest[0] >= '0' && rest[0] < '0' + kTopFields) return anyFloat();
    if (rest == keys::kTopVideoName) return name(kVideoNameLength);
    if (rest == keys::kTopVideoGame) return indexInto(games, "game", false);
    if (rest == keys::kTopVideoType)
      return indexInto(sizeOf(c.requestedQualites), "video type", false);
  }
  return std::nullopt;
}

// Fixed names are tried before the numbered families, so an exact entry wins if a key fits both.
// catalogueType and checkStoreEntry both come through here, which keeps the type one reports equal
// to the type the other demands.
std::optional<Rule> ruleFor(std::string_view key, const GameContent& content) {
  if (auto r = exactKey(key, content)) return r;
  return familyKey(key, content);
}

}  // namespace

const char* keyTypeName(KeyType type) {
  switch (type) {
    case KeyType::Int:
      return "int";
    case KeyType::Float:
      return "float";
    case KeyType::String:
      return "string";
  }
  // Reached only for a value outside the cases above, such as a bad cast. The caller still gets a
  // printable string.
  return "?";
}

// Compares against keyTypeName, so the two directions can't drift apart. The match is exact: "int"
// is found, while "Int" gives nullopt. A new type has to be added to this list as well as to the
// switch.
std::optional<KeyType> keyTypeFromName(std::string_view name) {
  for (const KeyType t : {KeyType::Int, KeyType::Float, KeyType::String}) {
    if (name == keyTypeName(t)) return t;
  }
  return std::nullopt;
}

KeyType typeOf(const PrefStore::Value& value) {
  if (std::holds_alternative<std::int32_t>(value)) return KeyType::Int;
  if (std::holds_alternative<float>(value)) return KeyType::Float;
  // Whatever is neither an int nor a float is reported as a string, so a further alternative in
  // the variant would need its own test above this line.
  return KeyType::String;
}

std::optional<KeyType> catalogueType(std::string_view key, const GameContent& content) {
  if (auto r = ruleFor(key, content)) return r->type;
  return std::nullopt;
}

// Tests the key, then the type, then the value, and returns the first failure. nullopt means the
// entry is accepted. The messages leave out the key and begin with a verb, so the caller can put
// the key in front.
std::optional<std::string> checkStoreEntry(std::string_view key, const PrefStore::Value& value,
                                           const GameContent& content) {
  const auto rule = ruleFor(key, content);
  if (!rule) return std::string("is not a key this version of the game knows");
  // This has to precede the check, whose std::get would throw std::bad_variant_access on a value
  // of another type.
  if (typeOf(value) != rule->type) {
    return std::string("must be of type ") + keyTypeName(rule->type) + ", is " +
           keyTypeName(typeOf(value));
  }
  return rule->check(value);
}

}  // namespace kv
