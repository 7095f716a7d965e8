// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <variant>

#include "platform/Log.h"
#include "platform/PersistentStore.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using Value = PrefStore::Value;

struct TempDir {
  TempDir() {
    // mkdtemp overwrites the trailing X characters in place, so the pattern has to live in a
    // mutable string, and each test gets a directory of its own.
    std::string pattern = (fs::temp_directory_path() / "kelvane-semantics-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing, because an
    // exception leaving a destructor would end the whole test run.
    fs::remove_all(path, ec);
  }
  fs::path path;
};

class StoreSemantics : public ::testing::Test {
 protected:
  StoreSemantics() { reopen(); }
  void reopen() {
    // The old store has to be gone before the new one is built. With a plain assignment,
    // make_unique would open the directory first, while values still pending in the old store had
    // not been flushed.
    store_.reset();
    store_ = std::make_unique<PersistentStore>(dir_.path, log_);
  }
  // Fetched anew on each use, since reopen() replaces the store behind it.
  PrefStore& prefs() { return store_->prefs(); }

  // Declaration order matters: members are destroyed in reverse, so the store does its closing
  // flush while the log and the directory still exist.
  TempDir dir_;
  Log log_;
  std::unique_ptr<PersistentStore> store_;
};

// Compares floats by bit pattern, so -0.0 and NaN payloads count.
void expectStored(const PrefStore& p, const std::string& key, const Value& want) {
  // A failed ASSERT leaves only this helper, not the calling test. That is enough to keep at()
  // from throwing on an absent key.
  ASSERT_TRUE(p.hasKey(key)) << key;
  const Value& got = p.entries().at(key);
  // Checked before the values, because std::get<float>(got) below would throw if the stored
  // alternative were not a float.
  ASSERT_EQ(got.index(), want.index()) << key << ": the type changed";
  if (const auto* f = std::get_if<float>(&want)) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(std::get<float>(got)), std::bit_cast<std::uint32_t>(*f))
        << key << ": " << std::get<float>(got) << " vs " << *f;
  } else {
    EXPECT_EQ(got, want) << key;
  }
}

TEST_F(StoreSemantics, MissingKeysReadAsTheZeroOfEachType) {
  prefs().setInt("Points", 5);
  // The first pass reads the store as just written, the second reads it after a reload from disk,
  // so both must give the same answers.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_FALSE(prefs().hasKey("Nothing"));
    EXPECT_EQ(prefs().getInt("Nothing"), 0);
    EXPECT_EQ(prefs().getFloat("Nothing"), 0.0F);
    EXPECT_EQ(prefs().getString("Nothing"), "");
    // A key read with another type than it holds reads as that type's zero.
    EXPECT_EQ(prefs().getString("Points"), "");
    EXPECT_EQ(prefs().getFloat("Points"), 0.0F);
    reopen();
  }
  EXPECT_FALSE(prefs().hasKey("Nothing")) << "reading a key must not create it";
}

TEST_F(StoreSemantics, ValuesSurviveTheDiskExactly) {
  const std::pair<const char*, Value> table[] = {
      // Keys are case-sensitive and never match by prefix.
      {"comment1", std::int32_t{3}},
      {"Comment1", std::string("three")},
      {"Points", std::int32_t{10}},
      {"Points0", std::int32_t{-7}},
      {"points", 2.5F},
      {"IntMin", std::numeric_limits<std::int32_t>::min()},
      {"IntMax", std::numeric_limits<std::int32_t>::max()},
      // Floats that have no short decimal form, and the awkward ones.
      {"Tenth", 0.1F},
      {"Price", 199.9F},
      {"SmallNegative", -0.0001F},
      {"MinusHalf", -0.5F},
      {"NegativeZero", -0.0F},
      {"Denormal", std::numeric_limits<float>::denorm_min()},
      {"Huge", std::numeric_limits<float>::max()},
      {"Whole", 3.0F},
      {"Cyrillic", std::string("Канал «Утро» — выпуск №1")},
      {"Empty", std::string()},
      {"WithNul", std::string("a\0b", 3)},
      {"Ключ", std::string("unicode key")},
      {"", std::int32_t{42}},
  };
  for (const auto& [key, value] : table) {
    std::visit(
        [&, k = key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // The lambda is instantiated once per alternative of Value, and if constexpr drops the
          // two setters that do not fit the type at hand.
          if constexpr (std::is_same_v<T, std::int32_t>) prefs().setInt(k, v);
          if constexpr (std::is_same_v<T, float>) prefs().setFloat(k, v);
          if constexpr (std::is_same_v<T, std::string>) prefs().setString(k, v);
        },
        value);
  }
  ASSERT_TRUE(store_->flush());
  reopen();
  // An equal count shows that keys differing only in case, such as comment1 and Comment1, did not
  // merge into one row and that no extra row appeared.
  EXPECT_EQ(prefs().size(), std::size(table));
  for (const auto& [key, value] : table) expectStored(prefs(), key, value);
  // Both spellings exist but hold different types, so asking each for the other's type must give
  // zero or empty rather than the neighbour's value.
  EXPECT_EQ(prefs().getInt("Comment1"), 0);
  EXPECT_EQ(prefs().getString("comment1"), "");
  EXPECT_FALSE(prefs().hasDirty()) << "values read from disk are not written back";
}

