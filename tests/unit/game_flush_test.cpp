// SPDX-License-Identifier: MIT
// Both hosts drive the same Game frames: a change the player makes between two
// frames (a tap in the window, a command headless) is saved at the first frame
// 100 ms of wall time after it, however late the frame after the change comes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "app/game/Game.h"
#include "app/game/Headless.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(GameFlush, AChangeIsSavedOneDelayAfterItWasMade) {
  std::string pattern = (fs::temp_directory_path() / "kelvane-flush-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  {
    auto now = PersistentStore::WallClock::now();
    GameOptions options;
    options.dataDir = dir;
    options.resources = KELVANE_RESOURCE_DIR;
    options.seed = 1;
    options.wallClock = [&] { return now; };
    Log log;
    SilentAudio audio;
    LoggingDevice device(log);
    Game game(options, log, audio, device);
    game.frame(1.0F / 60);
    game.flush();
    PrefStore& p = game.store().prefs();

    const auto made = now;
    p.setInt("Points", 20);  // an input handler's write, before the next frame runs
    now = made + 30ms;       // that frame comes late (a slow frame, vsync)
    game.frame(1.0F / 60);
    now = made + PersistentStore::kFlushDelay - 1ms;
    game.frame(1.0F / 60);
    EXPECT_TRUE(p.hasDirty());
    now = made + PersistentStore::kFlushDelay;
    game.frame(1.0F / 60);
    EXPECT_FALSE(p.hasDirty()) << "the frame 100 ms after the change saves it";
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace kv
