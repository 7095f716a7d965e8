// SPDX-License-Identifier: MIT
// The save importer against hostile files, the two-file import against a kill at each of
// its steps, and the export against what may already be at its target.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "app/game/SaveTransfer.h"
#include "platform/Log.h"
#include "support/MainSceneFixture.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, PrefStore::Value>;

// Gives the save reader files that are too deep, too large, not regular files or past the game's
// limits, and checks the message each one gets. The two-file import then runs in forked children
// that stop at a chosen step or hit a file-size limit; a child reports through its exit code, and
// the parent reopens the folder to see what is left. The last test exports onto a link, a pipe, a
// folder and a stale temporary file. Each test works in temporary folders that are removed with
// their TempDir.
struct TempDir {
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "kelvane-hostile-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the buffer itself, so it needs a writable string.
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // With an error code remove_all reports a failure without throwing, which a destructor must
    // not do.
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

// Turns the outcome into text: the error's message, or "accepted", which matches no message the
// cases expect.
std::string refusal(const fs::path& file) {
  try {
    readSaveFile(file, content());
  } catch (const SaveFileError& e) {
    return e.what();
  }
  return "accepted";
}

// Goes through the real writer, so the file is well formed and the limit on the value is what
// refuses it.
std::string sealed(const Values& store, const Values& records) {
  return writeSaveText({store, records}, "0.1.0", 0);
}

TEST(HostileSaveFile, IsRefusedNamingWhatIsWrong) {
  TempDir dir;
  const fs::path deep = dir.path / "deep.json";
  // 140 000 bytes in all, far below the size limit, so the depth alone must refuse it.
  writeBytes(deep, std::string(70000, '[') + std::string(70000, ']'));
  const fs::path fifo = dir.path / "fifo.json";
  // Opening a pipe that has no writer blocks, so a reader that opened it before looking at its
  // type would hang here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path huge = dir.path / "huge.json";
  {
    std::ofstream out(huge, std::ios::binary);
    // Seeking to the limit and writing one byte makes a file one byte too large without writing
    // the megabytes before it.
    out.seekp(static_cast<std::streamoff>(kSaveMaxBytes));
    out << ' ';
  }
  const fs::path longName = dir.path / "long-name.json";
  // 1 250 000 characters stay under the 16 MB limit, so the refusal has to come from the key's own
  // limit of 24.
  writeBytes(longName, sealed({{"CharacterName", std::string(10'000'000 / 8, 'x')}}, {}));
  const struct {
    const char* what;
    fs::path file;
    const char* message;
  } cases[] = {
      {"nesting 70 000 deep", deep, "nests deeper than 16 levels"},
      {"a folder", dir.path, "is a folder, not a save file"},
      {"a named pipe", fifo, "is a special file"},
      {"an endless device", "/dev/zero", "is a special file"},
      {"a file past the size limit", huge, "is larger than 16 MB"},
      {"a name longer than its entry takes", longName,
       "key 'CharacterName': must be at most 24 characters long"},
  };
  for (const auto& c : cases) {
    const std::string why = refusal(c.file);
    EXPECT_NE(why.find(c.message), std::string::npos) << c.what << ": " << why;
    // The path comes first, so a player can tell which file was refused.
    EXPECT_TRUE(why.starts_with(c.file.string())) << c.what << ": " << why;
  }
}

// These texts skip the file checks and go straight to readSaveText(). In the second history case
// the count says 2 and row 0 is there, so row 1 is the one reported missing.
TEST(HostileSaveFile, ValuesPastTheGamesOwnLimitsAreRefused) {
  const struct {
    const char* what;
    Values store;
    Values records;
    const char* message;
  } cases[] = {
      {"a history count no file holds",
       {},
       {{"hist:lvl:n", std::numeric_limits<std::int32_t>::max()}},
       "games record 'hist:lvl:n': must be from 0 to 999999"},
      {"a history count past its rows",
       {},
       {{"hist:lvl:n", 2}, {"hist:lvl:0", std::string("5 2026-12-23")}},
       "games record 'hist:lvl:n': counts 2 rows, but row 1 is not in the file"},
      {"a recording time no recording takes",
       {{"TimeRecording", 3e9F}},
       {},
       "key 'TimeRecording': must be from -3600 to 3600"},
      {"points that Plus would wrap",
       {{"CameraPoints", std::numeric_limits<std::int32_t>::max()}},
       {},
       "key 'CameraPoints': must be from 0 to 1000000"},
      {"money at the float limit",
       {{"Money", std::numeric_limits<float>::max()}},
       {},
       "key 'Money': must be from 0 to 1e+30"},
  };
  for (const auto& c : cases) {
    std::string why = "accepted";
    try {
      readSaveText(sealed(c.store, c.records), "save.json", content());
    } catch (const SaveFileError& e) {
      why = e.what();
    }
    EXPECT_NE(why.find(c.message), std::string::npos) << c.what << ": " << why;
  }
}

// The same limits hold for the game's own store: a value past them is left out at load.
TEST(HostileSaveFile, TheStoresLoadKeepsTheSameLimits) {
  TempDir dir;
  Log log;
  {
    // Opened without limits so that it takes the value, and closed at the end of the block so that
    // the next store loads it from disk.
    PersistentStore s(dir.path, log);
    s.prefs().setInt("CameraPoints", std::numeric_limits<std::int32_t>::max());
    s.prefs().setInt("LVL", 3);
  }
  // Given the limits, this store drops CameraPoints and keeps LVL, so one bad value does not cost
  // the others.
  PersistentStore s(dir.path, log, {}, kSaveStoreFile, storeLimits(content()));
  EXPECT_FALSE(s.prefs().hasKey("CameraPoints"));
  EXPECT_EQ(s.prefs().getInt("LVL"), 3);
  bool named = false;
  for (const auto& line : log.all())
    named = named || line.text.starts_with("store: ignored 'CameraPoints'");
  EXPECT_TRUE(named);
}

// Starts from an old save with old records and imports new ones. Each old entry differs from its
// new counterpart, so a mix of old and new shows up in the comparison.
class TwoFileImport : public ::testing::Test {
 protected:
  TempDir dir, elsewhere;
  Log log;
  const Values oldSave{{"Money", 7.0F}, {"LVL", 2}};
  const Values oldRecords{{"ach:level_10", std::string("2026-01-01")}};
  const Values newSave{{"Money", 12345.5F}, {"LVL", 9}};
  const Values newRecords{{"ach:level_10", std::string("2026-12-23")},
                          {"ach:first_video", std::string("2026-12-20")}};

