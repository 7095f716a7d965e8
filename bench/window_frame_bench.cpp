// SPDX-License-Identifier: MIT
// Frame time of drawing each screen of the screenshot tour off screen with the
// window's renderer, against the 16.7 ms a frame has at 60 frames a second (the
// goal is 2 ms each): the tour's script is played headless up to each of its
// shots (the same frames as in the window), then the frame is drawn over and
// over (median_ms: the screens that do not change are copied from the
// renderer's kept picture; uncached_ms: everything drawn again, as a frame in
// which they changed). Times are the drawing thread's CPU time, which other work on a shared
// machine disturbs less than the wall clock. The desktop, the games shop (the longest panel, sixty
// cards in a scroll area) and a live stream have rows of their own too.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "app/game/Headless.h"
#include "app/window/GameTheme.h"
#include "app/window/Renderer.h"
#include "platform/ScriptDriver.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr double kGoalMs = 2.0;

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// SDL's software renderer drawing into a 540×960 picture, as the window does off screen.
class OffscreenTarget {
 public:
  OffscreenTarget() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    window_ = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    if (window_ != nullptr) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (sdl_ != nullptr)
      target_ =
          SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 540, 960);
    if (target_ != nullptr) SDL_SetRenderTarget(sdl_, target_);
  }
  ~OffscreenTarget() {
    if (target_ != nullptr) SDL_DestroyTexture(target_);
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    TTF_Quit();
    SDL_Quit();
  }
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;
  OffscreenTarget(OffscreenTarget&&) = delete;
  OffscreenTarget& operator=(OffscreenTarget&&) = delete;

  SDL_Renderer* renderer() const { return target_ != nullptr ? sdl_ : nullptr; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* target_ = nullptr;
};

// Plays `lines` headless on a fresh game, then times drawing its scene.
void drawAfter(benchmark::State& state, const std::vector<std::string>& lines,
               const char* panel = nullptr) {
  OffscreenTarget target;
  SDL_Renderer* sdl = target.renderer();
  if (sdl == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const auto data =
      std::filesystem::temp_directory_path() / ("kelvane-bench-" + std::to_string(getpid()));
  {
    kv::Log log;
    kv::SilentAudio audio;
    kv::LoggingDevice device(log);
    kv::GameOptions options;
    options.dataDir = data;
    options.resources = KELVANE_RESOURCE_DIR;
    options.seed = 7;
    kv::window::SpriteBook book;
    if (auto text = kv::Resources(options.resources).loadText("Content/sprites.json")) {
      std::vector<std::string> problems;
      book = kv::window::SpriteBook::fromJson(*text, problems);
    }
    kv::window::Renderer renderer(sdl, log, std::move(book), kv::window::gameTheme());
    renderer.setOutput(540, 960);
    kv::Game game(options, log, audio, device);
    kv::HeadlessHost host(game);
    std::ostringstream out;
    kv::ScriptDriver driver(host, out);
    for (const std::string& line : lines) driver.runLine(line);
    if (driver.anyFailed()) {
      state.SkipWithError(("the way to the screen failed: " + out.str()).c_str());
      return;
    }
    kv::ViewObject& root = game.runtime().scene()->root();
    if (kv::ViewObject* shown = panel != nullptr ? root.find(panel) : &root;
        shown == nullptr || !shown->shown()) {
      state.SkipWithError((std::string(panel) + " did not open").c_str());
      return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
      const double t0 = threadSeconds();
      renderer.drawFrame(root, nullptr);
      renderer.endFrame();
      SDL_RenderFlush(sdl);
      const double frame = threadSeconds() - t0;
      ms.push_back(frame * 1000.0);
      state.SetIterationTime(frame);
    }
    // The same frame with nothing kept of the screens beneath (the frame a change
    // in them costs).
    std::vector<double> whole;
    for (int i = 0; i < 31; ++i) {
      renderer.dropSteadyScreens();
      const double t0 = threadSeconds();
      renderer.drawFrame(root, nullptr);
      renderer.endFrame();
      SDL_RenderFlush(sdl);
      whole.push_back((threadSeconds() - t0) * 1000.0);
    }
    std::sort(whole.begin(), whole.end());
    state.counters["uncached_ms"] = whole[whole.size() / 2];
    std::sort(ms.begin(), ms.end());
    const double median = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["goal_ms"] = kGoalMs;
    state.counters["budget_share"] = median / kBudgetMs;
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}

// First start asks for consent and a language; with a channel and a character
// (and the tutorial behind) the game opens on the desktop.
std::vector<std::string> onDesktop(const std::vector<std::string>& then) {
  std::vector<std::string> lines = {"press onYesClickBtn",
                                    "press onCloseClickBtn",
                                    "wait 0.1",
                                    "set int educationStep 43",
                                    "press LanguageContent/0",
                                    "press ApplyLanguageBtn",
                                    "wait 1.2",
                                    "set int CreatedChannel 1",
                                    "set int CreatedCharacter 1",
                                    "restart",
                                    "wait 0.6"};
  lines.insert(lines.end(), then.begin(), then.end());
  return lines;
}

void BM_DrawDesktop(benchmark::State& state) {
  drawAfter(state, onDesktop({}), "MonitorPanel");
}
void BM_DrawGamesShop(benchmark::State& state) {
  drawAfter(state, onDesktop({"press GamesShopBtn", "wait 1.1"}), "PanelShopGames");
}
// A stream under way: counters, knob, chat lines and the donation banner filled.
void BM_DrawStreamPanel(benchmark::State& state) {
  drawAfter(state,
            onDesktop({"set float Followers 50000", "press SelectTypeVideoBtn", "wait 1.1",
                       "press StreamPanelJoinBtn", "wait 1.1", "choose StreamTypeDropdown 2",
                       "press SelectedTypeBtn", "press StartOrStopStream", "hold RightSide",
                       "wait 0.4", "release RightSide", "wait 30"}),
            "StreamPan");
}
BENCHMARK(BM_DrawDesktop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DrawGamesShop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DrawStreamPanel)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The screenshot tour's commands up to each of its shots, by the shot's name.
struct TourScreen {
  std::string name;
  std::vector<std::string> lines;
};
std::vector<TourScreen> tourScreens() {
  std::ifstream in(KELVANE_SOURCE_DIR "/tests/window/screenshots.txt");
  std::vector<TourScreen> screens;
  std::vector<std::string> played;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("shot ", 0) == 0) {
      screens.push_back({std::filesystem::path(line.substr(5)).stem().string(), played});
      continue;
    }
    if (const auto at = line.find("$E2E"); at != std::string::npos)
      line.replace(at, 4, KELVANE_SOURCE_DIR "/tests/e2e");
    played.push_back(line);
  }
  return screens;
}

// BM_DrawScreen/NAME: one row per screen of the tour.
const bool kTourRegistered = [] {
  for (TourScreen& screen : tourScreens()) {
    benchmark::RegisterBenchmark(
        ("BM_DrawScreen/" + screen.name).c_str(),
        [lines = std::move(screen.lines)](benchmark::State& state) { drawAfter(state, lines); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(1.0);
  }
  return true;
}();

}  // namespace
