// SPDX-License-Identifier: MIT
// The content check: the shipped files pass, and each rule of the language files
// is caught with the file, the line and the key in its message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/game/Game.h"
#include "localization/LanguageFileCheck.h"
#include "localization/LanguagesManager.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Runs checkContent over a whole resource folder and checkLanguageFiles over small hand-written
// language files, then compares the messages they return. The shipped folder must give none. The
// other tests work in a scratch folder: they write a few files from nothing, or copy the shipped
// resources, break something and look for the message it must cause. Where a full list is
// compared, the order of the messages counts too; where they are joined into one text, only the
// wanted piece has to be found.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// The folder carries the running test's name, so tests of this suite can run side by side in
// separate processes.
class ContentCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("kelvane-check-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run cut short leaves its folder behind, and fs::copy without an overwrite option fails on
    // files that already exist.
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }

  void write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the text is written before the
    // check opens the file. Binary mode keeps line endings as the tests spell them.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
  }
  // A copy of the shipped resources to break one file of.
  void copyShipped() { fs::copy(KELVANE_RESOURCE_DIR, root, fs::copy_options::recursive); }
  // Removes every line of `key` from the file.
  void dropKey(const std::string& code, const std::string& key) {
    const fs::path file = root / "Languages" / (code + ".txt");
    std::ifstream in(file, std::ios::binary);
    std::string out;
    for (std::string line; std::getline(in, line);) {
      // Position 0 limits the match to the start of the line, and the "=" ends the key: dropping
      // TIP1 leaves a TIP10 line alone.
      if (line.rfind(key + "=", 0) != 0) out += line + "\n";
    }
    in.close();
    write(file, out);
  }

  fs::path root;
};

TEST_F(ContentCheck, TheShippedFilesAreSound) {
  const auto problems = checkContent(KELVANE_RESOURCE_DIR);
  EXPECT_TRUE(problems.empty()) << joined(problems);
  // The finished-recording line keeps its wording in the source language.
  std::unordered_map<std::string, std::string> ru;
  LanguagesManager::parse(*Resources(KELVANE_RESOURCE_DIR).loadText("Languages/ru"), ru);
  // An absent key reads as an empty text through operator[], so losing the line fails here just as
  // changing it does.
  EXPECT_EQ(ru["VIDEOFINISHED"], "Запись видео завершена.");
}

// The picture table and the clips go through the check too: a value of the wrong
// kind is a content error naming the file, the entry and the rule.
TEST_F(ContentCheck, PicturesAndClipsOfTheWrongKindAreContentErrors) {
  copyShipped();
  write(
      root / "Content/sprites.json",
      R"({"sprites": [{"name": "tile", "layers": [{"shape": 4}]}, {"name": "disc", "shape": "ellipse"}]})");
  // 1e40 is valid JSON and fits a double, but lies past the largest float, about 3.4e38; the pair
  // must be refused as a key.
  write(
      root / "Content/clips.json",
      R"({"clips": [{"name": "Fade", "tracks": [{"property": "image.alpha", "keys": [[0, 1], [1e40, 0]]}]}]})");
  // Both files are broken at once, so one call has to go on past the first bad table to report the
  // second.
  const std::string all = joined(checkContent(root));
  EXPECT_NE(all.find("Content/sprites.json: tile: 'shape' must be a text"), std::string::npos)
      << all;
  EXPECT_NE(all.find("Content/clips.json: /clips/0: a key is [time, value]"), std::string::npos)
      << all;
  write(root / "Content/clips.json", R"({"clips": [{"name": 5, "tracks": []}]})");
  const std::string again = joined(checkContent(root));
  EXPECT_NE(again.find("Content/clips.json: /clips/0: "), std::string::npos) << again;
}

