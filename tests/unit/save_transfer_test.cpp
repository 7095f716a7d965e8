// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/game/Headless.h"
#include "app/game/SaveTransfer.h"
#include "core/KeyCatalogue.h"
#include "platform/Log.h"
#include "support/MainSceneFixture.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, PrefStore::Value>;

struct TempDir {
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "kelvane-save-XXXXXX").string();
    // The template's last six characters are replaced in place, giving each test a folder of its
    // own.
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

const GameContent& content() {
  return test::testContent();
}

// The values that a text round trip would most likely bend: signed zero, denormals,
// the int limits, non-Latin text, empty text and bytes that are not UTF-8 at all.
Values awkwardValues() {
  // Later tests edit the exported text by exact match, among others on LVL 3, selectedIcoChannel
  // 100 and SponsoredToVideo 0.1, so changing these values breaks them. 16777217 is one past what
  // a float counts exactly and is already rounded to 16777216 when it is stored.
  return {
      {"Money", std::numeric_limits<float>::denorm_min()},
      {"TimeRecording", -0.0F},
      {"SponsoredToVideo", 0.1F},
      {"Followers", 16777217.0F},
      {"VideosViews", 9.5e29F},  // near the limit the game keeps for counts
      {"FollowersPlus", std::numeric_limits<std::int32_t>::min()},
      {"Points0", std::numeric_limits<std::int32_t>::max()},
      {"NameChannel", std::string("Клёвый канал")},
      {"CharacterName", std::string("Rin \xF0\x9F\x8E\xAE")},
      {"NameVideo", std::string()},
      {"Comment0", std::string("bad \xFF\xFE bytes")},
      {"LVL", 3},
      {"selectedIcoChannel", 100},
  };
}

// Compares floats by their bits because == calls -0.0 and 0.0 equal and a NaN unequal to itself,
// and the round trip has to keep the sign of zero.
bool bitIdentical(const Values& a, const Values& b) {
  // With equal sizes, finding each key of a in b is enough; no second pass from b to a is needed.
  if (a.size() != b.size()) return false;
  for (const auto& [key, value] : a) {
    auto it = b.find(key);
    // The stored type counts too: an int 3 and a float 3 are different entries.
    if (it == b.end() || it->second.index() != value.index()) return false;
    if (const auto* f = std::get_if<float>(&value)) {
      if (std::bit_cast<std::uint32_t>(*f) !=
          std::bit_cast<std::uint32_t>(std::get<float>(it->second))) {
        return false;
      }
    } else if (value != it->second) {
      return false;
    }
  }
  return true;
}

TEST(SaveFile, RoundTripsEveryValueBitExactly) {
  // The history count of 1 has to match the one row given, as the reader refuses a count past its
  // rows.
  SaveContents in{awkwardValues(),
                  {{"ach:level_10", std::string("2026-12-23")},
                   {"best:CgkI_followers", std::string("150")},
                   {"hist:CgkI_followers:0", std::string("150 2026-12-23")},
                   {"hist:CgkI_followers:n", 1}}};
  const std::string text = writeSaveText(in, "9.9.9", 0);
  const SaveContents out = readSaveText(text, "save.json", content());
  EXPECT_TRUE(bitIdentical(in.store, out.store));
  EXPECT_TRUE(bitIdentical(in.gamesRecords, out.gamesRecords));
}

TEST(SaveFile, CatalogueKnowsTheFamiliesAndTheirBounds) {
  const struct {
    const char* key;
    // The type of the literal is part of the case: Money is refused as 5, an int, whatever its
    // amount.
    PrefStore::Value value;
    bool ok;
  } cases[] = {
      {"Shop03", 1, true},
      {"Shop09", 3, false},  // kind 9 has two products
      {"Shop10", 1, true},
      {"Shop1", 1, false},
      {"Shop010", 1, false},
      {"0iconGame", 59, true},
      {"4iconGame", 1, false},
      {"01iconGame", 1, false},
      {"Vid25", 1.0F, true},
      {"Vid26", 1.0F, false},
      {"Vid2Name", std::string("x"), true},
      {"ach13", 1, true},
      {"ach0", 1, false},
      {"ach14", 1, false},
      {"comment1", 3, true},
      {"comment1", 1, false},
      {"Comment1", std::string("hi"), true},
      {"GameSelected", 100, true},
      {"GameSelected", 60, false},
      {"CharacterType", 100, false},
      {"Money", -1.0F, false},
      {"Money", std::numeric_limits<float>::quiet_NaN(), false},
      {"Money", 5, false},
      {"SelectedLanguage_", std::string("pt-BR"), true},
      {"SelectedLanguage_", std::string("../x"), false},
      {"NoSuchKey", 1, false},
  };
  for (const auto& c : cases) {
    // checkStoreEntry() returns a problem or nothing, so an empty result means that the entry is
    // accepted.
    EXPECT_EQ(!checkStoreEntry(c.key, c.value, content()).has_value(), c.ok) << c.key;
  }
}

