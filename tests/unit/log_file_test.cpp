// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/LogFile.h"
#include "platform/Resources.h"

namespace fs = std::filesystem;
using namespace kv;

namespace {

// Tests logging on real files: lines from separate Log objects reach one LogFile, the file rotates
// at its size limit, and a path that cannot be opened is tolerated. Log's outputs are shared by
// the process while a LogFile here lives only inside a test body, so the fixture resets them after
// the test. Its folder carries the process id and is removed before and after. The ring test uses
// a plain Log.
class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kelvane-logfile-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
  }
  void TearDown() override {
    // The outputs may still point at a LogFile that ended with the test body, so they are dropped
    // before another test logs.
    Log::setOutputs({});
    fs::remove_all(dir_);
  }
  std::string read(const fs::path& f) { return readWholeFile(f).value_or(""); }
  fs::path dir_;
};

TEST_F(LogFileTest, EveryLogOfTheProcessWritesItsLinesWithTheirTime) {
  LogFile file(dir_ / "state/kelvane/kelvane.log");  // the folder is made
  ASSERT_TRUE(file.isOpen());
  Log::setOutputs({&file, false, false});
  Log a;
  Log b;
  a.info("store: opened");
  b.error("content: broken");
  const std::string text = read(file.file());
  EXPECT_NE(text.find(" store: opened\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" error: content: broken\n"), std::string::npos) << text;
  // The date only gives the width of a time stamp, 20 characters with its space: 2 * 20 + 14 + 23
  // = 77 bytes, so any extra output fails.
  EXPECT_EQ(text.size(), 2 * std::string("2026-01-01 00:00:00 ").size() +
                             std::string("store: opened\nerror: content: broken\n").size());
}

TEST_F(LogFileTest, PastItsLimitTheFileIsRotatedKeepingOneOlderFile) {
  const fs::path path = dir_ / "kelvane.log";
  {
    LogFile file(path, 200);
    for (int i = 0; i < 30; ++i) file.write("line " + std::to_string(i));
    EXPECT_LT(fs::file_size(path), 200U);
    EXPECT_LE(fs::file_size(file.rotated()), 200U + 40U);
    EXPECT_NE(read(path).find("line 29\n"), std::string::npos);
    EXPECT_EQ(read(file.rotated()).find("line 0\n"), std::string::npos);  // dropped
  }
  // A file left past the limit by an earlier run is rotated when opened.
  std::ofstream(path, std::ios::app) << std::string(300, 'x') << '\n';
  // The temporary stream above closes at the end of its statement, so at least 301 bytes are on
  // disk here.
  LogFile again(path, 200);
  EXPECT_EQ(fs::file_size(path), 0U);
  EXPECT_EQ(read(again.rotated()).back(), '\n');
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedLeavesTheGamePlaying) {
  fs::create_directories(dir_ / "kelvane.log");  // a folder where the file should be
  LogFile file(dir_ / "kelvane.log");
  EXPECT_FALSE(file.isOpen());
  file.write("nowhere");  // no throw, no crash
}

TEST_F(LogFileTest, TheDefaultFileFollowsXdgStateHomeElseHome) {
  const char* savedState = std::getenv("XDG_STATE_HOME");
  // Copied at once, because a later setenv may invalidate getenv's result; afterwards the pointers
  // only tell whether the variable was set.
  const std::string state = savedState ? savedState : "";
  const char* savedHome = std::getenv("HOME");
  const std::string home = savedHome ? savedHome : "";
  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_STATE_HOME", "/var/state", 1);
  EXPECT_EQ(LogFile::defaultFile(), fs::path("/var/state/kelvane/kelvane.log"));
  ::setenv("XDG_STATE_HOME", "relative/state", 1);  // ignored, as XDG asks
  EXPECT_EQ(LogFile::defaultFile(), fs::path("/home/player/.local/state/kelvane/kelvane.log"));
  ::unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(LogFile::defaultFile(), fs::path("/home/player/.local/state/kelvane/kelvane.log"));
  ::unsetenv("HOME");
  EXPECT_EQ(LogFile::defaultFile(), std::nullopt);
  if (savedState) ::setenv("XDG_STATE_HOME", state.c_str(), 1);
  if (savedHome) ::setenv("HOME", home.c_str(), 1);
}

TEST(LogRing, ALongSessionThatNothingReadsKeepsOnlyTheRecentLines) {
  Log log;
  // With N kept lines this logs 3N + 7, so the oldest one left is number 2N + 7.
  const std::size_t total = Log::kKeptLines * 3 + 7;
  for (std::size_t i = 0; i < total; ++i) log.info("line " + std::to_string(i));
  EXPECT_EQ(log.all().size(), Log::kKeptLines);
  EXPECT_EQ(log.all().front().text, "line " + std::to_string(total - Log::kKeptLines));
  EXPECT_TRUE(log.contains("line " + std::to_string(total - 1)));
  EXPECT_FALSE(log.contains("line 0"));
  const auto unread = log.takeNew();
  // Unread lines get no longer life than the ring gives them.
  ASSERT_EQ(unread.size(), Log::kKeptLines);
  EXPECT_EQ(unread.back().text, "line " + std::to_string(total - 1));
  log.error("after");
  const auto next = log.takeNew();
  ASSERT_EQ(next.size(), 1U);
  EXPECT_EQ(next[0].text, "after");
  EXPECT_TRUE(log.takeNew().empty());
}

}  // namespace
