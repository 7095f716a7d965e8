// SPDX-License-Identifier: MIT
#include "app/game/SaveFile.h"

#include <openssl/evp.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <set>

#include "core/KeyCatalogue.h"

namespace kv {

namespace {

using nlohmann::json;

// Turns stored values into the text of a save and back. Writing makes a JSON entry of each value,
// gathers the entries into one content object, hashes its compact dump and lays the same values
// out by hand. Reading checks size, nesting, format, version and checksum, in that order, before
// it looks at an entry; then EntryReader decodes each one and a rule for its list judges key and
// value. History counts are compared with their rows last, as that needs the whole list. A broken
// rule throws, so a caller gets complete contents or none.
std::string toHex(const unsigned char* bytes, std::size_t n) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xF];
  }
  return out;
}

// The inverse of toHex, as strict as its output: an odd length, an upper-case digit or any other
// character gives nullopt. Empty text decodes to an empty string, which is not a failure.
std::optional<std::string> fromHex(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = digit(hex[i]);
    const int lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
  }
  return out;
}

// Shifts put the most significant byte first whatever the machine's byte order, so 1.0F gives
// "3f800000" everywhere. EntryReader::value rebuilds the float in that same order.
std::string bitsHex(float f) {
  const auto bits = std::bit_cast<std::uint32_t>(f);
  const unsigned char bytes[] = {
      static_cast<unsigned char>(bits >> 24), static_cast<unsigned char>(bits >> 16),
      static_cast<unsigned char>(bits >> 8), static_cast<unsigned char>(bits)};
  return toHex(bytes, sizeof bytes);
}