// One good document, edited into each way a file can be wrong.
class SaveFileRefusal : public ::testing::Test {
 protected:
  // The edits below search this text for exact pieces, so a changed value here needs its search
  // text changed as well.
  std::string good = writeSaveText({awkwardValues(),
                                    {{"ach:level_10", std::string("2026-12-23")},
                                     {"hist:lvl:n", 1},
                                     {"hist:lvl:0", std::string("3 2026-12-23")}}},
                                   "0.1.0", 0);

  std::string refusal(const std::string& text) {
    try {
      readSaveText(text, "save.json", content());
    } catch (const SaveFileError& e) {
      return e.what();
    }
    return "accepted";
  }
  // Edits the first match. If the piece is not there, the expectation fails and replace() then
  // throws, so a stale search text cannot pass as a good case.
  static std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  }
  // Keeps the checksum right, so that the rule behind it is the one that refuses.
  static std::string resealed(const std::string& text) {
    // The checksum covers the compact dump of "content" alone. Edit with replaced() first and
    // reseal afterwards, because the returned text is compact throughout and its spacing no longer
    // matches the written file.
    auto doc = nlohmann::json::parse(text);
    doc["sha256"] = sha256Hex(doc["content"].dump());
    return doc.dump();
  }
};

TEST_F(SaveFileRefusal, SaysWhatIsWrongWithEachBadFile) {
  // Edits inside the content are resealed so that they get past the checksum, except the changed
  // byte, which is there to fail it. The formatVersion cases need no resealing, since that field
  // lies outside the content.
  const struct {
    const char* what;
    std::string text;
    // Matched as a prefix: the file and the place in it must be exact, while the end of the
    // sentence may go on.
    const char* message;
  } cases[] = {
      {"a changed byte",
       replaced(good, "\"LVL\",\"type\":\"int\",\"value\":3",
                "\"LVL\",\"type\":\"int\",\"value\":4"),
       "save.json: /sha256: does not match the content"},
      {"a wrong type",
       resealed(replaced(good, "\"LVL\",\"type\":\"int\"", "\"LVL\",\"type\":\"string\"")),
       "save.json: key 'LVL': a string value must be a JSON string"},
      {"a type the catalogue does not give",
       resealed(
           replaced(good, "{\"key\":\"LVL\",\"type\":\"int\",\"value\":3}",
                    "{\"key\":\"LVL\",\"type\":\"float\",\"value\":3.0,\"bits\":\"40400000\"}")),
       "save.json: key 'LVL': must be of type int, is float"},
      {"an index out of its table",
       resealed(replaced(good, "\"selectedIcoChannel\",\"type\":\"int\",\"value\":100",
                         "\"selectedIcoChannel\",\"type\":\"int\",\"value\":16")),
       "save.json: key 'selectedIcoChannel': must index the channel icon table (0 to 15, or 100 "
       "for none), holds 16"},
      {"a newer format", replaced(good, "\"formatVersion\": 1", "\"formatVersion\": 2"),
       "save.json: /formatVersion: is 2: the save comes from a newer version of the game"},
      {"a version past the signed range",
       replaced(good, "\"formatVersion\": 1", "\"formatVersion\": 18446744073709551615"),
       "save.json: /formatVersion: is 18446744073709551615: the save comes from a newer version"},
      {"a version below the first", replaced(good, "\"formatVersion\": 1", "\"formatVersion\": 0"),
       "save.json: /formatVersion: is 0: it must be from 1 to 1"},
      {"an unknown key", resealed(replaced(good, "\"key\":\"LVL\"", "\"key\":\"LVLMAX\"")),
       "save.json: key 'LVLMAX': is not a key this version of the game knows"},
      {"a key twice", resealed(replaced(good, "\"key\":\"Money\"", "\"key\":\"Followers\"")),
       "save.json: key 'Followers': appears twice"},
      {"bits that disagree",
       resealed(replaced(good, "\"value\":0.10000000149011612", "\"value\":0.2")),
       "save.json: key 'SponsoredToVideo': \"value\" and \"bits\" disagree"},
      {"a NaN", resealed(replaced(good, "\"bits\":\"3dcccccd\"", "\"bits\":\"7fc00000\"")),
       "save.json: key 'SponsoredToVideo': must be a finite number"},
      {"a truncated file", good.substr(0, good.size() / 2),
       "save.json: (file): is not a complete JSON document"},
      {"not JSON", "PK\x03\x04 this is a zip",
       "save.json: (file): is not a complete JSON document"},
      {"another kind of JSON", "{\"format\": \"something-else\"}",
       "save.json: /format: is not \"kelvane-save\""},
      {"a games record of the wrong type",
       resealed(replaced(good, "\"key\":\"hist:lvl:n\",\"type\":\"int\",\"value\":1",
                         "\"key\":\"hist:lvl:n\",\"type\":\"string\",\"value\":\"1\"")),
       "save.json: games record 'hist:lvl:n': must be of type int"},
      {"a games record it never keeps",
       resealed(replaced(good, "\"key\":\"ach:level_10\"", "\"key\":\"ach:../x\"")),
       "save.json: games record 'ach:../x': is not a record the games service keeps"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(refusal(c.text).starts_with(c.message)) << c.what << ": " << refusal(c.text);
  }
}

// Two folders, each with a save of its own: exports come out of "from" and imports go into "to".
class SaveTransfer : public ::testing::Test {
 protected:
  TempDir from, to;
  Log log;

  // Sets values on top of what the folder already holds, and closes the store on return so that
  // they can be read from disk.
  void seed(const fs::path& dir, const Values& values) {
    PersistentStore s(dir, log);
    for (const auto& [k, v] : values) {
      if (const auto* i = std::get_if<std::int32_t>(&v)) s.prefs().setInt(k, *i);
      if (const auto* f = std::get_if<float>(&v)) s.prefs().setFloat(k, *f);
      if (const auto* t = std::get_if<std::string>(&v)) s.prefs().setString(k, *t);
    }
  }
  // Opens the folder the way a start of the game has to, with an interrupted import settled first.
  Values stored(const fs::path& dir) {
    finishInterruptedImport(dir);
    PersistentStore s(dir, log);
    return s.prefs().entries();
  }
  // Both stores are open during the export, so the file carries the games records along with the
  // save.
  fs::path exported() {
    const fs::path file = from.path / "channel.json";
    PersistentStore s(from.path, log);
    PersistentStore records(from.path, log, {}, kGamesRecordsFile);
    exportSave(s, &records, file);
    return file;
  }
  void import(const fs::path& file) {
    // The file is read and checked in full before importSave() is entered, so a refused file never
    // gets as far as the target folder.
    importSave(to.path, log, readSaveFile(file, content()), file);
  }
  // Finds the copies by the start of their name; what follows it differs from import to import.
  std::vector<fs::path> beforeImportCopies() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(to.path)) {
      if (e.path().filename().string().starts_with("prefs.sqlite3.before-import-"))
        out.push_back(e.path());
    }
    return out;
  }
};