TEST_F(ContentCheck, EveryLanguageRuleNamesFileLineAndKey) {
  write(root / "Languages/ru.txt",
        "# source\n"    // 1
        "TIP0=a\n"      // 2
        "TIP1=b\n"      // 3
        "TIP2=c\n"      // 4
        "HUMOR=юмор\n"  // 5
        "ONLYRU=x\n");  // 6
  // The missing TIP1 causes two messages: a key that ru.txt has and en.txt lacks, and a gap before
  // TIP2. The check must also read on past the repeated HUMOR, since EXTRA below it is reported
  // too.
  write(root / "Languages/en.txt",
        "TIP0=a\r\n"       // 1
        "TIP2=c\r\n"       // 2: after a gap
        "HUMOR=humor\r\n"  // 3
        "HUMOR=again\r\n"  // 4: repeated
        "EXTRA=y\r\n");    // 5: not in ru.txt
  // The number is the size of the list, with indexes from 0: TIP with 4 needs TIP0 to TIP3, and
  // both files end at TIP2. CHATTEXTS has no line at all, which gives one message per file and not
  // one per index.
  const std::vector<LanguageFamily> families = {{"TIP", 4}, {"CHATTEXTS", 2}};
  // HUMOR is in both files and causes no message. UI_GONE is in neither, so a single message names
  // both.
  const std::vector<LookedUpKey> lookedUp = {{"HUMOR", "the code"},
                                             {"UI_GONE", "the label Canvas/Room/Caption"}};
  const auto problems =
      checkLanguageFiles(root / "Languages", {"en", "ru", "de"}, families, lookedUp);
  const std::vector<std::string> expected = {
      "Languages/de.txt: missing; the language table lists the code \"de\"",
      "Languages/en.txt line 4: key [HUMOR] repeats line 3; the game stops loading the file here",
      "Languages/en.txt: lacks key [ONLYRU] that Languages/ru.txt has at line 6; add it to "
      "Languages/en.txt with a real translation",
      "Languages/en.txt: lacks key [TIP1] that Languages/ru.txt has at line 3; add it to "
      "Languages/en.txt with a real translation",
      "Languages/en.txt line 5: key [EXTRA] is not in Languages/ru.txt",
      "Languages/en.txt line 2: key [TIP2] follows a gap: [TIP1] is missing",
      "Languages/en.txt line 2: family TIP ends at [TIP2] but its list holds 4: [TIP3] is missing",
      "Languages/en.txt: no line holds [CHATTEXTS0]: the family CHATTEXTS is missing, its list "
      "holds 2",
      "Languages/ru.txt line 4: family TIP ends at [TIP2] but its list holds 4: [TIP3] is missing",
      "Languages/ru.txt: no line holds [CHATTEXTS0]: the family CHATTEXTS is missing, its list "
      "holds 2",
      "Languages/en.txt, Languages/ru.txt: no line holds key [UI_GONE], which the label "
      "Canvas/Room/Caption "
      "looks up",
  };
  EXPECT_EQ(problems, expected) << joined(problems);
}

// A placeholder or an inline icon lost, doubled, renumbered or added in a
// translation is named with its file, line and key; moving one is fine.
TEST_F(ContentCheck, TranslationsKeepEveryPlaceholderAndIcon) {
  // The percent sign in "100%" is plain text: the source list expected for NAMED is "%MONEY%
  // %VIEWS%" alone.
  write(root / "Languages/ru.txt",
        "MOVED=из {0} в {1}\n"
        "LOST=<sprite=2> {0} монет\n"
        "FORMAT={0:0.0} ч\n"
        "TWICE={0} и {0}\n"
        "PLAIN=просто текст\n"
        "NAMED=%MONEY% за %VIEWS% просмотров, 100%\n");
  // Placeholders are compared with their repeats, but not by place. TWICE has {0} two times in the
  // source and {0} with {1} here, so one {0} is lost and {1} is added. A format is part of its
  // placeholder, which makes {0:0.0} and {0} different.
  write(root / "Languages/de.txt",
        "MOVED=nach {1} aus {0}\n"                    // 1: order may change
        "LOST={0} Münzen\n"                           // 2: the icon is gone
        "FORMAT={0} Std.\n"                           // 3: the format was dropped
        "TWICE={0} und {1}\n"                         // 4: renumbered
        "PLAIN=<sprite=1> Text\n"                     // 5: an icon the source lacks
        "NAMED=%MONEY% für %VIEW% Aufrufe, 100%\n");  // 6: a misspelt name
  const auto problems = checkLanguageFiles(root / "Languages", {"ru", "de"}, {}, {});
  const std::vector<std::string> expected = {
      "Languages/de.txt line 3: key [FORMAT] lost {0:0.0} and has {0} where Languages/ru.txt line "
      "3 "
      "has \"{0:0.0}\"; keep every placeholder and icon of the source text",
      "Languages/de.txt line 2: key [LOST] lost <sprite=2> where Languages/ru.txt line 2 has "
      "\"<sprite=2> {0}\"; keep every placeholder and icon of the source text",
      "Languages/de.txt line 6: key [NAMED] lost %VIEWS% and has %VIEW% where Languages/ru.txt "
      "line 6 "
      "has \"%MONEY% %VIEWS%\"; keep every placeholder and icon of the source text",
      "Languages/de.txt line 5: key [PLAIN] has <sprite=1> where Languages/ru.txt line 5 has \"\"; "
      "keep every placeholder and icon of the source text",
      "Languages/de.txt line 4: key [TWICE] lost {0} and has {1} where Languages/ru.txt line 4 has "
      "\"{0} {0}\"; keep every placeholder and icon of the source text",
  };
  EXPECT_EQ(problems, expected) << joined(problems);
}

