#include <filesystem>

#include "app/game/Game.h"
#include "core/NicknamesData.h"
#include "platform/ContentError.h"

namespace kv {

std::vector<std::string> checkContent(const std::filesystem::path& resourcesRoot) {
  std::vector<std::string> problems;
  const Resources resources(resourcesRoot);
  auto attempt = [&](auto&& fn) {
    try {
      fn();
    } catch (const ContentError& e) {
      problems.emplace_back(e.what());
    }
  };
  attempt([&] { (void)GameContent::load(resources); });
  attempt([&] { (void)NicknamesData::load(resources); });
  attempt([&] {
    auto text = resources.loadText("Content/clips.json");
    if (!text) throw ContentError("Content/clips.json", "(file)", "cannot be read");
    (void)ClipLibrary::fromJson(*text, "Content/clips.json");
  });
  return problems;
}

}  // namespace kv