// Uses the JSON library's own rule: dump() in its default strict mode throws type_error on invalid
// UTF-8. A string that passes here can therefore be dumped later without throwing.
bool isValidUtf8(const std::string& s) {
  try {
    (void)json(s).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

std::string isoTime(std::time_t t) {
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

json entryJson(const std::string& key, const PrefStore::Value& value) {
  json e = {{"key", key}, {"type", keyTypeName(typeOf(value))}};
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    e["value"] = *i;
  } else if (const auto* f = std::get_if<float>(&value)) {
    // A non-finite value has no JSON number; the bits keep it, and the import refuses it.
    e["value"] = std::isfinite(*f) ? json(static_cast<double>(*f)) : json(nullptr);
    e["bits"] = bitsHex(*f);
  } else {
    const auto& s = std::get<std::string>(value);
    if (isValidUtf8(s)) {
      e["value"] = s;
    } else {
      // The stored text must be valid UTF-8, or the strict dumps in entryLines and writeSaveText
      // would throw. Replacement loses bytes, so the reader takes the string from "hex" whenever
      // that member is present.
      e["value"] = json(s).dump(-1, ' ', false, json::error_handler_t::replace);
      e["hex"] = toHex(reinterpret_cast<const unsigned char*>(s.data()), s.size());
    }
  }
  return e;
}

// Reads one entry of "store"; `where` names it in errors.
struct EntryReader {
  // A reference, so the file name must outlive the reader; readSaveText builds one per entry from
  // its own parameter.
  const std::string& file;
  // Starts as a position such as "/content/store/3" and is changed to name the key once that has
  // been read.
  std::string where;

  // Being noreturn, it lets the checks below go straight on to use what they tested, and lets
  // value() end without a return.
  [[noreturn]] void fail(const std::string& rule) const { throw SaveFileError(file, where, rule); }

  // The test comes first so that a missing member is reported as a SaveFileError with its place,
  // not as the library's own exception from at().
  const json& member(const json& e, const char* name) const {
    if (!e.contains(name)) fail(std::string("has no \"") + name + "\"");
    return e.at(name);
  }

  PrefStore::Value value(const json& e, KeyType type) const {
    const json& v = member(e, "value");
    switch (type) {
      case KeyType::Int: {
        // The parser's number type decides: 3 is accepted, while 3.0 is a floating-point number
        // and is refused.
        if (!v.is_number_integer()) fail("an int value must be a whole number");
        const auto n = v.get<std::int64_t>();
        if (n < INT32_MIN || n > INT32_MAX) fail("the value does not fit a 32-bit int");
        return static_cast<std::int32_t>(n);
      }
      case KeyType::Float: {
        const json& b = member(e, "bits");
        if (!b.is_string() || b.get<std::string>().size() != 8)
          fail("\"bits\" must be 8 hex digits");
        const auto bytes = fromHex(b.get<std::string>());
        if (!bytes) fail("\"bits\" must be 8 hex digits");
        std::uint32_t bits = 0;
        // Each byte moves the earlier ones up by eight bits: 3f 80 00 00 becomes 0x3F, 0x3F80 and
        // finally 0x3F800000, which is 1.0F. The cast to unsigned char keeps bytes from 0x80 up
        // from being sign-extended over the bits already gathered.
        for (const char c : *bytes) bits = (bits << 8) | static_cast<unsigned char>(c);
        const auto f = std::bit_cast<float>(bits);
        // Must precede the comparison below: a NaN equals nothing, so it would be reported as a
        // disagreement instead.
        if (!std::isfinite(f)) fail("must be a finite number");
        // Compared as doubles: every float is exactly a double, and a decimal beyond the
        // float range must not be narrowed.
        if (!v.is_number() || v.get<double>() != static_cast<double>(f)) {
          // The decimal must be the float's exact value as a double. For bits 3dcccccd,
          // 0.10000000149011612 agrees and a hand-typed 0.1 does not.
          fail("\"value\" and \"bits\" disagree");
        }
        return f;
      }
      case KeyType::String: {
        if (!v.is_string()) fail("a string value must be a JSON string");
        // Without "hex" the JSON string is the value itself. With it, "value" still has to be a
        // string, but its text is ignored.
        if (!e.contains("hex")) return v.get<std::string>();
        const json& h = e.at("hex");
        auto bytes = h.is_string() ? fromHex(h.get<std::string>()) : std::nullopt;
        if (!bytes) fail("\"hex\" must be pairs of lower-case hex digits");
        return *bytes;
      }
    }
    fail("unknown type");
  }
};

// A JSON array laid out one entry a line, each after `indent`.
// A JSON array laid out one entry a line, each after `indent`.
std::string entryLines(const nlohmann::json& entries, const std::string& indent) {
  if (entries.empty()) return "[]";
  std::string out = "[";
  for (std::size_t i = 0; i < entries.size(); ++i)
    out += (i == 0 ? "\n" : ",\n") + indent + entries[i].dump();
  // The closing bracket stands one space to the left of the entries, so `indent` must hold at
  // least one character: substr(1) throws on an empty string.
  return out + "\n" + indent.substr(1) + "]";
}

// Each board's count names rows that the file holds: the service reads that many.
void checkHistoryCounts(const std::map<std::string, PrefStore::Value>& records,
                        const std::string& fileName) {
  // For "hist:a:n" holding 2, the prefix "hist:a:" is kept and rows "hist:a:0" and "hist:a:1" must
  // exist. A count of 0 needs no rows, and rows beyond the count are not refused.
  for (const auto& [key, value] : records) {
    if (!key.starts_with("hist:") || !key.ends_with(":n")) continue;
    const std::string board = key.substr(0, key.size() - 1);
    // std::get throws on another type, so the records must have passed checkGamesRecord, which
    // accepts a key ending in ":n" only with an int.
    const auto n = std::get<std::int32_t>(value);
    for (std::int32_t i = 0; i < n; ++i) {
      if (!records.contains(board + std::to_string(i))) {
        throw SaveFileError(fileName, "games record '" + key + "'",
                            "counts " + std::to_string(n) + " rows, but row " + std::to_string(i) +
                                " is not in the file");
      }
    }
  }
}

}  // namespace

// The games service's record keys: "ach:<id>" and "best:<board>" hold text,
// "hist:<board>:<i>" a score and its date, "hist:<board>:n" how many there are.
std::optional<std::string> checkGamesRecord(const std::string& key, const PrefStore::Value& value) {
  // Row indexes have at most six digits.
  constexpr std::int32_t kMaxHistory = 999'999;
  constexpr std::size_t kMaxRecordText = 64;
  // A colon is not allowed in an id, so the colons in a record key can only be separators.
  auto idOk = [](std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (const char c : id) {
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '.' || c == '-';
      if (!ok) return false;
    }
    return true;
  };
  const std::string_view k = key;
  const auto* text = std::get_if<std::string>(&value);
  const bool isString = text != nullptr;
  // A date, a score, or both: never more than a short line.
  if (isString && text->size() > kMaxRecordText) {
    return "must be at most " + std::to_string(kMaxRecordText) + " bytes long, holds " +
           std::to_string(text->size());
  }
  if (k.starts_with("ach:") && idOk(k.substr(4))) {
    return isString ? std::nullopt : std::optional<std::string>("must be of type string");
  }
  if (k.starts_with("best:") && idOk(k.substr(5))) {
    return isString ? std::nullopt : std::optional<std::string>("must be of type string");
  }
  if (k.starts_with("hist:")) {
    const std::string_view rest = k.substr(5);
    // Splits at the last colon: "hist:a:12" gives id "a" and tail "12". A key with no second
    // colon, such as "hist:n", falls through to the refusal at the end.
    const auto colon = rest.rfind(':');
    if (colon != std::string_view::npos && idOk(rest.substr(0, colon))) {
      const std::string_view tail = rest.substr(colon + 1);
      if (tail == "n") {
        const auto* n = std::get_if<std::int32_t>(&value);
        if (n == nullptr) return std::string("must be of type int");
        if (*n < 0 || *n > kMaxHistory) {
          return "must be from 0 to " + std::to_string(kMaxHistory) + ", holds " +
                 std::to_string(*n);
        }
        return std::nullopt;
      }
      // Leading zeros pass here, but checkHistoryCounts looks rows up by plain decimal index, so
      // "007" does not stand in for row 7.
      if (!tail.empty() && tail.size() <= 6 &&
          tail.find_first_not_of("0123456789") == std::string_view::npos) {
        return isString ? std::nullopt : std::optional<std::string>("must be of type string");
      }
    }
  }
  return std::string("is not a record the games service keeps");
}

std::string sha256Hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  // The smart pointer frees the context on the throwing path as well.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), digest, &n) != 1) {
    throw std::runtime_error("SHA-256 is not available");
  }
  return toHex(digest, n);
}