TEST_F(SaveTransfer, ImportReplacesTheSaveAndKeepsTheOldOneBesideIt) {
  seed(from.path, awkwardValues());
  {
    PersistentStore records(from.path, log, {}, kGamesRecordsFile);
    records.prefs().setString("ach:level_10", "2026-12-23");
  }
  // Day is not among the imported values, so it shows whether the import replaces the save or
  // merely merges into it.
  const Values old{{"Money", 7.0F}, {"Day", 4}, {"NameChannel", std::string("old")}};
  seed(to.path, old);
  import(exported());
  EXPECT_TRUE(bitIdentical(stored(to.path), awkwardValues())) << "keys the file lacks must go too";
  {
    PersistentStore records(to.path, log, {}, kGamesRecordsFile);
    EXPECT_EQ(records.prefs().getString("ach:level_10"), "2026-12-23")
        << "the games records come along";
  }
  const auto copies = beforeImportCopies();
  ASSERT_EQ(copies.size(), 1U);
  fs::create_directories(to.path / "old");
  // Given the usual name in a folder of its own, the copy opens as an ordinary save, which proves
  // that it is complete and usable.
  fs::copy_file(copies[0], to.path / "old" / "prefs.sqlite3");
  EXPECT_TRUE(bitIdentical(stored(to.path / "old"), old));
}