TEST_F(ContentCheck, FamilyIndexesAreDecimalWithoutLeadingZeros) {
  // TIP01 must not pass for TIP1, nor TIPX for a member. Size 3 asks for TIP0 to TIP2 and TIP2 is
  // there, so the gap is the sole message.
  write(root / "Languages/ru.txt", "TIP0=a\nTIP01=b\nTIPX=c\nTIP2=d\n");
  const auto problems = checkLanguageFiles(root / "Languages", {"ru"}, {{"TIP", 3}}, {});
  EXPECT_EQ(problems,
            std::vector<std::string>{
                "Languages/ru.txt line 4: key [TIP2] follows a gap: [TIP1] is missing"})
      << joined(problems);
}

TEST_F(ContentCheck, KeysTheSceneAndTheCodeLookUpMustBeInTheFiles) {
  copyShipped();
  // The keys go from every language, because the wanted message says that no line holds them.
  // Existing files are rewritten under their own names, so the folder listing does not change
  // during the loop.
  for (const auto& file : fs::directory_iterator(root / "Languages")) {
    dropKey(file.path().stem().string(), "UI_LANGUAGE_APPLY");
    dropKey(file.path().stem().string(), "VIDEOFINISHED");
  }
  const std::string problems = joined(checkContent(root));
  EXPECT_NE(problems.find("Languages/ru.txt, Languages/uk.txt: no line holds key "
                          "[UI_LANGUAGE_APPLY], which the label "
                          "Canvas/SelectLanguagePanel/Card/ApplyLanguageBtn/Text looks up"),
            std::string::npos)
      << problems;
  EXPECT_NE(problems.find("no line holds key [VIDEOFINISHED], which the code looks up"),
            std::string::npos)
      << problems;
}

TEST_F(ContentCheck, TheTutorialTableHoldsTheStepsTheHooksAndThePictures) {
  // Rows run from 0 to 42 and row n holds step n. A row ends its dialogue when a hook starts one
  // at the next step: step 25 begins a dialogue, so row 24 must be true; nothing starts at step
  // 11, so row 10 must be false.
  const struct {
    const char* what;
    // Must match the shipped file character for character, blanks included, so a new layout of
    // tutorial.json means new texts here.
    std::string from;
    std::string to;
    const char* problem;
  } cases[] = {
      {"a row missing", "    {\"step\": 41, \"endDialog\": false, \"sprite\": null},\n", "",
       "Content/tutorial.json: /rows: needs exactly 43 rows, has 42"},
      {"a step out of order", "{\"step\": 7,", "{\"step\": 8,",
       "Content/tutorial.json: /rows/7/step: must be 7 (rows are the steps in order)"},
      {"the last row not ending", "{\"step\": 42, \"endDialog\": true",
       "{\"step\": 42, \"endDialog\": false",
       "Content/tutorial.json: /rows/42/endDialog: must be true, or the tutorial can never finish"},
      {"a hook without a dialogue ending before it", "{\"step\": 24, \"endDialog\": true",
       "{\"step\": 24, \"endDialog\": false",
       "Content/tutorial.json: /rows/24/endDialog: must be true: step 25 begins a dialogue of its "
       "own"},
      {"a dialogue no hook starts", "{\"step\": 10, \"endDialog\": false",
       "{\"step\": 10, \"endDialog\": true",
       "Content/tutorial.json: /rows/10/endDialog: must be false: no hook starts a dialogue at "
       "step 11"},
      {"a missing picture", "\"sprite\": \"tutorial_news\"", "\"sprite\": \"tutorial_newz\"",
       "Content/tutorial.json: /rows/16/sprite: 'tutorial_newz' is not a picture of "
       "Content/sprites.json"},
  };
  for (const auto& c : cases) {
    fs::remove_all(root);
    copyShipped();
    const fs::path file = root / "Content/tutorial.json";
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this line from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::size_t at = text.find(c.from);
    // ASSERT leaves the test at once; replace() would throw on npos.
    ASSERT_NE(at, std::string::npos) << c.what;
    text.replace(at, c.from.size(), c.to);
    write(file, text);
    const std::string problems = joined(checkContent(root));
    EXPECT_NE(problems.find(c.problem), std::string::npos) << c.what << "\n" << problems;
  }
}

