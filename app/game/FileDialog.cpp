#include "app/game/FileDialog.h"

#include <sys/wait.h>
#include <unistd.h>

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
std::optional<std::string> run(const std::vector<std::string>& argv) {
  int pipeFd[2];
  if (::pipe(pipeFd) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(pipeFd[0]);
    ::close(pipeFd[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    ::dup2(pipeFd[1], STDOUT_FILENO);
    ::close(pipeFd[0]);
    ::close(pipeFd[1]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
  }
  ::close(pipeFd[1]);
  std::string out;
  char buf[512];
  for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;)
    out.append(buf, static_cast<std::size_t>(n));
  ::close(pipeFd[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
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