// Laid out for a reader: the envelope first, one store entry per line. The checksum is of
// the compact dump of "content", which the reader recomputes from what it parsed, so the
// layout may change without breaking it.
std::string writeSaveText(const SaveContents& contents, const std::string& gameVersion,
                          std::time_t exportedAt) {
  // An explicit array, because a default json is null: an empty store would then be hashed as null
  // and not as the [] written below.
  json store = json::array();
  for (const auto& [key, value] : contents.store) store.push_back(entryJson(key, value));
  json records = json::array();
  for (const auto& [key, value] : contents.gamesRecords) records.push_back(entryJson(key, value));
  // This object is what gets hashed, while the text below is assembled by hand. A member added,
  // dropped or altered in one must change in the other too, or readSaveText will refuse the file
  // on its checksum.
  const json content = {{"gameVersion", gameVersion},
                        {"exportedAt", isoTime(exportedAt)},
                        {"store", store},
                        {"services", {{"gamesRecords", records}}}};
  std::string out = "{\n";
  out += " \"format\": " + json(kSaveFormat).dump() + ",\n";
  out += " \"formatVersion\": " + std::to_string(kSaveFormatVersion) + ",\n";
  out += " \"content\": {\n";
  out += "  \"gameVersion\": " + content["gameVersion"].dump() + ",\n";
  out += "  \"exportedAt\": " + content["exportedAt"].dump() + ",\n";
  out += "  \"services\": {\"gamesRecords\": " + entryLines(records, "    ") + "},\n";
  out += "  \"store\": " + entryLines(store, "   ") + "\n },\n";
  out += " \"sha256\": " + json(sha256Hex(content.dump())).dump() + "\n}\n";
  return out;
}

