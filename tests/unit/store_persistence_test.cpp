// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/PersistentStore.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = PersistentStore::WallClock;

struct TempDir {
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "kelvane-store-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
  fs::path path;
};

fs::path storeFile(const fs::path& dir) {
  return dir / "prefs.sqlite3";
}
fs::path backupFile(const fs::path& dir) {
  return dir / "prefs.sqlite3.bak";
}
fs::path plus(const fs::path& p, const char* suffix) {
  return fs::path(p.string() + suffix);
}

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string garbage(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(rng());
  return s;
}

std::vector<std::string> errorsContaining(const Log& log, const std::string& part) {
  std::vector<std::string> out;
  for (const auto& line : log.all()) {
    if (line.level == LogLevel::Error && line.text.find(part) != std::string::npos)
      out.push_back(line.text);
  }
  return out;
}

std::size_t errorCount(const Log& log) {
  return errorsContaining(log, "").size();
}

std::string allLines(const Log& log) {
  std::string out;
  for (const auto& line : log.all()) {
    out += (line.level == LogLevel::Error ? "E " : "I ") + line.text + "\n";
  }
  return out;
}

// Counts the transactions committed to a WAL file: frames of the current generation (same
// salts as the header) whose "database size after commit" field is set.
int walCommits(const fs::path& wal) {
  const std::string b = readBytes(wal);
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
  };
  if (b.size() < 32) return 0;
  const std::size_t frame = 24 + be32(8);
  int commits = 0;
  for (std::size_t at = 32; at + frame <= b.size(); at += frame) {
    if (be32(at + 8) != be32(16) || be32(at + 12) != be32(20)) break;
    if (be32(at + 4) != 0) ++commits;
  }
  return commits;
}