TEST_F(SaveTransfer, ABadFileChangesNothing) {
  seed(from.path, awkwardValues());
  const Values old{{"Money", 7.0F}, {"LVL", 2}};
  seed(to.path, old);
  const fs::path file = exported();
  std::string text = readBytes(file);
  // The searched text has 8 characters before its digit, so adding 8 lands on the 3 itself. The
  // checksum is left as it was and no longer fits.
  text[text.find("\"value\":3") + 8] = '4';  // one byte of LVL changed
  writeBytes(file, text);
  EXPECT_THROW(import(file), SaveFileError);
  EXPECT_TRUE(bitIdentical(stored(to.path), old));
  // The refusal comes before the old save is copied, so failed attempts leave no copies behind.
  EXPECT_TRUE(beforeImportCopies().empty());
}

// The import's one transaction: killed at any moment, the save is all old or all new.
TEST_F(SaveTransfer, AKillDuringTheImportLeavesTheOldSaveOrTheNewOne) {
  Values fresh;
  // 121 keys in all give the import enough work for a kill to land inside it.
  for (int g = 0; g < 60; ++g) fresh["Shop1" + std::to_string(g)] = 1;
  for (int k = 0; k < 60; ++k) fresh["PositionInLibrary" + std::to_string(k)] = k;
  fresh["Money"] = 12345.5F;
  seed(from.path, fresh);
  const fs::path file = exported();
  const Values old{{"Money", 7.0F}, {"LVL", 2}};
  // A fixed seed repeats the same series of random numbers; where the kills land still depends on
  // the machine's timing.
  std::mt19937 rng(11);
  // The kills spread over twice the time one whole import takes on this build
  // (a sanitizer build is several times slower than a release one).
  auto importInChild = [&] {
    const pid_t pid = fork();
    if (pid == 0) {
      try {
        import(file);
      } catch (...) {
        // The child must leave through _exit, or it would go on running the parent's test.
        _exit(3);
      }
      _exit(0);
    }
    return pid;
  };
  seed(to.path, old);
  // One undisturbed import is timed first, fork included, to set the span for the kills.
  const auto began = std::chrono::steady_clock::now();
  const pid_t timed = importInChild();
  ASSERT_GE(timed, 0);
  int timedStatus = 0;
  waitpid(timed, &timedStatus, 0);
  ASSERT_TRUE(WIFEXITED(timedStatus) && WEXITSTATUS(timedStatus) == 0);
  // At least 1000 microseconds, so that the span the delay is drawn from can never be zero.
  const auto importUs =
      std::max<long long>(1000, std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - began)
                                    .count());
  int sawOld = 0;
  int sawNew = 0;
  for (int round = 0; round < 30; ++round) {
    // Each round starts from the old save alone, since a finished import would leave the new one
    // in place.
    fs::remove_all(to.path);
    seed(to.path, old);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      try {
        import(file);
      } catch (...) {
        _exit(3);
      }
      _exit(0);
    }
    // If the timed import took 40 ms, the kill falls anywhere from 0 to just under 80 ms, so some
    // rounds stop it early and others let it finish.
    std::this_thread::sleep_for(
        std::chrono::microseconds(rng() % static_cast<unsigned>(2 * importUs)));
    // A child that has already ended keeps its process id until waitpid(), so the signal cannot
    // reach another process.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // How the child ended does not matter here; only what it left in the folder is judged.
    const Values now = stored(to.path);
    const bool isOld = bitIdentical(now, old);
    const bool isNew = bitIdentical(now, fresh);
    EXPECT_TRUE(isOld || isNew) << "round " << round << " found " << now.size() << " keys";
    sawOld += isOld ? 1 : 0;
    sawNew += isNew ? 1 : 0;
  }
  // Both outcomes have to turn up. If the kills all fell on one side, the rounds would say nothing
  // about an import cut short.
  EXPECT_GT(sawOld, 0) << "no kill landed before the commit";
  EXPECT_GT(sawNew, 0) << "no import finished";
}