SaveContents readSaveText(const std::string& text, const std::string& fileName,
                          const GameContent& content) {
  json doc;
  // The parser itself keeps its own stack, but dumping the content for its checksum (and
  // destroying it) recurse: nesting is refused while parsing, before either runs.
  const json::parser_callback_t depthLimit = [&](int depth, json::parse_event_t event, json&) {
    // SaveFileError is not a json::exception, so it passes the catch around the parse and keeps
    // its own message.
    if (depth > kSaveMaxDepth &&
        (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)) {
      throw SaveFileError(fileName, "(file)",
                          "nests deeper than " + std::to_string(kSaveMaxDepth) +
                              " levels: this is not a Kelvane save");
    }
    // Returning false would make the parser silently discard the value.
    return true;
  };
  // Checked before parsing, so an over-long text costs no parse.
  if (text.size() > kSaveMaxBytes) {
    throw SaveFileError(fileName, "(file)",
                        "is larger than " + std::to_string(kSaveMaxBytes / (1024 * 1024)) +
                            " MB: this is not a Kelvane save");
  }
  try {
    doc = json::parse(text, depthLimit);
  } catch (const json::exception& e) {
    throw SaveFileError(fileName, "(file)",
                        std::string("is not a complete JSON document (") + e.what() + ")");
  }
  auto fail = [&](const std::string& where, const std::string& rule) -> void {
    throw SaveFileError(fileName, where, rule);
  };
  // The order of the tests matters: operator[] throws on a document that is not an object, and
  // would insert a null for a missing member.
  if (!doc.is_object() || !doc.contains("format") || doc["format"] != kSaveFormat) {
    fail("/format", std::string("is not \"") + kSaveFormat + "\": this is not a Kelvane save");
  }
  if (!doc.contains("formatVersion") || !doc["formatVersion"].is_number_integer()) {
    fail("/formatVersion", "must be a whole number");
  }
  // Read in the type the parser chose: a number past the signed range read as signed
  // would wrap and be reported as a small one.
  const json& v = doc["formatVersion"];
  const std::string shown = v.dump();
  // The parser stores a non-negative whole number as unsigned and a negative one as signed. So 2
  // is compared as unsigned and is newer than 1, while -3 is compared as signed, is not newer, and
  // is refused by the next range test.
  const bool newer = v.is_number_unsigned() ? v.get<std::uint64_t>() > kSaveFormatVersion
                                            : v.get<std::int64_t>() > kSaveFormatVersion;
  if (newer) {
    fail("/formatVersion", "is " + shown +
                               ": the save comes from a newer version of the game, which this one "
                               "cannot read (it reads versions 1 to " +
                               std::to_string(kSaveFormatVersion) + ")");
  }
  if (v.is_number_unsigned() ? v.get<std::uint64_t>() < 1 : v.get<std::int64_t>() < 1) {
    fail("/formatVersion",
         "is " + shown + ": it must be from 1 to " + std::to_string(kSaveFormatVersion));
  }
  if (!doc.contains("content") || !doc["content"].is_object())
    fail("/content", "must be an object");
  if (!doc.contains("sha256") || !doc["sha256"].is_string()) fail("/sha256", "must be a string");
  // Refers into `doc`, which must stay alive and unchanged while the entries are read.
  const json& body = doc["content"];
  // JSON objects here keep their members sorted by name, so neither spacing nor member order in
  // the file affects this dump. The order of array entries does.
  if (sha256Hex(body.dump()) != doc["sha256"].get<std::string>()) {
    fail("/sha256", "does not match the content: the file was changed or damaged");
  }
  if (!body.contains("store") || !body["store"].is_array())
    fail("/content/store", "must be an array");

  // Every entry: a key, its type and a value that passes `check`.
  auto readEntries = [&](const json& list, const std::string& at, const std::string& what,
                         auto&& check, std::map<std::string, PrefStore::Value>& into) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      EntryReader r{fileName, at + "/" + std::to_string(i)};
      const json& e = list[i];
      if (!e.is_object()) r.fail("must be an object");
      const json& k = r.member(e, "key");
      if (!k.is_string()) r.fail("\"key\" must be a string");
      const std::string key = k.get<std::string>();
      // From here on errors name the key, which helps a player more than an index.
      r.where = what + " '" + key + "'";
      const json& t = r.member(e, "type");
      const auto type = t.is_string() ? keyTypeFromName(t.get<std::string>()) : std::nullopt;
      if (!type) r.fail("\"type\" must be \"int\", \"float\" or \"string\"");
      PrefStore::Value value = r.value(e, *type);
      if (auto problem = check(key, value)) r.fail(*problem);
      // emplace does not replace an existing key, so its false result reveals a duplicate, which
      // would otherwise be dropped unnoticed.
      if (!into.emplace(key, std::move(value)).second) r.fail("appears twice");
    }
  };
  SaveContents out;
  readEntries(
      body["store"], "/content/store", "key",
      [&](const std::string& key, const PrefStore::Value& v) {
        return checkStoreEntry(key, v, content);
      },
      out.store);
  // Services are optional: without them, or without "gamesRecords", the records stay empty and the
  // save is still accepted.
  if (body.contains("services")) {
    const json& services = body["services"];
    if (!services.is_object()) fail("/content/services", "must be an object");
    if (services.contains("gamesRecords")) {
      if (!services["gamesRecords"].is_array())
        fail("/content/services/gamesRecords", "must be an array");
      readEntries(services["gamesRecords"], "/content/services/gamesRecords", "games record",
                  checkGamesRecord, out.gamesRecords);
      // Runs only after the whole list is read, since a count may stand before its rows.
      checkHistoryCounts(out.gamesRecords, fileName);
    }
  }
  return out;
}

}  // namespace kv
