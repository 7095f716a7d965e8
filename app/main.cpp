// SPDX-License-Identifier: MIT
// kelvane: the game. With no flags it opens the window; --headless plays a
// script on a virtual clock; --check-content checks every content file.
#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "app/CommandLine.h"
#include "app/game/Game.h"
#include "app/game/Headless.h"
#include "app/game/SaveTransfer.h"
#include "app/game/Simulator.h"
#include "platform/ContentError.h"
#include "platform/DataDir.h"
#include "platform/FolderLock.h"
#include "platform/LogFile.h"

#ifdef KELVANE_HAS_WINDOW
#include "app/window/WindowMain.h"
#endif

namespace {

// Every mode but --export reads the game's resources; a game that cannot find
// them says where it looked instead of failing later on a missing table.
void reportMissingResources(const std::filesystem::path& argv0) {
  std::cerr << "kelvane: cannot find the game's resources; looked in";
  // The first place follows a space and each later one a comma, so the list has no trailing
  // separator before the closing hint.
  const char* sep = " ";
  for (const auto& place : kv::Resources::searchPath(kv::Resources::runningExecutable(argv0))) {
    std::cerr << sep << place.string();
    sep = ", ";
  }
  std::cerr << "; set KELVANE_RESOURCES to the folder that holds Content/ and Languages/\n";
}

// The process's log lines go to the log file (and stderr) while this lives.
class LogOutputsInUse {
 public:
  explicit LogOutputsInUse(kv::LogOutputs outputs) { kv::Log::setOutputs(outputs); }
  // Setting empty outputs drops the pointer to the log file, so the LogFile behind it must outlive
  // this object.
  ~LogOutputsInUse() { kv::Log::setOutputs({}); }
  // A copy would clear the process's outputs when it was destroyed, while the first object was
  // still meant to keep them in use.
  LogOutputsInUse(const LogOutputsInUse&) = delete;
  LogOutputsInUse& operator=(const LogOutputsInUse&) = delete;
};

// Returns nothing when there is no default path or the file did not open. Callers then run without
// a log file, so a log that cannot be written never stops the game.
std::optional<kv::LogFile> openLogFile() {
  std::optional<kv::LogFile> file;
  if (const auto path = kv::LogFile::defaultFile()) file.emplace(*path);
  if (file && !file->isOpen()) file.reset();
  return file;
}

// Builds the game from the inside out: the game refers to the log, audio and device, the host to
// the game, the driver to the host. Locals are destroyed in reverse, so keep the declaration
// order. Returns the driver's status, or 2 when the script file cannot be read.
int runHeadless(const kv::GameOptions& options, const std::string& script) {
  kv::Log log;
  kv::SilentAudio audio;
  kv::LoggingDevice device(log);
  kv::Game game(options, log, audio, device);
  kv::HeadlessHost host(game);
  kv::ScriptDriver driver(host, std::cout);
  // Set before any of the run calls below, whichever source the commands come from.
  driver.setIncludeDir(kv::ScriptDriver::includeDirOf(script));
  if (script.empty()) {
    // Without a script there is nothing to see: say where the commands come from
    // and what became of the game, so a bare --headless does not look like a hang.
    std::cerr << "kelvane: no --script given: reading play commands from standard input, one a "
                 "line (end with Ctrl-D; see docs/scripting.md)\n";
    const int status = driver.run(std::cin);
    std::cerr << "kelvane: standard input ended" << (status == 0 ? "" : " (a command failed)")
              << "; the game's progress is kept in " << options.dataDir.string() << '\n';
    return status;
  }
  // "-" reads the same standard input as an empty script does, but without the two notices,
  // because here the caller asked for it.
  if (script == "-") return driver.run(std::cin);
  std::ifstream in(script);
  if (!in) {
    std::cerr << "kelvane: cannot read the script " << script << '\n';
    return 2;
  }
  return driver.run(in);
}

// A folder with neither save file holds no game: exporting it would write an empty save
// (and create the folder), and report that as success.
bool holdsAGame(const std::filesystem::path& dir) {
  // The error_code overloads return false on a failed lookup instead of throwing, so a folder that
  // cannot be examined counts as holding no game.
  std::error_code ec;
  // The backup alone is enough: a folder whose main file is gone but whose .bak remains still
  // counts as a game.
  return std::filesystem::exists(dir / "prefs.sqlite3", ec) ||
         std::filesystem::exists(dir / "prefs.sqlite3.bak", ec);
}

// Copies the data folder's two stores into one file. The test for a game comes before the lock and
// the stores, so a wrong --data-dir ends here with status 1 and is left as it was.
int runExport(const kv::GameOptions& options, const std::string& file) {
  if (!holdsAGame(options.dataDir)) {
    std::cerr << "kelvane: " << options.dataDir.string()
              << " holds no game to export (no prefs.sqlite3 there); nothing was written\n";
    return 1;
  }
  const kv::FolderLock lock(options.dataDir, false);
  kv::Log log;
  // Done under the lock and before either store is opened, so the export reads the folder as it
  // stands once that import is finished. An empty string means there is nothing to tell.
  if (const std::string done = kv::finishInterruptedImport(options.dataDir); !done.empty())
    std::cerr << "kelvane: " << done << '\n';
  const kv::GameContent content = kv::GameContent::load(kv::Resources(options.resources));
  kv::PersistentStore store(options.dataDir, log, {}, kv::kSaveStoreFile, kv::storeLimits(content));
  kv::PersistentStore records(options.dataDir, log, {}, kv::kGamesRecordsFile,
                              kv::gamesRecordLimits());
  // Both stores go into the file, but the message below counts the keys of the first one only.
  kv::exportSave(store, &records, file);
  std::cout << "kelvane: exported " << store.prefs().size() << " keys of " << store.file().string()
            << " to " << file << '\n';
  return 0;
}

// The content is loaded first because the save file is checked against it. A file that is refused
// leaves by an exception that run() turns into a message and status 1, before the lock is taken.
int runImport(const kv::GameOptions& options, const std::string& file) {
  const kv::Resources resources(options.resources);
  const kv::GameContent content = kv::GameContent::load(resources);
  // Everything is checked before the player's save is opened for writing.
  const kv::SaveContents contents = kv::readSaveFile(file, content);
  // Held until the function returns, so it covers the whole import.
  const kv::FolderLock lock(options.dataDir);
  kv::Log log;
  const kv::ImportResult r = kv::importSave(options.dataDir, log, contents, file);
  std::cout << "kelvane: imported " << r.keys << " keys from " << file << " into "
            << (options.dataDir / kv::kSaveStoreFile).string() << "; the previous save is kept as "
            << r.previousSave.string() << '\n';
  return 0;
}

// "FIRST-LAST" of --seeds: at most 64 processes at once.
std::optional<std::pair<std::uint64_t, std::uint64_t>> parseSeedRange(const std::string& text) {
  const auto dash = text.find('-');
  // Refuses a missing dash, "-5" and "5-". Both halves are therefore non-empty below, which
  // matters because all_of accepts an empty string.
  if (dash == std::string::npos || dash == 0 || dash + 1 == text.size()) return std::nullopt;
  // The split is at the first dash, so "1-2-3" leaves "2-3" as the second half and fails the digit
  // test.
  const std::string a = text.substr(0, dash), b = text.substr(dash + 1);
  auto digits = [](const std::string& s) {
    // Eighteen digits stay below 10^18, which fits in 64 bits, so stoull cannot throw for a number
    // out of range. The unsigned char parameter keeps isdigit defined for bytes above 127.
    return s.size() <= 18 &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  if (!digits(a) || !digits(b)) return std::nullopt;
  const std::uint64_t first = std::stoull(a), last = std::stoull(b);
  // The order matters: once first <= last is known, the unsigned subtraction cannot wrap. A
  // difference of 63 is 64 seeds, so "1-64" passes and "1-65" is refused.
  if (first > last || last - first >= 64) return std::nullopt;
  return std::pair{first, last};
}

// Parses the flags, sets up logging, fills the options and starts one mode. When several modes are
// given, the first in this order wins: check, simulate, export, import, headless, window. The
// result is the exit status.
int run(int argc, char** argv) {
  // Past a file-size limit (ulimit -f) the kernel would kill the game at its next
  // write. Ignored, the write fails instead, and the store handles that as it
  // handles a full disk: logged, kept in memory, retried.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app{"Kelvane: run a video-blogging channel", "kelvane"};
  bool headless = false;
  bool check = false;
  bool fpsOverlay = false;
  bool servicesOffline = false;
  std::string dataDir;
  std::string script;
  // Optional so that an absent --seed stays distinct from --seed 0.
  std::optional<std::uint64_t> seed;
  app.add_flag("--headless", headless, "play without a window, on a virtual clock");
  app.add_option(
         "--data-dir", dataDir,
         "where the player's progress is kept (default " + kv::defaultDataDir().string() + ")")
      ->type_name("DIR");
  app.add_option("--seed", seed, "seed of the random source (same seed and script, same run)")
      ->check(kv::cli::wholeNumber())
      ->type_name("N");
  app.add_option("--script", script, "play the commands of FILE (- reads standard input)")
      ->type_name("FILE");
  app.add_flag("--check-content", check, "check every content table and language file, then exit");
  app.add_flag("--fps-overlay", fpsOverlay, "show the frame rate in the window");
  bool autoplay = false;
  std::optional<double> simulateHours;
  std::string strategy = "player";
  std::string pace = "player";
  std::string seedRange;
  std::string outDir = ".";
  app.add_option("--simulate", simulateHours,
                 "play HOURS of game time as fast as possible and report the balance")
      ->check(kv::cli::positiveNumber())
      ->type_name("HOURS");
  app.add_option("--strategy", strategy,
                 "who plays the simulation: player (through the controls) or autoplay")
      ->check(kv::cli::oneOf({"player", "ads", "lazy", "autoplay"}))
      ->type_name("WHO");
  app.add_option("--pace", pace,
                 "how fast the simulation's player acts: player (a person's time for each "
                 "press, text and read) or instant")
      ->check(kv::cli::oneOf({"player", "instant"}))
      ->type_name("PACE");
  app.add_option("--seeds", seedRange,
                 "simulate the seeds FIRST-LAST at once, one process each, into DIR/seed-N, "
                 "and print a table of them")
      ->type_name("FIRST-LAST");
  app.add_option("--out", outDir, "where the simulation writes progress.csv and progress.svg")
      ->type_name("DIR");
  app.add_flag("--autoplay", autoplay,
               "the game plays the video loop by itself (window or headless)");
  std::string exportFile;
  std::string importFile;
  app.add_option("--export", exportFile, "write the save of the data folder to FILE, then exit")
      ->type_name("FILE");
  app.add_option("--import", importFile,
                 "check FILE and make it the save of the data folder (the old one is kept "
                 "beside it), then exit")
      ->type_name("FILE");
  app.set_version_flag("--version", std::string("kelvane ") + KELVANE_VERSION,
                       "print the version and exit");
  app.footer(
      "With no option the game opens its window.\n"
      "\n"
      "Environment:\n"
      "  KELVANE_RESOURCES the folder of the game's content and texts (else ../share/kelvane\n"
      "                    beside the executable's folder)\n"
      "  XDG_DATA_HOME     the default data folder is $XDG_DATA_HOME/kelvane (else "
      "~/.local/share/kelvane)\n"
      "  XDG_STATE_HOME    the log file is $XDG_STATE_HOME/kelvane/kelvane.log (else\n"
      "                    ~/.local/state/kelvane/kelvane.log)\n"
      "  SDL_VIDEODRIVER   offscreen: the window draws without a display (for --script with shot)\n"
      "  SDL_AUDIODRIVER   dummy: no sound device is opened (use it with "
      "SDL_VIDEODRIVER=offscreen)\n"
      "\n"
      "Exit status: 0 done, 1 a failure (a script command, broken content, a refused save\n"
      "file or data folder), 2 a usage error.\n"
      "\n"
      "More in kelvane(6); play scripts and their commands: docs/scripting.md");
  app.add_flag("--services-offline", servicesOffline,
               "play as if the games service could not be reached");
  bool verbose = false;
  app.add_flag("--verbose", verbose, "also copy every line of the log file to standard error");
  // A value here means the run is already over, and it is the exit status. The variables bound
  // above hold the user's choices only after this call.
  if (const auto status = kv::cli::parse(app, argc, argv)) return *status;

  // Declared before logOutputs, which keeps a pointer to it. Reverse destruction then detaches the
  // outputs before the file goes away.
  std::optional<kv::LogFile> logFile = openLogFile();
  // True only when no flag picks another mode. A script alone does not: --script without
  // --headless is played in the window.
  const bool windowMode =
      !headless && !check && !simulateHours && exportFile.empty() && importFile.empty();
  // Must be a named object: a temporary would be destroyed at the end of the statement, and
  // logging would stop at once. A null pointer stands for no log file.
  const LogOutputsInUse logOutputs({logFile ? &*logFile : nullptr, windowMode, verbose});
  kv::Log().info(std::string("started, version ") + KELVANE_VERSION);

  kv::GameOptions options;
  options.dataDir = dataDir.empty() ? kv::defaultDataDir() : std::filesystem::path(dataDir);
  const auto resources = kv::Resources::locate(kv::Resources::runningExecutable(argv[0]));
  if (resources) options.resources = *resources;
  // Passed on still optional, so the game can tell that no seed was asked for.
  options.seed = seed;
  options.autoplay = autoplay;
  options.fpsOverlay = fpsOverlay;
  options.servicesOffline = servicesOffline;

  if (exportFile.empty() && !resources) {
    reportMissingResources(argv[0]);
    return 1;
  }

  // Problems come back as a list, so one run reports them together. This stands outside the try
  // below, so an exception from it goes to main, which also ends with status 1.
  if (check) {
    const auto problems = kv::checkContent(options.resources);
    for (const auto& p : problems) std::cerr << "content: " << p << '\n';
    if (problems.empty()) std::cout << "content: all files are sound\n";
    return problems.empty() ? 0 : 1;
  }

  try {
    if (simulateHours) {
      kv::SimulateOptions sim;
      sim.hours = *simulateHours;
      // Without --seed a simulation uses seed 1, unlike the game modes, which receive the seed
      // unset.
      sim.seed = seed.value_or(1);
      sim.strategy = strategy;
      sim.pace = pace;
      sim.out = outDir;
      sim.resources = options.resources;
      // The range is parsed only here, so --seeds has no effect, and is not checked, without
      // --simulate.
      if (!seedRange.empty()) {
        const auto range = parseSeedRange(seedRange);
        if (!range) {
          std::cerr << "kelvane: --seeds wants FIRST-LAST, two whole numbers with FIRST <= LAST "
                       "and at most 64 seeds\n";
          return 2;
        }
        return kv::simulateSeeds(sim, range->first, range->second, std::cout);
      }
      return kv::simulate(sim, std::cout);
    }
    if (!exportFile.empty()) return runExport(options, exportFile);
    if (!importFile.empty()) return runImport(options, importFile);
    if (headless) return runHeadless(options, script);
#ifdef KELVANE_HAS_WINDOW
    return kv::runWindow(options, script);
#else
    std::cerr << "kelvane: this build has no window; use --headless\n";
    return 2;
#endif
  } catch (const kv::ContentError& e) {
    // Only content errors get the "broken content" prefix; the two handlers below print the
    // exception's own words. All three end with status 1.
    std::cerr << "kelvane: broken content: " << e.what() << '\n';
    return 1;
  } catch (const kv::SaveFileError& e) {
    std::cerr << "kelvane: " << e.what() << '\n';
    return 1;
  } catch (const kv::StartRefused& e) {
    std::cerr << "kelvane: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace

// What the program does not handle itself ends it with its message and status 1,
// not with an abort that drops the message.
int main(int argc, char** argv) {
  // Catching here also guarantees that the stack is unwound, so run()'s locals, the log outputs
  // among them, are destroyed in order before the program ends.
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "kelvane: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "kelvane: stopped by an unknown error\n";
  }
  // Reached only after one of the handlers, since the try block returns run()'s status itself.
  return 1;
}