// The settings panel's two buttons, pressed as a player would in a headless game.
class SaveButtons : public ::testing::Test {
 protected:
  // The order matters: the game needs its options, the host needs the game and the driver needs
  // the host.
  void SetUp() override {
    options.dataDir = dir.path;
    options.resources = KELVANE_RESOURCE_DIR;
    options.seed = 4;
    game = std::make_unique<Game>(options, log, audio, device);
    host = std::make_unique<HeadlessHost>(*game);
    driver = std::make_unique<ScriptDriver>(*host, out);
    driver->setIncludeDir(KELVANE_SOURCE_DIR "/tests/e2e");
    // Past the tutorial, which has its own tests.
    for (const char* line : {"set int educationStep 43", "include include/new-player.txt",
                             "press Apps/Settings", "wait 0.6"}) {
      // The driver's output is added to the message, since it tells why a line of the script
      // failed.
      ASSERT_TRUE(driver->runLine(line)) << line << "\n" << out.str();
    }
  }
  // Empties the shared output first, so that the answer holds this one line and nothing from
  // earlier commands.
  std::string text() {
    out.str("");
    driver->runLine("text SaveStatus");
    return out.str();
  }

  // Members go in reverse order: the driver, host and game end before the log, audio and device
  // they were given, and the folder is removed last, after the game has closed its save.
  TempDir dir;
  GameOptions options;
  Log log;
  SilentAudio audio;
  LoggingDevice device{log};
  std::unique_ptr<Game> game;
  std::unique_ptr<HeadlessHost> host;
  std::ostringstream out;
  std::unique_ptr<ScriptDriver> driver;
};

// Follows one save through the whole round: export, changed values, the question, the import, the
// restart and the notice.
TEST_F(SaveButtons, ExportThenImportBringsTheChannelBack) {
  game->store().prefs().setFloat("Money", 321.5F);
  game->store().prefs().setFloat("Followers", 1234.4F);
  game->store().prefs().setInt("LVL", 7);
  ASSERT_TRUE(driver->runLine("press ExportSaveBtn"));
  // Where the file went, in a line a player reads: its name, then its folder.
  const std::string said = text();
  EXPECT_NE(said.find("Saved kelvane-save-"), std::string::npos) << said;
  EXPECT_NE(said.find(".json in the folder " + dir.path.string() + "\""), std::string::npos)
      << said;
  // The folder opens in the file manager as the game's own file:// address.
  ASSERT_TRUE(driver->runLine("press OpenFolderBtn"));
  EXPECT_TRUE(log.contains("open folder " + fileUrl(dir.path.string())));

  // Changed after the export, so that the old numbers can return only through the import.
  game->store().prefs().setFloat("Money", 5.0F);
  game->store().prefs().setInt("LVL", 2);
  const unsigned launches = game->launches();
  // The import asks first: which channel goes, which comes, and that a copy is kept.
  ASSERT_TRUE(driver->runLine("press ImportSaveBtn"));
  out.str("");
  driver->runLine("text ImportConfirm/Card/Text");
  EXPECT_EQ(out.str(),
            "ImportConfirm/Card/Text = \"Replace your channel Pocket Lab (level 2) with Pocket Lab "
            "from this file: level 7, 1234 followers? Your current save is kept beside it as a "
            "copy.\"\n");
  // Lets frames run with the question open; the launch count must stay the same until the answer.
  ASSERT_TRUE(driver->runLine("wait 0.1"));
  EXPECT_EQ(game->launches(), launches) << "nothing happens before the answer";
  ASSERT_TRUE(driver->runLine("press ConfirmImportBtn"));
  // The press only announces the import; the restart comes in the frames after it, so this text
  // has to be read before the wait below.
  EXPECT_NE(text().find("Loading " + dir.path.string() + "/kelvane-save-"), std::string::npos);
  ASSERT_TRUE(driver->runLine("wait 0.1"));
  EXPECT_EQ(game->launches(), launches + 1) << "the game restarts on the imported save";
  EXPECT_EQ(game->store().prefs().getFloat("Money"), 321.5F);
  bool copy = false;
  for (const auto& e : fs::directory_iterator(dir.path)) {
    copy = copy || e.path().filename().string().starts_with("prefs.sqlite3.before-import-");
  }
  EXPECT_TRUE(copy);
  // Afterwards the banner says what came in, for a while.
  std::string notice;
  // The notice may be split over several lines, so they are joined with spaces before the
  // comparison.
  for (const auto& line : game->saveNoticeLines()) notice += (notice.empty() ? "" : " ") + line;
  EXPECT_EQ(notice, "Imported Pocket Lab: level 7, 1234 followers");
  EXPECT_TRUE(game->saveProblemLines().empty());
  // One second more than the notice lasts, so the check does not sit on the boundary.
  ASSERT_TRUE(driver->runLine("wait " + std::to_string(Game::kImportedNoticeSeconds + 1)));
  EXPECT_TRUE(game->saveNoticeLines().empty());
}

