// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/DataDir.h"

namespace kv {
namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // Copies the old value before setenv or unsetenv can invalidate getenv's pointer; a variable
    // that was unset leaves saved_ empty, which differs from one set to "".
    if (const char* old = getenv(name)) saved_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, when its own scope ends.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  // Held as a bare pointer, so the name must outlive the guard; the test passes literals.
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(DataDir, PrefersXdgDataHomeThenHomeThenTheWorkingFolder) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* want;
  };
  // Null unsets a variable and "" sets it empty; either way the next choice applies, so "" with
  // /home/ann gives /home/ann/.local/share/kelvane.
  const Case cases[] = {
      {"/data/xdg", "/home/ann", "/data/xdg/kelvane"},
      {nullptr, "/home/ann", "/home/ann/.local/share/kelvane"},
      {"", "/home/ann", "/home/ann/.local/share/kelvane"},
      {"relative/xdg", "/home/ann", "/home/ann/.local/share/kelvane"},  // must be absolute to count
      {nullptr, "", "./kelvane-data"},
      {nullptr, nullptr, "./kelvane-data"},
  };
  for (const auto& c : cases) {
    // Both guards end with each pass, so no row sees another's values.
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(defaultDataDir().string(), c.want)
        << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
  }
}

}  // namespace
}  // namespace kv