// Checks a store file without touching it (no WAL or lock files are made beside it).
bool isSoundStore(const fs::path& p) {
  sqlite3* raw = nullptr;
  const std::string uri = "file:" + p.string() + "?immutable=1";
  const bool opened = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                      nullptr) == SQLITE_OK;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
  if (!opened) return false;
  std::string answer;
  auto collect = [](void* out, int, char** values, char**) {
    *static_cast<std::string*>(out) += values[0] != nullptr ? values[0] : "";
    return 0;
  };
  if (sqlite3_exec(raw, "PRAGMA quick_check", collect, &answer, nullptr) != SQLITE_OK) return false;
  return answer == "ok" &&
         sqlite3_exec(raw, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Files in `dir` whose name is `prefix` + a launch timestamp (and maybe a counter).
std::vector<fs::path> asideFiles(const fs::path& dir, const std::string& prefix) {
  const std::regex name(std::regex_replace(prefix, std::regex(R"([.])"), R"(\.)") +
                        R"(\d{8}-\d{6}(-\d+)?)");
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (std::regex_match(e.path().filename().string(), name)) out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(StorePersistence, OneFlushIsOneTransactionAndTheDestructorSavesTheRest) {
  TempDir tmp;
  const fs::path dir = tmp.path / "not" / "yet" / "there";
  Log log;
  {
    PersistentStore store(dir, log);
    ASSERT_EQ(store.file(), storeFile(dir));
    const fs::path wal = plus(store.file(), "-wal");
    const int before = walCommits(wal);
    for (int i = 0; i < 10; ++i) store.prefs().setInt("Key" + std::to_string(i), i * 11);
    ASSERT_EQ(store.prefs().dirtyCount(), 10U);
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.prefs().hasDirty());
    EXPECT_EQ(walCommits(wal), before + 1) << "ten keys, one commit";
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(walCommits(wal), before + 1) << "nothing dirty, nothing written";

    store.prefs().setString("Unsaved", "kept by the destructor");
  }
  EXPECT_EQ(errorCount(log), 0U) << allLines(log);
  PersistentStore again(dir, log);
  EXPECT_EQ(again.prefs().size(), 11U);
  EXPECT_EQ(again.prefs().getInt("Key9"), 99);
  EXPECT_EQ(again.prefs().getString("Unsaved"), "kept by the destructor");
  EXPECT_TRUE(isSoundStore(backupFile(dir))) << "a clean launch leaves a backup";
}

// A flush writes its keys many rows to a statement; counts on both sides of a
// statement's width, and several widths in one flush, must all land whole.
TEST(StorePersistence, FlushesOfAnySizeLandWholeInOneCommit) {
  for (const int count : {1, 15, 16, 17, 33, 100}) {
    SCOPED_TRACE("keys: " + std::to_string(count));
    TempDir tmp;
    Log log;
    {
      PersistentStore store(tmp.path, log);
      const fs::path wal = plus(store.file(), "-wal");
      const int before = walCommits(wal);
      for (int i = 0; i < count; ++i) {
        const std::string key = "Key" + std::to_string(i);
        if (i % 3 == 0) store.prefs().setInt(key, -i);
        if (i % 3 == 1) store.prefs().setFloat(key, static_cast<float>(i) + 0.5F);
        if (i % 3 == 2) store.prefs().setString(key, std::string(static_cast<std::size_t>(i), 'x'));
      }
      ASSERT_TRUE(store.flush());
      EXPECT_EQ(walCommits(wal), before + 1);
    }
    PersistentStore again(tmp.path, log);
    ASSERT_EQ(again.prefs().size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const std::string key = "Key" + std::to_string(i);
      SCOPED_TRACE(key);
      if (i % 3 == 0) {
        EXPECT_EQ(again.prefs().getInt(key), -i);
      } else if (i % 3 == 1) {
        EXPECT_EQ(again.prefs().getFloat(key), static_cast<float>(i) + 0.5F);
      } else {
        EXPECT_EQ(again.prefs().getString(key).size(), static_cast<std::size_t>(i));
      }
    }
    EXPECT_EQ(errorCount(log), 0U) << allLines(log);
  }
}

TEST(StorePersistence, PollSavesOneDelayAfterTheFirstUnsavedWrite) {
  TempDir tmp;
  Log log;
  const auto t0 = Clock::now();
  auto now = t0;
  PersistentStore store(tmp.path, log, [&] { return now; });
  auto& p = store.prefs();
  store.poll();
  p.setInt("Frames", 0);
  store.poll();
  // A game that writes every frame must not push the save back forever.
  for (int frame = 1; now + 16ms < t0 + PersistentStore::kFlushDelay; ++frame) {
    now += 16ms;
    p.setInt("Frames", frame);
    store.poll();
    ASSERT_TRUE(p.hasDirty()) << "saved after only " << (now - t0) / 1ms << " ms";
  }
  now = t0 + PersistentStore::kFlushDelay;
  store.poll();
  EXPECT_FALSE(p.hasDirty());

  // Rewriting the same value is not a change, so nothing waits to be saved.
  const auto t1 = t0 + 1s;
  now = t1;
  p.setInt("Frames", p.getInt("Frames"));
  store.poll();
  EXPECT_FALSE(p.hasDirty());

  // The delay runs from the write, not from the poll that first sees it (in the
  // window that poll comes after the frame, a frame later), nor from the last save.
  p.setInt("Frames", -1);
  now = t1 + 30ms;
  store.poll();
  now = t1 + PersistentStore::kFlushDelay - 1ms;
  store.poll();
  EXPECT_TRUE(p.hasDirty());
  now = t1 + PersistentStore::kFlushDelay;
  store.poll();
  EXPECT_FALSE(p.hasDirty()) << "saved " << PersistentStore::kFlushDelay / 1ms
                             << " ms after the write";
}

// The child side of the kill test: counts up, saving every step, and reports each count that
// flush() confirmed. All counters of one step are saved together, so they must always agree.
// Before counting it reports how long opening the store took, as a negative number.
[[noreturn]] void countAndSave(const fs::path& dir, int report) {
#ifdef __linux__
  prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
  int code = 0;
  try {
    const auto began = Clock::now();
    Log log;
    PersistentStore store(dir, log);
    if (errorCount(log) != 0) _exit(2);  // a file left by a killed process must open cleanly
    const auto openUs = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - began);
    const std::int32_t opened = -1 - static_cast<std::int32_t>(openUs.count());
    if (write(report, &opened, sizeof opened) != static_cast<ssize_t>(sizeof opened)) _exit(4);
    auto& p = store.prefs();
    std::int32_t n = p.getInt("counter0");
    const auto stop = Clock::now() + 3s;  // never outlive a parent that failed to kill us
    while (code == 0 && Clock::now() < stop) {
      ++n;
      for (int k = 0; k < 5; ++k) p.setInt("counter" + std::to_string(k), n);
      p.setString("counterText", std::to_string(n));
      p.setFloat("counterFloat", static_cast<float>(n));
      if (!store.flush()) code = 3;
      if (code == 0 && write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) code = 4;
    }
  } catch (...) {
    code = 5;
  }
  _exit(code);
}