  static void put(PersistentStore& s, const Values& values) {
    for (const auto& [k, v] : values) {
      if (const auto* i = std::get_if<std::int32_t>(&v)) s.prefs().setInt(k, *i);
      if (const auto* f = std::get_if<float>(&v)) s.prefs().setFloat(k, *f);
      if (const auto* t = std::get_if<std::string>(&v)) s.prefs().setString(k, *t);
    }
  }
  // Starts from an empty folder, so nothing from the previous step can help or hinder the next
  // one. Both stores close on return, before the test forks.
  void seedOld() {
    fs::remove_all(dir.path);
    PersistentStore s(dir.path, log);
    PersistentStore r(dir.path, log, {}, kGamesRecordsFile);
    put(s, oldSave);
    put(r, oldRecords);
  }
  // Finishes or clears away an interrupted import before opening the stores; reading them first
  // could show the state halfway through.
  std::pair<Values, Values> stored() {
    finishInterruptedImport(dir.path);
    PersistentStore s(dir.path, log);
    PersistentStore r(dir.path, log, {}, kGamesRecordsFile);
    return {s.prefs().entries(), r.prefs().entries()};
  }
};

TEST_F(TwoFileImport, AKillAtEveryStepLeavesBothFilesOldOrBothNew) {
  const fs::path file = elsewhere.path / "save.json";
  writeBytes(file, sealed(newSave, newRecords));
  constexpr int kSteps = 7;
  // The round after the last step matches no step, so it checks an import that runs to its end.
  for (int stop = 1; stop <= kSteps + 1; ++stop) {
    seedOld();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      try {
        importSave(dir.path, log, readSaveFile(file, content()), file, [stop](int step) {
          // _exit also keeps the child from returning into the test runner and reporting results
          // of its own.
          if (step == stop) _exit(0);  // as a kill: no destructor, no flush
        });
      } catch (...) {
        _exit(3);
      }
      _exit(stop <= kSteps ? 4 : 0);  // every step must have been reached
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "stopped at " << stop;
    const auto [save, records] = stored();
    // Up to the journal, the old files; from it on, the new ones.
    const bool isNew = stop > 4;
    EXPECT_EQ(save, isNew ? newSave : oldSave) << "stopped at " << stop;
    EXPECT_EQ(records, isNew ? newRecords : oldRecords) << "stopped at " << stop;
    for (const auto& e : fs::directory_iterator(dir.path)) {
      const std::string name = e.path().filename().string();
      EXPECT_FALSE(name.ends_with(".import") || name.starts_with("import.journal"))
          << name << " left behind, stopped at " << stop;
    }
  }
}

// On a full disk (here a file-size limit) the new files cannot be written: neither old file
// is touched, and the refusal says so truthfully.
TEST_F(TwoFileImport, AFailedWriteChangesNeitherFile) {
  seedOld();
  const fs::path file = elsewhere.path / "save.json";
  Values big = newSave;
  big["Comment0"] = std::string(40000, 'x');  // the new save outgrows the limit, the copies do not
  writeBytes(file, sealed(big, newRecords));
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The default action of SIGXFSZ ends the process; ignored, the oversized write fails with an
    // error that the import can report.
    signal(SIGXFSZ, SIG_IGN);
    // The limit holds for each file on its own: the 40 000 characters of Comment0 pass 20 000. It
    // is set in the child, so the parent can still write.
    const rlimit limit{20000, 20000};
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      importSave(dir.path, log, readSaveFile(file, content()), file);
    } catch (const SaveFileError& e) {
      // 0 means refused with the promised words, 2 refused with other words, and 1 below not
      // refused at all.
      _exit(std::string(e.what()).find("nothing was changed") != std::string::npos ? 0 : 2);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  const auto [save, records] = stored();
  EXPECT_EQ(save, oldSave);
  EXPECT_EQ(records, oldRecords);
}

TEST(SaveExport, ReplacesOnlyARegularFileAndWritesThroughALink) {
  TempDir dir;
  Log log;
  PersistentStore store(dir.path / "data", log);
  store.prefs().setInt("LVL", 5);
  const fs::path target = dir.path / "real.json";
  writeBytes(target, "old");
  const fs::path link = dir.path / "link.json";
  fs::create_symlink(target, link);
  exportSave(store, nullptr, link);
  EXPECT_TRUE(fs::is_symlink(link)) << "the link itself was replaced";
  // The link still stands and the file behind it holds the new save in place of "old".
  EXPECT_NE(readBytes(target).find("\"LVL\""), std::string::npos);

  const fs::path fifo = dir.path / "fifo.json";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_THROW(exportSave(store, nullptr, fifo), SaveFileError);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_THROW(exportSave(store, nullptr, dir.path), SaveFileError);

  // A killed export left its temporary file: the next one takes its place and leaves none.
  const fs::path plain = dir.path / "plain.json";
  writeBytes(fs::path(plain.string() + ".tmp"), "half a save");
  exportSave(store, nullptr, plain);
  // The leftover neither blocks the export nor ends up in it: plain.json must read back as a whole
  // save.
  EXPECT_FALSE(fs::exists(plain.string() + ".tmp"));
  EXPECT_NO_THROW(readSaveFile(plain, content()));
}

}  // namespace
}  // namespace kv
