#include "app/game/FileDialog.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace kv {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string dirs = path;
  std::size_t from = 0;
  while (from <= dirs.size()) {
    const std::size_t to = std::min(dirs.find(':', from), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(from, to - from)) / name;
    if (to > from && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    from = to + 1;
  }
  return std::nullopt;
}

// Runs `argv` and returns what it printed, or nothing when it exited with a failure.
// Everything the child needs is prepared before it exists: between fork and exec only
// async-signal-safe calls are allowed (the audio thread may hold the allocator's lock),
// and posix_spawn does no more than that.
std::optional<std::string> run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int pipeFd[2];
  if (::pipe2(pipeFd, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
  pid_t pid = -1;
  const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFd[1]);
  if (rc != 0) {
    ::close(pipeFd[0]);
    return std::nullopt;
  }
  std::string out;
  char buf[512];
  for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(pipeFd[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

}  // namespace

FileChoice chooseFile(bool save, const fs::path& suggested, const std::string& title) {
  FileChoice c;
  std::vector<std::string> argv;
  if (auto zenity = findProgram("zenity")) {
    argv = {zenity->string(), "--file-selection", "--title=" + title,
            "--filename=" + suggested.string(), "--file-filter=*.json"};
    if (save) {
      argv.emplace_back("--save");
      argv.emplace_back("--confirm-overwrite");
    }
  } else if (auto kdialog = findProgram("kdialog")) {
    argv = {kdialog->string(),
            "--title",
            title,
            save ? "--getsavefilename" : "--getopenfilename",
            save ? suggested.string() : suggested.parent_path().string(),
            "*.json"};
  } else {
    return c;
  }
  c.available = true;
  if (auto chosen = run(argv); chosen && !chosen->empty()) c.file = fs::path(*chosen);
  return c;
}

}  // namespace kv