TEST(StoreKill, FlushedValuesSurviveSigkillAtAnyMoment) {
  TempDir tmp;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  {
    // A store of some size, so that opening it and writing its backup take a while for the
    // kills to land in.
    Log log;
    PersistentStore store(tmp.path, log);
    for (int i = 0; i < 3000; ++i) {
      store.prefs().setString("Filler" + std::to_string(i), std::string(50, 'x'));
    }
  }
  std::int32_t reported = 0;
  int roundsWithFlushes = 0;
  int openUs = 25000;  // the slowest open a child has reported (a guess until one has)
  bool openMeasured = false;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      countAndSave(tmp.path, fds[1]);
    }
    close(fds[1]);
    // Every other kill lands while the child opens the file and writes the backup, the
    // others while it is saving.
    const int delayUs = std::uniform_int_distribution<int>(
        0, round % 2 == 0 ? openUs : std::max(30000, openUs))(rng);
    std::this_thread::sleep_for(
        std::chrono::microseconds(round % 2 == 0 ? delayUs : openUs + delayUs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) {
      got.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status))
        << "the child stopped by itself with code " << WEXITSTATUS(status);
    bool flushed = false;
    bool opened = false;
    for (std::size_t at = 0; at + sizeof reported <= got.size(); at += sizeof reported) {
      std::int32_t v = 0;
      std::memcpy(&v, got.data() + at, sizeof v);
      if (v < 0) {
        openUs = openMeasured ? std::max(openUs, -1 - v) : -1 - v;
        openMeasured = opened = true;
      }
      if (v > 0) reported = v;
      flushed = flushed || v > 0;
    }
    // A kill meant for the saving that came before the child had even opened the
    // store says the open takes longer than measured (a sanitizer build, a busy
    // machine): wait longer next time.
    if (!opened && round % 2 == 1) openUs = std::min(openUs * 2, 2000000);
    roundsWithFlushes += flushed ? 1 : 0;

    if (fs::exists(backupFile(tmp.path))) {
      EXPECT_TRUE(isSoundStore(backupFile(tmp.path))) << "a kill during the backup broke it";
    }
    Log log;
    PersistentStore store(tmp.path, log);
    ASSERT_EQ(errorCount(log), 0U) << allLines(log);
    const auto& p = store.prefs();
    const std::int32_t n = p.getInt("counter0");
    ASSERT_GE(n, reported) << "a value confirmed by flush() was lost";
    for (int k = 1; k < 5; ++k) {
      ASSERT_EQ(p.getInt("counter" + std::to_string(k)), n) << "a flush was torn";
    }
    ASSERT_EQ(p.getString("counterText"), n == 0 ? "" : std::to_string(n));
    ASSERT_EQ(p.getFloat("counterFloat"), static_cast<float>(n));
    ASSERT_EQ(p.size(), n == 0 ? 3000U : 3007U);
  }
  EXPECT_GT(roundsWithFlushes, 10) << "the kills should mostly land while the child is saving";
  EXPECT_TRUE(asideFiles(tmp.path, "prefs.sqlite3.corrupt-").empty());
}

// --- damaged files ---

enum class Backup { Good, None, Damaged };

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& file)> damage;
  Backup backup;
  bool movedAside;
  const char* logged;  // part of the error line
};

void writeForeignDatabase(const fs::path& file) {
  fs::remove(file);
  sqlite3* raw = nullptr;
  sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close_v2);
  ASSERT_EQ(
      sqlite3_exec(
          raw, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)",
          nullptr, nullptr, nullptr),
      SQLITE_OK);
}

