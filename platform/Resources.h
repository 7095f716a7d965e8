// Text resources by path ("Languages/en" is Resources/Languages/en.txt).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kv {

class Resources {
 public:
  explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

  // The folder the game reads its resources from: $KELVANE_RESOURCES, else the
  // Resources folder beside the executable's folder, else the source tree's.
  static std::filesystem::path locate(const std::filesystem::path& executable);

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
