// SPDX-License-Identifier: MIT
// Text resources by path ("Languages/en" is Resources/Languages/en.txt).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kv {

class Resources {
 public:
  explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

  // The folders where the game looks for its resources, in order: $KELVANE_RESOURCES
  // (taken as given), <executable's folder>/../share/kelvane (an installed game),
  // <executable's folder>/Resources (the build tree's link to its source's
  // Resources). Only places relative to the executable are searched, so no
  // absolute path of the machine that built it is compiled in.
  static std::vector<std::filesystem::path> searchPath(const std::filesystem::path& executable);
  // The first folder of searchPath that holds Content/ (or $KELVANE_RESOURCES as
  // given); none when no such folder exists.
  static std::optional<std::filesystem::path> locate(const std::filesystem::path& executable);
  // Where the running executable is (argv[0] alone is not enough when the
  // program was found through PATH); `argv0` is used only when /proc/self/exe
  // cannot be read.
  static std::filesystem::path runningExecutable(const std::filesystem::path& argv0);

  const std::filesystem::path& root() const { return root_; }

  // Loads "<root>/<path>.txt" (or "<root>/<path>" when it has an extension).
  // Paths that are absolute or climb out of the root with ".." are refused.
  std::optional<std::string> loadText(const std::string& path) const;
  std::optional<std::filesystem::path> resolve(const std::string& path) const;

 private:
  std::filesystem::path root_;
};

std::optional<std::string> readWholeFile(const std::filesystem::path& file);

}  // namespace kv