// Two launches: the first saves the values; the second opens the file cleanly, which leaves
// a backup of them, and then saves a newer Points that the backup does not have.
void twoLaunches(const fs::path& dir) {
  Log log;
  {
    PersistentStore store(dir, log);
    store.prefs().setInt("Points", 7);
    // Enough pages that cutting the file in half loses some of them.
    for (int i = 0; i < 200; ++i) {
      store.prefs().setString("Filler" + std::to_string(i), std::string(100, 'x'));
    }
  }
  {
    PersistentStore store(dir, log);
    store.prefs().setInt("Points", 8);
  }
  ASSERT_EQ(errorCount(log), 0U) << allLines(log);
}

TEST(StoreRecovery, DamagedFileIsMovedAsideAndTheBackupRestored) {
  const DamageCase cases[] = {
      {"garbage", [](const fs::path& f) { writeBytes(f, garbage(8192, 1)); }, Backup::Good, true,
       "was damaged (file is not a database); moved it to prefs.sqlite3.corrupt-"},
      {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); },
       Backup::Good, true, "was damaged (database disk image is malformed)"},
      {"wrong schema", writeForeignDatabase, Backup::Good, true,
       "was damaged (it has no prefs table)"},
      {"deleted", [](const fs::path& f) { fs::remove(f); }, Backup::Good, false, "was missing"},
      {"garbage, no backup", [](const fs::path& f) { writeBytes(f, garbage(100, 2)); },
       Backup::None, true, "; there is no backup, so the game starts with an empty store"},
      {"garbage, damaged backup", [](const fs::path& f) { writeBytes(f, garbage(5000, 3)); },
       Backup::Damaged, true,
       "; the backup was damaged too (file is not a database) and was moved to "
       "prefs.sqlite3.bak.corrupt-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    twoLaunches(tmp.path);
    const fs::path file = storeFile(tmp.path);
    const std::string staleWal = garbage(3000, 9);
    c.damage(file);
    if (c.movedAside) writeBytes(plus(file, "-wal"), staleWal);
    const std::string damagedBytes = readBytes(file);
    const std::string badBackup = garbage(700, 4);
    if (c.backup == Backup::None) fs::remove(backupFile(tmp.path));
    if (c.backup == Backup::Damaged) writeBytes(backupFile(tmp.path), badBackup);

    Log log;
    {
      PersistentStore store(tmp.path, log);
      const auto& p = store.prefs();
      ASSERT_EQ(errorsContaining(log, c.logged).size(), 1U) << allLines(log);
      if (c.backup == Backup::Good) {
        EXPECT_EQ(p.getInt("Points"), 7)
            << "the backup holds the values of the last launch's start";
        EXPECT_EQ(p.size(), 201U);
        EXPECT_EQ(
            errorsContaining(log, "restored the backup from the last launch (201 keys)").size(),
            1U);
      } else {
        EXPECT_EQ(p.size(), 0U);
      }
      store.prefs().setInt("AfterRecovery", 1);
    }

    const auto aside = asideFiles(tmp.path, "prefs.sqlite3.corrupt-");
    if (c.movedAside) {
      ASSERT_EQ(aside.size(), 1U);
      EXPECT_EQ(readBytes(aside[0]), damagedBytes) << "the damaged file must be kept as it was";
      EXPECT_EQ(readBytes(plus(aside[0], "-wal")), staleWal) << "its WAL goes with it, untouched";
      EXPECT_EQ(errorsContaining(log, aside[0].filename().string()).size(), 1U);
    } else {
      EXPECT_TRUE(aside.empty());
    }
    const auto backupAside = asideFiles(tmp.path, "prefs.sqlite3.bak.corrupt-");
    if (c.backup == Backup::Damaged) {
      ASSERT_EQ(backupAside.size(), 1U);
      EXPECT_EQ(readBytes(backupAside[0]), badBackup);
    } else {
      EXPECT_TRUE(backupAside.empty());
    }
    EXPECT_FALSE(fs::exists(plus(file, "-wal"))) << "no stale WAL may stay beside the new file";

    // The store works again from here on: it reopens cleanly with the new write.
    Log later;
    PersistentStore store(tmp.path, later);
    EXPECT_EQ(errorCount(later), 0U) << allLines(later);
    EXPECT_EQ(store.prefs().getInt("AfterRecovery"), 1);
  }
}

