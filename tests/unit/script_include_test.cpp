// SPDX-License-Identifier: MIT
// `include` in play scripts: shared openings run in place, relative to the
// script that includes them.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/MainSceneFixture.h"

namespace kv::test {

namespace {

// Runs small scripts through a driver whose host is the fixture itself, so script commands act on
// the launched game and print into `out`. Each test writes its script files into a temporary
// folder that lasts for that test, then passes the top script to `play` as text. The tests check
// the run's result, the printed text and the stored values.
class ScriptInclude : public MainSceneFixture, public ScriptHost {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("kv-include-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "include");
    launch();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The parent folder must exist already, since a file stream creates none; `SetUp` makes
  // `include` for this.
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
  }

  // Each call gets a new driver, but `out` and the store carry over from earlier calls.
  int play(const std::string& script, bool withDir = true) {
    ScriptDriver driver(*this, out);
    if (withDir) driver.setIncludeDir(dir);
    std::istringstream in(script);
    return driver.run(in);
  }

  Runtime& runtime() override { return *rt; }
  void advance(double seconds) override { run(seconds); }
  void afterCommand() override {}
  void background() override {}
  void foreground() override {}
  void restart() override { launch(); }

  std::filesystem::path dir;
  std::ostringstream out;
};

TEST_F(ScriptInclude, NestedFilesRunInPlaceRelativeToTheirOwnFolder) {
  write("include/inner.txt", "set int Marker 2\n");
  // `inner.txt` exists only beside this file, so it is found only relative to `include`. Marker
  // goes from 1 to 2 before `get` prints it.
  write("include/outer.txt", "set int Marker 1\ninclude inner.txt\nget Marker\n");
  EXPECT_EQ(play("include include/outer.txt\nset int After 3\n"), 0) << out.str();
  EXPECT_EQ(out.str(), "Marker = 2\n");
  EXPECT_EQ(store.getInt("After"), 3);
}

TEST_F(ScriptInclude, RefusedIncludesFailTheRun) {
  write("self.txt", "include self.txt\n");
  const struct {
    const char* script;
    bool withDir;
    const char* reason;
  } cases[] = {
      {"include missing.txt\n", true, "cannot read"},
      {"include\n", true, "needs a file name"},
      {"include self.txt\n", true, "nest deeper than 8"},
      {"include self.txt\n", false, "only in a script read from a file"},
      {"include include\n", true, "is a folder, not a script"},
      {"include /dev/zero\n", true, "is a special file"},
      {"include big.txt\n", true, "is larger than 1 MB"},
  };
  // 1048577 bytes, one past the limit.
  write("big.txt", std::string(1024 * 1024 + 1, '#'));
  for (const auto& c : cases) {
    // Otherwise an earlier case's message could satisfy the search below.
    out.str("");
    EXPECT_EQ(play(c.script, c.withDir), 1) << c.script;
    EXPECT_NE(out.str().find(c.reason), std::string::npos) << out.str();
  }
}

}  // namespace

}  // namespace kv::test