// Entries no game value can be (not finite, beyond a float, another type than
// their row says) are damaged: logged, left out, and the missing-key value applies.
TEST_F(StoreSemantics, UnusableEntriesOnDiskAreIgnoredAndLogged) {
  prefs().setFloat("Money", std::numeric_limits<float>::quiet_NaN());
  prefs().setFloat("Followers", std::numeric_limits<float>::infinity());
  prefs().setFloat("EXP", -std::numeric_limits<float>::infinity());
  prefs().setInt("Points", 13);
  // Closing the store writes out the four values above, so the rows added by hand below join them
  // on disk.
  store_.reset();
  {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((dir_.path / "prefs.sqlite3").c_str(), &raw), SQLITE_OK);
    // Owns the raw connection, so it is closed at the end of this block, before reopen(), and also
    // when the ASSERT below returns early.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
    // A float beyond the range of a float, and a float row holding text.
    ASSERT_EQ(sqlite3_exec(raw,
                           "INSERT INTO prefs VALUES('Huge', 1, 1e300);"
                           "INSERT INTO prefs VALUES('Text', 1, 'five')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  // Discards the lines logged so far, so the search at the end sees only what the reload reports.
  log_.takeNew();
  reopen();
  for (const char* key : {"Money", "Followers", "EXP", "Huge", "Text"}) {
    EXPECT_FALSE(prefs().hasKey(key)) << key;
    EXPECT_EQ(prefs().getFloat(key), 0.0F) << key;
  }
  EXPECT_EQ(prefs().getInt("Points"), 13);
  // One summary line is expected for the whole load: three non-finite floats, 1e300 (a float ends
  // near 3.4e38) and the text row make five. Points is intact and not counted.
  bool logged = false;
  for (const auto& line : log_.takeNew()) {
    logged = logged || (line.level == LogLevel::Error &&
                        line.text.find("ignored 5 entries") != std::string::npos);
  }
  EXPECT_TRUE(logged);
}

TEST_F(StoreSemantics, WritingAnotherTypeReplacesValueAndType) {
  prefs().setInt("Level", 3);
  prefs().setString("Level", "three");
  // The integer 3 is gone rather than kept beside the string, so reading it as an int falls back
  // to zero.
  EXPECT_EQ(prefs().getInt("Level"), 0);
  EXPECT_EQ(prefs().getString("Level"), "three");
  ASSERT_TRUE(store_->flush());

  // Replaced again after it reached the disk: the row must change type, not gain one.
  prefs().setFloat("Level", 3.5F);
  reopen();  // the destructor flushes
  expectStored(prefs(), "Level", 3.5F);
  EXPECT_EQ(prefs().getString("Level"), "");
  EXPECT_EQ(prefs().size(), 1U);
}

TEST_F(StoreSemantics, EmptyStringStaysDistinctFromMissingAfterReload) {
  prefs().setString("Nickname", "");
  reopen();
  EXPECT_TRUE(prefs().hasKey("Nickname"));
  EXPECT_FALSE(prefs().hasKey("nickname"));
  // The fallback is for absent keys only. The stored empty string wins here, while the lower-case
  // key was never written and gets the fallback.
  EXPECT_EQ(prefs().getString("Nickname", "fallback"), "");
  EXPECT_EQ(prefs().getString("nickname", "fallback"), "fallback");
}

}  // namespace
}  // namespace kv
