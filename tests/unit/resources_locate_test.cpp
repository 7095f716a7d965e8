// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Resources.h"

namespace fs = std::filesystem;
using kv::Resources;

namespace {

// Checks where the game looks for its resources: the KELVANE_RESOURCES variable, then
// share/kelvane under the install prefix, then Resources beside the executable. Each test works in
// its own temporary tree with the variable removed, since a value from the developer's shell would
// come first.
class ResourcesLocate : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folders.
    root_ = fs::temp_directory_path() / ("kelvane-locate-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    // Copied into a string before the unset, after which the pointer from getenv may no longer be
    // valid.
    if (const char* env = std::getenv("KELVANE_RESOURCES")) saved_ = env;
    ::unsetenv("KELVANE_RESOURCES");
  }
  void TearDown() override {
    fs::remove_all(root_);
    if (saved_) ::setenv("KELVANE_RESOURCES", saved_->c_str(), 1);
  }
  fs::path makeResources(const fs::path& at) {
    fs::create_directories(at / "Content");
    return at;
  }
  fs::path root_;
  std::optional<std::string> saved_;
};

TEST_F(ResourcesLocate, AnInstalledGameLooksUnderItsPrefixThenBesideItself) {
  const auto places = Resources::searchPath(root_ / "usr/bin/kelvane");
  ASSERT_EQ(places.size(), 2U);
  EXPECT_EQ(places[0], root_ / "usr/share/kelvane");
  EXPECT_EQ(places[1], root_ / "usr/bin/Resources");
}

TEST_F(ResourcesLocate, TheEnvironmentComesFirstAndIsTakenAsGiven) {
  ::setenv("KELVANE_RESOURCES", (root_ / "nowhere").c_str(), 1);
  EXPECT_EQ(Resources::searchPath(root_ / "bin/kelvane").front(), root_ / "nowhere");
  // The folder was never created, yet it is returned: the Content check does not apply to the
  // variable.
  EXPECT_EQ(Resources::locate(root_ / "bin/kelvane"), root_ / "nowhere");
}

TEST_F(ResourcesLocate, TheRunningExecutableIsFoundWithoutItsPath) {
  // argv[0] of a game started through PATH is a bare name: the executable's
  // own path must not depend on the working folder.
  const fs::path self = Resources::runningExecutable("kelvane");
  EXPECT_TRUE(self.is_absolute());
  EXPECT_TRUE(fs::exists(self));
  // The result names the test program itself, not the argument.
  EXPECT_NE(self.filename(), "kelvane");
}

TEST_F(ResourcesLocate, TheFirstFolderHoldingContentWins) {
  const auto exe = root_ / "prefix/bin/kelvane";
  EXPECT_EQ(Resources::locate(exe), std::nullopt);
  fs::create_directories(root_ / "prefix/share/kelvane");  // no Content/: passed over
  const auto beside = makeResources(root_ / "prefix/bin/Resources");
  EXPECT_EQ(Resources::locate(exe), beside);
  const auto installed = makeResources(root_ / "prefix/share/kelvane");
  EXPECT_EQ(Resources::locate(exe), installed);
}

}  // namespace