TEST_F(SaveButtons, AnImportAnsweredNoChangesNothing) {
  game->store().prefs().setFloat("Money", 321.5F);
  ASSERT_TRUE(driver->runLine("press ExportSaveBtn"));
  // Differs from the exported 321.5, so an import carried out in spite of the answer would show.
  game->store().prefs().setFloat("Money", 5.0F);
  const unsigned launches = game->launches();
  ASSERT_TRUE(driver->runLine("press ImportSaveBtn"));
  ASSERT_TRUE(driver->runLine("press CancelImportBtn"));
  EXPECT_EQ(text(), "SaveStatus = \"Nothing was changed.\"\n");
  ASSERT_TRUE(driver->runLine("wait 0.1"));
  EXPECT_EQ(game->launches(), launches);
  EXPECT_EQ(game->store().prefs().getFloat("Money"), 5.0F);
  out.str("");
  driver->runLine("shown ImportConfirm");
  EXPECT_EQ(out.str(), "ImportConfirm = no\n");
}

TEST(FileUrl, EncodesEveryByteButThePlainOnes) {
  EXPECT_EQ(fileUrl("/home/mira/Saves"), "file:///home/mira/Saves");
  EXPECT_EQ(fileUrl("/tmp/my saves/#1 & ?x"), "file:///tmp/my%20saves/%231%20%26%20%3Fx");
  // Works on bytes and not letters: each of the five Cyrillic letters is two bytes in UTF-8 and so
  // becomes two escapes, ten in all.
  EXPECT_EQ(fileUrl("/tmp/Сейвы"), "file:///tmp/%D0%A1%D0%B5%D0%B9%D0%B2%D1%8B");
}

// The import fails only once the game has closed its save to replace it: the game comes
// back on the old save, and the banner says the import did not happen and why.
TEST_F(SaveButtons, AnImportThatFailsAtTheReplaceStageTellsThePlayer) {
  game->store().prefs().setFloat("Money", 321.5F);
  ASSERT_TRUE(driver->runLine("press ExportSaveBtn"));
  game->store().prefs().setFloat("Money", 5.0F);
  // Where the new save is written beside the old one, something that cannot be replaced.
  fs::create_directories(dir.path / "prefs.sqlite3.import" / "in-the-way");
  // The folder made above is not empty, so neither a plain delete nor a rename over it can clear
  // the way for the new save.
  ASSERT_TRUE(driver->runLine("press ImportSaveBtn"));
  ASSERT_TRUE(driver->runLine("press ConfirmImportBtn"));
  ASSERT_TRUE(driver->runLine("wait 0.1"));
  // 5 and not 321.5: the running game's last value was kept when it closed its save, and the
  // failed import did not touch it.
  EXPECT_EQ(game->store().prefs().getFloat("Money"), 5.0F) << "the old save plays on";
  std::string said;
  for (const auto& line : game->saveProblemLines()) said += line + " ";
  EXPECT_TRUE(said.starts_with("The save was not imported: ")) << said;
  EXPECT_NE(said.find("nothing was changed"), std::string::npos) << said;
  ASSERT_TRUE(driver->runLine("wait " + std::to_string(Game::kImportNoticeSeconds + 1)));
  EXPECT_TRUE(game->saveProblemLines().empty()) << "the notice goes after a while";
}

// While another program locks the save, the banner says progress is not being saved; it
// goes once saving works again.
TEST_F(SaveButtons, TheBannerSaysWhileProgressIsNotBeingSaved) {
  EXPECT_TRUE(game->saveProblemLines().empty());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir.path / "prefs.sqlite3").c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing any data, so the game's
  // own write has to fail.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  game->store().prefs().setFloat("Money", 77.0F);
  // The failed flush is what brings up the banner; the value stays in memory for a later try.
  EXPECT_FALSE(game->store().flush());
  std::string said;
  for (const auto& line : game->saveProblemLines()) said += line + " ";
  EXPECT_TRUE(
      said.starts_with("Progress is not being saved; the game keeps trying prefs.sqlite3: "))
      << said;
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // The lock is gone, so the same unsaved value now reaches the file and the banner clears without
  // a restart.
  EXPECT_TRUE(game->store().flush());
  EXPECT_TRUE(game->saveProblemLines().empty());
}

