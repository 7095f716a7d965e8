// SPDX-License-Identifier: MIT
// The language file format and the text table: how lines become keys and texts,
// how a load replaces the previous language, and how a bad code or a repeated
// key is handled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "localization/LanguagesManager.h"

namespace kv {
namespace {

using Table = std::map<std::string, std::string>;

// Copies the parser's unordered result into an ordered map so that two tables compare and print in
// key order. A result of 0 means the parser reached the end; any other value is the line that
// stopped it, so content passed here must not repeat a key. EXPECT is used because ASSERT cannot
// return from a function with a result.
Table parsed(std::string_view content) {
  std::unordered_map<std::string, std::string> fields;
  EXPECT_EQ(LanguagesManager::parse(content, fields), 0U) << "unexpected stop in: " << content;
  return {fields.begin(), fields.end()};
}

TEST(LanguageFile, LinesBecomeKeysAndTexts) {
  const struct {
    const char* what;
    std::string_view content;
    // The whole expected table, so an extra key fails a case just as a missing one does. In the
    // doubled-backslash case the parser sees x, two backslashes, n, y: the first backslash stays,
    // the second pairs with n, giving x, backslash, line break, y.
    Table table;
  } cases[] = {
      {"the key ends at the first =", "A=b=c", {{"A", "b=c"}}},
      {"a line ending at = has an empty text", "A=", {{"A", ""}}},
      {"a line starting with = names the empty key", "=text", {{"", "text"}}},
      {"# in the first column is a comment", "#A=b", {}},
      {"a blank before # makes an ordinary line", " #A=b", {{" #A", "b"}}},
      {"a comment after a blank line is still a comment", "\n#A=b\nB=c", {{"B", "c"}}},
      {"lines without = are skipped", "Heading\n\nA=b\n", {{"A", "b"}}},
      {"blanks around = belong to key and text", "K = v ", {{"K ", " v "}}},
      {"backslash-n is a line break", "A=one\\ntwo", {{"A", "one\ntwo"}}},
      {"no other escape: a doubled backslash stays", "A=x\\\\ny", {{"A", "x\\\ny"}}},
      {"a backslash alone stays", "A=a\\b\\", {{"A", "a\\b\\"}}},
      {"a lone CR stays inside the line", "A=x\ry\nB=z", {{"A", "x\ry"}, {"B", "z"}}},
      {"a CR at the end of the file is not a break", "A=x\r", {{"A", "x\r"}}},
      {"CR CR LF keeps one CR", "A=x\r\r\nB=y", {{"A", "x\r"}, {"B", "y"}}},
      {"keys are case-sensitive", "a=1\nA=2", {{"a", "1"}, {"A", "2"}}},
      {"UTF-8 passes through", "RU=Запись видео завершена.", {{"RU", "Запись видео завершена."}}},
  };
  for (const auto& c : cases) EXPECT_EQ(parsed(c.content), c.table) << c.what;
}

TEST(LanguageFile, WindowsAndUnixLineEndsGiveTheSameTable) {
  // Eight lines, five entries: the header, the blank line and the line without an equals sign add
  // nothing.
  const std::vector<std::string> lines = {"# header",       "",        "TIP0=first\\nsecond",
                                          "  indented=x",   "TIP1=",   "=blank key",
                                          "No equals here", "LAST=end"};
  std::string lf;
  std::string crlf;
  for (const auto& l : lines) {
    lf += l + "\n";
    // A CR left in the line would show here, for instance as a text of "\r" for TIP1 instead of an
    // empty one.
    crlf += l + "\r\n";
  }
  const Table expected = {{"TIP0", "first\nsecond"},
                          {"  indented", "x"},
                          {"TIP1", ""},
                          {"", "blank key"},
                          {"LAST", "end"}};
  EXPECT_EQ(parsed(lf), expected);
  EXPECT_EQ(parsed(crlf), expected);
}

TEST(LanguageFile, ARepeatedKeyStopsTheLoadAtItsLine) {
  // STALE must be gone afterwards: parse empties the map it is given instead of adding to it.
  std::unordered_map<std::string, std::string> fields{{"STALE", "from before"}};
  std::string repeated;
  EXPECT_EQ(LanguagesManager::parse("A=1\r\nB=2\r\n# note\r\nA=3\r\nC=4", fields, &repeated), 4U);
  EXPECT_EQ(repeated, "A");
  EXPECT_EQ(Table(fields.begin(), fields.end()), (Table{{"A", "1"}, {"B", "2"}}));
}

// A text table over language files written into a temporary resource folder.
class TextTable : public ::testing::Test {
 protected:
  // Gives each test a folder named after itself, so tests of this fixture running side by side do
  // not delete each other's files. It needs a running test, which holds here because gtest builds
  // the fixture anew for each one.
  static std::filesystem::path freshRoot() {
    return std::filesystem::temp_directory_path() /
           ("kelvane-lang-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  }

  // Clears the folder first, as an interrupted run may have left files behind. SHARED is in both
  // languages and each ONLY_ key in one, which tells a replaced table from a merged one.
  void SetUp() override {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Languages");
    write("en", "SHARED=English\nONLY_EN=only here\n");
    write("ru", "SHARED=Русский\nONLY_RU=только здесь\n");
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // Replaces a file that already exists. Binary mode keeps line ends as written, and the temporary
  // stream closes with the statement, so the text is on disk before a load reads it.
  void write(const std::string& code, const std::string& content) {
    std::ofstream(root / "Languages" / (code + ".txt"), std::ios::binary) << content;
  }

  // Goes through the store, as the game does. The first takeNew drops older log lines, so
  // loadLines holds those of this load alone. False means an incomplete load; the table may still
  // hold texts.
  bool load(const std::string& code) {
    store.setString("SelectedLanguage_", code);
    log.takeNew();
    const bool complete = lang.TextToDownload();
    loadLines = log.takeNew();
    return complete;
  }

  // Whether the last load wrote an error line containing `part`.
  bool loggedError(const std::string& part) const {
    for (const auto& l : loadLines) {
      if (l.level == LogLevel::Error && l.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  // Members are built in this order: root before resources, and store, log and resources before
  // lang, which is made from them.
  std::filesystem::path root = freshRoot();
  PrefStore store;
  Log log;
  Resources resources{root};
  LanguagesManager lang{store, resources, log};
  std::vector<LogLine> loadLines;
};

TEST_F(TextTable, AReloadReplacesThePreviousLanguage) {
  ASSERT_TRUE(load("en"));
  EXPECT_EQ(lang.text("ONLY_EN"), "only here");
  ASSERT_TRUE(load("ru"));
  EXPECT_EQ(lang.text("SHARED"), "Русский");
  // Checked through the table itself, because text() gives an empty string for an absent key and
  // cannot tell it from an empty text.
  EXPECT_EQ(lang.Fields.count("ONLY_EN"), 0U);
  EXPECT_EQ(lang.text("ONLY_EN"), "");
  EXPECT_EQ(lang.Fields.size(), 2U);
}

TEST_F(TextTable, ACodeThatIsNoLanguageCodeLoadsEnglish) {
  // The code comes from the store and becomes part of a resource path.
  for (const char* code :
       {"../x", "EN", "", "e", "engl", "en/../ru", "en-", "/etc/passwd", "ru\\..", "r u"}) {
    // Falling back to English counts as a complete load, so the result is true and only the log
    // tells that the code was refused.
    ASSERT_TRUE(load(code)) << code;
    EXPECT_EQ(lang.text("SHARED"), "English") << code;
    EXPECT_TRUE(loggedError("is not a language code")) << code;
  }
  // These pass the format check and fail at the file lookup, hence a different message.
  for (const char* code : {"de", "pt-BR"}) {  // well-formed, but no file
    ASSERT_TRUE(load(code)) << code;
    EXPECT_EQ(lang.text("SHARED"), "English") << code;
    EXPECT_TRUE(loggedError("no language file for '" + std::string(code) + "'")) << code;
  }
  ASSERT_TRUE(load("ru"));
  EXPECT_EQ(lang.text("SHARED"), "Русский");
  EXPECT_TRUE(loadLines.empty());
}

TEST_F(TextTable, AMissingKeyIsReportedWithTheKeyInBrackets) {
  ASSERT_TRUE(load("en"));
  EXPECT_EQ(lang.GetTraduction("SHARED"), "English");
  EXPECT_TRUE(log.takeNew().empty());
  // Unlike text(), GetTraduction tells a missing key from an empty text by returning no value.
  EXPECT_EQ(lang.GetTraduction("NOPE"), std::nullopt);
  const auto lines = log.takeNew();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].level, LogLevel::Error);
  EXPECT_EQ(lines[0].text, "There is no key with name: [NOPE] in your text files");
}

TEST_F(TextTable, ARepeatedKeyEndsTheLoadWithAnErrorAndKeepsWhatCameBefore) {
  write("ru", "FIRST=1\nSECOND=2\nFIRST=again\nTHIRD=3\n");
  EXPECT_FALSE(load("ru"));
  EXPECT_EQ(lang.text("FIRST"), "1");
  EXPECT_EQ(lang.text("SECOND"), "2");
  EXPECT_EQ(lang.Fields.count("THIRD"), 0U);
  EXPECT_TRUE(loggedError("Languages/ru.txt line 3: the key [FIRST]"));
}

TEST_F(TextTable, WithoutAnyFileTheTableIsEmpty) {
  ASSERT_TRUE(load("en"));
  // English is also the fallback, so nothing is left to load for this code. The table must end up
  // empty rather than keep the texts of the first load; ru.txt still exists and is not tried.
  std::filesystem::remove(root / "Languages" / "en.txt");
  EXPECT_FALSE(load("en"));
  EXPECT_TRUE(lang.Fields.empty());
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The game speaks to the player as a friend: in the shipped files the polite "you"
// is kept for the two consent answers only, and German calls the channel's picture
// an "Icon" everywhere (creation, form, popups, channel info), never a "Symbol".
TEST(ShippedTexts, KeepTheGlossarysRegisterAndTerms) {
  struct Rule {
    const char* language;
    std::vector<std::string> words;
  };
  // The search is case-sensitive and finds parts of words, so both cases are listed, and the
  // blanks keep short pronouns from matching inside longer words.
  const Rule rules[] = {{"ru", {"Ваш", "ваш", "Вы ", " вы ", "Вас", " вас"}},
                        {"uk", {"Ваш", "ваш", "Ви ", " ви ", "Вас", " вас"}},
                        {"de", {"Symbol"}}};
  for (const Rule& rule : rules) {
    std::ifstream in(std::filesystem::path(KELVANE_RESOURCE_DIR) / "Languages" /
                     (std::string(rule.language) + ".txt"));
    // Without this stop an unreadable file would give no lines and pass.
    ASSERT_TRUE(in) << rule.language;
    std::string line;
    while (std::getline(in, line)) {
      if (line.starts_with("UI_CONSENT_")) continue;
      // On a line without an equals sign find gives npos, and npos + 1 wraps to 0, so the whole
      // line is checked, comments included.
      const std::string text = line.substr(line.find('=') + 1);
      for (const std::string& word : rule.words) {
        EXPECT_EQ(text.find(word), std::string::npos) << rule.language << ": " << line;
      }
    }
  }
}

}  // namespace
}  // namespace kv