// The ad pacing of the house network: each broken rule names the file, the entry
// and the rule; a placement name the game does not know is refused, so a
// misspelt one cannot go unpaced.
TEST_F(ContentCheck, TheAdPacingNamesItsFileEntryAndRule) {
  const struct {
    const char* key;  // the entry whose value is replaced
    // Pasted into the JSON as it stands, so it can carry more than a value: the last case gives
    // Followers 0 and adds a misspelt entry after it.
    const char* value;
    const char* problem;
  } cases[] = {
      {"\"perHour\"", "0", "Content/services.json: /adPacing/perHour: must be from 1 to 3600"},
      {"\"perHour\"", "2.5", "Content/services.json: /adPacing/perHour: must be a whole number"},
      {"\"Money\"", "-1",
       "Content/services.json: /adPacing/everySeconds/Money: must be from 0 to 86400 seconds"},
      {"\"Followers\"", "0, \"Folowers\": 5",
       "Content/services.json: /adPacing/everySeconds/Folowers: is not a placement of the game"},
  };
  for (const auto& c : cases) {
    fs::remove_all(root);
    copyShipped();
    const fs::path file = root / "Content/services.json";
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::size_t key = text.find(c.key);
    ASSERT_NE(key, std::string::npos) << c.key;
    const std::size_t from = text.find(':', key) + 1;
    // The value ends at a comma or at the line end, which covers a last entry without a comma as
    // long as the closing brace is on a later line. A line like "perHour": 6, would become
    // "perHour": 0, this way.
    const std::size_t to = text.find_first_of(",\n", from);
    text.replace(from, to - from, std::string(" ") + c.value);
    write(file, text);
    const std::string problems = joined(checkContent(root));
    EXPECT_NE(problems.find(c.problem), std::string::npos) << c.key << "\n" << problems;
  }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST(ContentCheckBytes, EveryBadByteIsNamedWithItsFileAndLine) {
  const fs::path root = fs::temp_directory_path() / "kelvane-check-bytes";
  fs::remove_all(root);
  fs::create_directories(root / "Languages");
  // The mark takes 3 bytes, "GOOD=a" with its CRLF 8 and "BAD=b" 5, so the bad byte is number 17,
  // counted from 1. The NUL line needs its length of 8 spelled out, as a plain literal would end
  // at the NUL.
  std::ofstream(root / "Languages/ru.txt", std::ios::binary)
      << "\xEF\xBB\xBFGOOD=a\r\n"
      << "BAD=b\xFF\n"
      << std::string("NUL=c\0d\n", 8) << "BELL=e\x07\n"
      << "FINE=tab\tok\n";
  const auto problems = checkLanguageFiles(root / "Languages", {"ru"}, {}, {});
  const std::string all = joined(problems);
  for (const char* expected : {"Languages/ru.txt line 1: starts with a UTF-8 byte-order mark",
                               "Languages/ru.txt line 2: byte 17 of the file is not valid UTF-8",
                               "Languages/ru.txt line 3: holds a NUL byte",
                               "Languages/ru.txt line 4: holds the control character U+0007"}) {
    EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
  }
  // A tab is a control character too, but it is allowed, so the fifth line must go unmentioned.
  EXPECT_EQ(all.find("line 5"), std::string::npos) << all;
  fs::remove_all(root);
}

}  // namespace
}  // namespace kv
