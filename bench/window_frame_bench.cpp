// Frame time of drawing the computer desktop off screen with the window's
// renderer, against the 16.7 ms a frame has at 60 frames a second; and of the
// games shop, the longest panel (sixty cards in a scroll area); and of a live stream.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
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

// Opens the game on the desktop, runs `then` (script lines) and times drawing `panel`.
void drawPanel(benchmark::State& state, const std::vector<std::string>& then, const char* panel) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
  SDL_Renderer* sdl =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  SDL_Texture* target = sdl != nullptr ? SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888,
                                                           SDL_TEXTUREACCESS_TARGET, 540, 960)
                                       : nullptr;
  if (target == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_SetRenderTarget(sdl, target);
  {
    const auto data =
        std::filesystem::temp_directory_path() / ("kelvane-bench-" + std::to_string(getpid()));
    kv::Log log;
    kv::SilentAudio audio;
    kv::LoggingDevice device(log);
    kv::GameOptions options;
    options.dataDir = data;
    options.resources = KELVANE_RESOURCE_DIR;
    options.seed = 1;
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
    // First start asks for consent and a language; with a channel and a character
    // (and the tutorial behind) the game opens on the desktop.
    for (const char* line :
         {"press onYesClickBtn", "press onCloseClickBtn", "wait 0.1", "set int educationStep 43",
          "press LanguageContent/0", "press ApplyLanguageBtn", "wait 1.2",
          "set int CreatedChannel 1", "set int CreatedCharacter 1", "restart", "wait 0.6"}) {
      driver.runLine(line);
    }
    for (const std::string& line : then) driver.runLine(line);
    kv::ViewObject& root = game.runtime().scene()->root();
    if (kv::ViewObject* shown = root.find(panel); shown == nullptr || !shown->shown()) {
      state.SkipWithError((std::string(panel) + " did not open").c_str());
      return;
    }
    std::vector<double> ms;
    for (auto _ : state) {
      const auto t0 = std::chrono::steady_clock::now();
      renderer.drawFrame(root, nullptr);
      renderer.endFrame();
      SDL_RenderFlush(sdl);
      const auto t1 = std::chrono::steady_clock::now();
      const double frame = std::chrono::duration<double>(t1 - t0).count();
      ms.push_back(frame * 1000.0);
      state.SetIterationTime(frame);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["budget_share"] = median / kBudgetMs;
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  SDL_DestroyTexture(target);
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
}
void BM_DrawDesktop(benchmark::State& state) {
  drawPanel(state, {}, "MonitorPanel");
}
void BM_DrawGamesShop(benchmark::State& state) {
  drawPanel(state, {"press GamesShopBtn", "wait 1.1"}, "PanelShopGames");
}
// A stream under way: counters, knob, chat lines and the donation banner filled.
void BM_DrawStreamPanel(benchmark::State& state) {
  drawPanel(state,
            {"set float Followers 50000", "press SelectTypeVideoBtn", "wait 1.1",
             "press StreamPanelJoinBtn", "wait 1.1", "choose StreamTypeDropdown 2",
             "press SelectedTypeBtn", "press StartOrStopStream", "hold RightSide", "wait 0.4",
             "release RightSide", "wait 30"},
            "StreamPan");
}
BENCHMARK(BM_DrawDesktop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DrawGamesShop)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DrawStreamPanel)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