TEST(StoreRecovery, EveryDamagedFileIsKeptUnderItsOwnName) {
  TempDir tmp;
  twoLaunches(tmp.path);
  Log log;
  const std::string first = garbage(4096, 5);
  const std::string second = garbage(4096, 6);
  for (const auto& bytes : {first, second}) {
    writeBytes(storeFile(tmp.path), bytes);
    PersistentStore store(tmp.path, log);
    EXPECT_EQ(store.prefs().getInt("Points"), 7);
  }
  // Both launches are most likely in the same second, so the names differ by a counter.
  const auto aside = asideFiles(tmp.path, "prefs.sqlite3.corrupt-");
  ASSERT_EQ(aside.size(), 2U);
  std::vector<std::string> kept{readBytes(aside[0]), readBytes(aside[1])};
  std::sort(kept.begin(), kept.end());
  std::vector<std::string> want{first, second};
  std::sort(want.begin(), want.end());
  EXPECT_TRUE(kept == want);
}

// Looking at a damaged file must not leave anything of its own beside it: the
// quarantined file keeps only the companions it had when it was found.
TEST(StoreRecovery, QuarantineKeepsNothingTheInspectionMade) {
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"garbage", [](const fs::path& f) { writeBytes(f, garbage(8192, 7)); }},
      {"wrong schema", writeForeignDatabase},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    TempDir tmp;
    twoLaunches(tmp.path);
    const fs::path file = storeFile(tmp.path);
    damage(file);
    for (const char* s : {"-wal", "-shm"}) fs::remove(plus(file, s));
    Log log;
    { PersistentStore store(tmp.path, log); }
    const auto aside = asideFiles(tmp.path, "prefs.sqlite3.corrupt-");
    ASSERT_EQ(aside.size(), 1U) << allLines(log);
    for (const char* s : {"-wal", "-shm", "-journal"}) {
      EXPECT_FALSE(fs::exists(plus(aside[0], s))) << aside[0].filename().string() << s;
    }
  }
}

// --- failing writes ---

// Lowers the process's file size limit, which fails writes like a full disk does, even for
// root. The signal the kernel sends for it is ignored for the duration.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST(StoreFailures, FailedWritesKeepValuesInMemoryLogOnceAndRetry) {
  TempDir tmp;
  Log log;
  PersistentStore store(tmp.path, log);
  auto& p = store.prefs();
  p.setInt("Points", 1);
  ASSERT_TRUE(store.flush());
  const std::size_t errorsBefore = errorCount(log);

  p.setInt("Points", 2);
  p.setString("Name", "Аня");
  bool saved[3];
  {
    FileSizeLimit full(0);  // no test assertion in here: its output could not be written either
    for (bool& s : saved) s = store.flush();
  }
  for (bool s : saved) EXPECT_FALSE(s);
  EXPECT_EQ(p.dirtyCount(), 2U) << "unsaved keys stay dirty";
  EXPECT_EQ(p.getInt("Points"), 2) << "the game goes on with its values";
  const auto errors = errorsContaining(log, "could not save 2 keys to " + store.file().string());
  EXPECT_EQ(errors.size(), 1U) << "a failure that repeats is logged once\n" << allLines(log);
  EXPECT_EQ(errorCount(log), errorsBefore + 1);

  // The retry comes from poll, one delay later, without any new write.
  const auto t = Clock::now();
  store.poll(t);
  EXPECT_TRUE(p.hasDirty());
  store.poll(t + PersistentStore::kFlushDelay);
  EXPECT_FALSE(p.hasDirty());
  EXPECT_TRUE(
      log.contains("store: saving to " + store.file().string() + " works again (2 keys written)"))
      << allLines(log);

  Log later;
  PersistentStore reopened(tmp.path, later);
  EXPECT_EQ(reopened.prefs().getInt("Points"), 2);
  EXPECT_EQ(reopened.prefs().getString("Name"), "Аня");
}

