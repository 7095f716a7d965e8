// SPDX-License-Identifier: MIT
// What the window costs the machine: CPU time per second of wall time with the
// desktop standing still and with a recording counting down (a label changing
// once a second), and the peak resident size over the screenshot tour. Each
// runs the real game binary off screen, as a player's window would run, and
// reads its figures from the system. KELVANE_BENCH_GAME names another binary to
// measure (an older build, say).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string gameBinary() {
  const char* other = std::getenv("KELVANE_BENCH_GAME");
  return other != nullptr ? other : KELVANE_GAME_BINARY;
}

// The opening every measurement starts from: consent, English, the desktop.
const char* const kOpening =
    "set int educationStep 43\n"
    "press onYesClickBtn\n"
    "press onCloseClickBtn\n"
    "wait 0.1\n"
    "press LanguageContent/0\n"
    "press ApplyLanguageBtn\n"
    "wait 1.2\n"
    "set int CreatedChannel 1\n"
    "set int CreatedCharacter 1\n"
    "set float Followers 120\n"
    "restart\n"
    "wait 0.6\n";

// A video being recorded: its countdown label changes once a second.
const char* const kRecording =
    "press SelectTypeVideoBtn\n"
    "wait 1\n"
    "press VideoBtn\n"
    "wait 1\n"
    "choose VideoPanel/Setup/Content/Dropdown 2\n"
    "press Camera/Plus\npress Camera/Plus\npress Camera/Plus\n"
    "press Montage/Plus\npress Montage/Plus\npress Voice/Plus\npress Voice/Plus\n"
    "press Quality/Plus\npress Quality/Plus\npress Background/Plus\npress Background/Plus\n"
    "press Music/Plus\npress Music/Plus\n"
    "press Creativity/Plus\npress Creativity/Plus\npress Creativity/Plus\n"
    "type VideoName Desk tour\n"
    "press CreateVideo\n"
    "wait 1\n"
    "set float TimeRecording 100\n"
    "expect shown InProduction = yes\n";

// The game in its window off screen, on a data folder of its own.
class WindowRun {
 public:
  // `script` may name files in the run's folder as $DIR.
  explicit WindowRun(const std::string& script) {
    dir_ = fs::temp_directory_path() / ("kelvane-cost-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    std::string text = script;
    for (auto at = text.find("$DIR"); at != std::string::npos; at = text.find("$DIR", at))
      text.replace(at, 4, dir_.string());
    std::ofstream(dir_ / "script.txt") << text;
    pid_ = fork();
    if (pid_ == 0) {
      setenv("SDL_VIDEODRIVER", "offscreen", 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      const std::string game = gameBinary();
      const std::string data = (dir_ / "data").string();
      const std::string file = (dir_ / "script.txt").string();
      if (freopen("/dev/null", "w", stdout) == nullptr) _exit(126);
      execl(game.c_str(), game.c_str(), "--seed", "7", "--data-dir", data.c_str(), "--script",
            file.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~WindowRun() {
    if (pid_ > 0 && !finished_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;
  WindowRun(WindowRun&&) = delete;
  WindowRun& operator=(WindowRun&&) = delete;

  const fs::path& dir() const { return dir_; }
  bool started() const { return pid_ > 0; }
  // Waits until the script has written `file` (its `shot`), at most `limit` seconds.
  bool waitFor(const fs::path& file, double limit) const {
    const auto end = Clock::now() + std::chrono::duration<double>(limit);
    while (!fs::exists(file)) {
      if (Clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // User and system CPU seconds the game has used so far.
  double cpuSeconds() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(all.substr(close + 2));
    std::string skip;
    // After the name: state, then fields 4..13; utime and stime are 14 and 15.
    for (int i = 3; i <= 13; ++i) fields >> skip;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  // Waits for the game to end; its peak resident size in MB, or a negative on failure.
  double finish(double& cpu) {
    int status = 0;
    rusage usage{};
    finished_ = wait4(pid_, &status, 0, &usage) == pid_;
    if (!finished_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
  }

 private:
  fs::path dir_;
  pid_t pid_ = -1;
  bool finished_ = false;
};

// CPU per second of wall time over ten seconds of the window standing on what
// `setUp` opens, against `goalPercent` of one core.
void cpuShare(benchmark::State& state, const std::string& setUp, double goalPercent) {
  constexpr double kSeconds = 10;
  for (auto _ : state) {
    WindowRun run(std::string(kOpening) + setUp + "shot $DIR/from.png\nwait " +
                  std::to_string(kSeconds) + "\nshot $DIR/to.png\nquit\n");
    if (!run.started() || !run.waitFor(run.dir() / "from.png", 120)) {
      state.SkipWithError("the window did not reach the screen to measure");
      return;
    }
    const auto t0 = Clock::now();
    const double cpu0 = run.cpuSeconds();
    if (!run.waitFor(run.dir() / "to.png", 60)) {
      state.SkipWithError("the window did not finish its wait");
      return;
    }
    const double cpu = run.cpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    double total = 0;
    const double peak = run.finish(total);
    if (peak < 0) {
      state.SkipWithError("the game failed its script");
      return;
    }
    state.SetIterationTime(wall);
    state.counters["cpu_percent"] = 100 * cpu / wall;
    state.counters["goal_percent"] = goalPercent;
    state.counters["peak_rss_mb"] = peak;
  }
}

void BM_WindowCpuIdleDesktop(benchmark::State& state) {
  cpuShare(state, "", 5);
}
void BM_WindowCpuRecordingCountdown(benchmark::State& state) {
  cpuShare(state, kRecording, 10);
}

// The whole screenshot tour in one window on the real clock, frames drawn as a
// player sees them: its peak resident size (the goal 80 MB) and its CPU time.
void BM_WindowTourPeakRss(benchmark::State& state) {
  std::ifstream in(KELVANE_SOURCE_DIR "/tests/window/screenshots.txt");
  std::ostringstream tour;
  for (std::string line; std::getline(in, line);) {
    for (auto at = line.find("$SHOTS"); at != std::string::npos; at = line.find("$SHOTS", at))
      line.replace(at, 6, "$DIR");
    for (auto at = line.find("$E2E"); at != std::string::npos; at = line.find("$E2E", at))
      line.replace(at, 4, KELVANE_SOURCE_DIR "/tests/e2e");
    tour << line << '\n';
  }
  for (auto _ : state) {
    const auto t0 = Clock::now();
    WindowRun run(tour.str());
    double cpu = 0;
    const double peak = run.started() ? run.finish(cpu) : -1;
    if (peak < 0) {
      state.SkipWithError("the tour failed");
      return;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    state.SetIterationTime(wall);
    state.counters["peak_rss_mb"] = peak;
    state.counters["goal_mb"] = 80;
    state.counters["cpu_s"] = cpu;
  }
}

BENCHMARK(BM_WindowCpuIdleDesktop)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WindowCpuRecordingCountdown)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WindowTourPeakRss)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