// The desktop's dialog runs beside the game: frames go on while it is open, and the
// answer it gives is carried out between two frames.
TEST(SaveDialog, TheGameGoesOnWhileTheDialogIsOpenAndActsOnItsAnswer) {
  TempDir dir, bin;
  const fs::path picked = dir.path / "picked.json";
  // A dialog program that takes its time to answer, as a player does.
  writeBytes(bin.path / "zenity", "#!/bin/sh\nsleep 0.5\necho '" + picked.string() + "'\n");
  // Without the right to execute it, the script would not be run as a program.
  fs::permissions(bin.path / "zenity", fs::perms::owner_all);
  // Copied into a string because setenv() below may overwrite the memory that getenv() points to.
  const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  // Put in front, so that this zenity is found before one installed on the machine. It has to
  // happen before the export starts the dialog.
  setenv("PATH", (bin.path.string() + ":" + oldPath).c_str(), 1);
  GameOptions options;
  options.dataDir = dir.path / "data";
  options.resources = KELVANE_RESOURCE_DIR;
  options.seed = 4;
  options.fileDialogs = true;
  Log log;
  SilentAudio audio;
  LoggingDevice device{log};
  Game game(options, log, audio, device);
  // Collects the callback's answers, so that the test can also see if more than one arrives.
  std::vector<SaveFiles::Answer> later;
  const auto began = std::chrono::steady_clock::now();
  const SaveFiles::Answer now =
      game.exportSaveFile([&](const SaveFiles::Answer& a) { later.push_back(a); });
  EXPECT_EQ(now.kind, SaveFiles::Answer::Kind::Choosing);
  // The script sleeps for 500 ms, so a press that waited for it could not return within 300 ms.
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(300))
      << "the press waited for the dialog";
  int frames = 0;
  // Goes on until the answer arrives, with 10 seconds as the limit so that a lost answer fails the
  // test instead of hanging it.
  while (later.empty() && std::chrono::steady_clock::now() - began < std::chrono::seconds(10)) {
    game.frame(1.0F / 60);
    ++frames;
    // At about 10 ms a round, the half second of the dialog leaves room for some 50 frames, well
    // above the 10 asked for below.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Restored before the assertions, as a failed ASSERT would leave the test with the changed PATH
  // still in force.
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_EQ(later.size(), 1U);
  EXPECT_GT(frames, 10) << "frames ran while the dialog was open";
  EXPECT_EQ(later[0].kind, SaveFiles::Answer::Kind::Exported) << later[0].detail;
  EXPECT_EQ(later[0].detail, picked.string());
  EXPECT_NO_THROW(readSaveFile(picked, content()));
}

TEST_F(SaveButtons, ABadOrMissingFileChangesNothingAndSaysWhy) {
  // The folder holds no exported file yet, so the button has nothing to offer and says where to
  // put one.
  ASSERT_TRUE(driver->runLine("press ImportSaveBtn"));
  EXPECT_EQ(text(), "SaveStatus = \"No save file in " + dir.path.string() +
                        ". Put one there, named kelvane-save-….json.\"\n");
  writeBytes(dir.path / "kelvane-save-20991231-000000.json",
             "{\"format\": \"kelvane-save\", \"formatVersion\": 9}");
  const float money = game->store().prefs().getFloat("Money");
  const unsigned launches = game->launches();
  // The file is found by its name but refused when it is read, so the reason appears right after
  // the press, with no answer to the question needed.
  ASSERT_TRUE(driver->runLine("press ImportSaveBtn"));
  EXPECT_NE(text().find("Nothing was changed: " + dir.path.string() +
                        "/kelvane-save-20991231-000000.json: /formatVersion: is 9"),
            std::string::npos)
      << text();
  ASSERT_TRUE(driver->runLine("wait 0.1"));
  EXPECT_EQ(game->launches(), launches);
  EXPECT_EQ(game->store().prefs().getFloat("Money"), money);
}

}  // namespace
}  // namespace kv