TEST(StoreFailures, UnreadablePathIsLeftAloneUntilItIsGone) {
  TempDir tmp;
  // Something that is not a database sits where the file belongs (this works as root too).
  const fs::path blocker = storeFile(tmp.path);
  fs::create_directories(blocker / "inside");
  Log log;
  {
    PersistentStore store(tmp.path, log);
    EXPECT_EQ(errorsContaining(log, "leaves the file as it is").size(), 1U) << allLines(log);
    store.prefs().setInt("Points", 3);
    store.prefs().setInt("Level", 2);
    ASSERT_TRUE(store.flush() == false);
    store.prefs().setInt("Level", 4);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.prefs().dirtyCount(), 2U);
    EXPECT_TRUE(fs::exists(blocker / "inside"));

    fs::remove_all(blocker);
    EXPECT_TRUE(store.flush());
  }
  PersistentStore reopened(tmp.path, log);
  EXPECT_EQ(reopened.prefs().getInt("Points"), 3);
  EXPECT_EQ(reopened.prefs().getInt("Level"), 4);
}

struct ChildResult {
  int status = 0;
  std::string output;
};

// Runs `body` in a child process as an unprivileged user, since root ignores file modes;
// the child's findings come back as text (empty when all went well). Exit code 77 means
// the privileges could not be dropped.
ChildResult runUnprivileged(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return {-1, "pipe failed"};
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(77);
    std::string out;
    try {
      out = body();
    } catch (const std::exception& e) {
      out = std::string("exception: ") + e.what();
    }
    const bool written = write(fds[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
    _exit(written && out.empty() ? 0 : 1);
  }
  close(fds[1]);
  ChildResult r;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) {
    r.output.append(buf, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  waitpid(pid, &r.status, 0);
  return r;
}

TEST(StoreFailures, ReadOnlyStoreLoadsItsValuesAndSavesOnceWritable) {
  struct Case {
    const char* name;
    bool fileReadOnly;
    bool dirReadOnly;
  };
  const Case cases[] = {{"read-only file", true, false},
                        {"read-only file and folder", true, true},
                        {"read-only folder", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    const fs::path file = storeFile(tmp.path);
    {
      Log log;
      PersistentStore store(tmp.path, log);
      store.prefs().setInt("Points", 5);
    }
    if (geteuid() == 0) {
      for (const auto& e : fs::recursive_directory_iterator(tmp.path)) {
        ASSERT_EQ(chown(e.path().c_str(), 65534, 65534), 0);
      }
      ASSERT_EQ(chown(tmp.path.c_str(), 65534, 65534), 0);
    }
    const ChildResult r = runUnprivileged([&]() -> std::string {
      chmod(file.c_str(), c.fileReadOnly ? 0444 : 0644);
      chmod(tmp.path.c_str(), c.dirReadOnly ? 0555 : 0755);
      Log log;
      PersistentStore store(tmp.path, log);
      auto& p = store.prefs();
      std::string problems;
      if (p.getInt("Points") != 5) problems += "the values were not loaded\n";
      if (errorCount(log) != 1) problems += "expected one error line at launch\n";
      p.setInt("Points", 6);
      if (store.flush() || store.flush()) problems += "a flush into a read-only store succeeded\n";
      if (p.dirtyCount() != 1) problems += "the unsaved key is not dirty any more\n";
      if (errorCount(log) > 2) problems += "repeated failures were logged again\n";
      chmod(tmp.path.c_str(), 0755);
      chmod(file.c_str(), 0644);
      if (!store.flush()) problems += "the flush failed after the store became writable\n";
      if (!problems.empty()) problems += allLines(log);
      return problems;
    });
    if (r.status != -1 && WIFEXITED(r.status) && WEXITSTATUS(r.status) == 77)
      GTEST_SKIP() << "cannot drop root";
    ASSERT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0) << r.output;
    Log log;
    PersistentStore reopened(tmp.path, log);
    EXPECT_EQ(reopened.prefs().getInt("Points"), 6);
  }
}

}  // namespace
}  // namespace kv
