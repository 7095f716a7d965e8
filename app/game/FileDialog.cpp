// SPDX-License-Identifier: MIT
#include "app/game/FileDialog.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace kv {

namespace fs = std::filesystem;

namespace {

// Returns the first executable match in PATH order. With PATH "/usr/bin:/bin", from and to are 0
// and 8, then 9 and 13; from becomes 14, past the size of 13, and the loop ends.
std::optional<fs::path> findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::string dirs = path;
  std::size_t from = 0;
  while (from <= dirs.size()) {
    // The last folder has no colon after it: find gives npos, which min cuts down to the end of
    // the string.
    const std::size_t to = std::min(dirs.find(':', from), dirs.size());
    const fs::path candidate = fs::path(dirs.substr(from, to - from)) / name;
    // An empty entry, as in "/bin::/usr/bin", is skipped, so the current folder is not searched by
    // way of it.
    if (to > from && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    from = to + 1;
  }
  return std::nullopt;
}

// zenity is taken first when both programs are there. An empty list means neither was found, and
// open then returns null.
std::vector<std::string> dialogArguments(bool save, const fs::path& suggested,
                                         const std::string& title) {
  if (auto zenity = findProgram("zenity")) {
    std::vector<std::string> argv = {zenity->string(), "--file-selection", "--title=" + title,
                                     "--filename=" + suggested.string(), "--file-filter=*.json"};
    if (save) {
      argv.emplace_back("--save");
      argv.emplace_back("--confirm-overwrite");
    }
    return argv;
  }
  if (auto kdialog = findProgram("kdialog")) {
    return {kdialog->string(),
            "--title",
            title,
            save ? "--getsavefilename" : "--getopenfilename",
            save ? suggested.string() : suggested.parent_path().string(),
            "*.json"};
  }
  return {};
}

}  // namespace

// Everything the child needs is prepared before it exists: between fork and exec only
// async-signal-safe calls are allowed (the audio thread may hold the allocator's lock),
// and posix_spawn does no more than that.
std::unique_ptr<FileDialog> FileDialog::open(bool save, const fs::path& suggested,
                                             const std::string& title) {
  const std::vector<std::string> argv = dialogArguments(save, suggested, title);
  if (argv.empty()) return nullptr;
  // These pointers lead into the strings of argv, which must stay alive and unchanged until the
  // spawn has returned. The null added at the end marks where the list stops.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int pipeFd[2];
  // Close-on-exec keeps both pipe ends out of the dialog program; the copy that dup2 puts on its
  // standard output does not carry the flag and stays open.
  if (::pipe2(pipeFd, O_CLOEXEC) != 0) return nullptr;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFd[1], STDOUT_FILENO);
  pid_t pid = -1;
  const int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  // The parent's write end is closed as well, whether or not the spawn worked. While it stayed
  // open, poll would never see the end of the dialog's output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFd[1]);
  if (rc != 0) {
    ::close(pipeFd[0]);
    return nullptr;
  }
  ::fcntl(pipeFd[0], F_SETFL, ::fcntl(pipeFd[0], F_GETFL) | O_NONBLOCK);
  return std::unique_ptr<FileDialog>(new FileDialog(pid, pipeFd[0]));
}

FileDialog::~FileDialog() {
  ::close(out_);
  // poll sets pid_ to -1 once the program has been reaped, so a process that later gets the same
  // number is not signalled.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    // Waits until the program is gone, so that it does not stay behind as a zombie; a signal that
    // interrupts the wait starts it again.
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
}

// Works in two stages: drain the pipe to its end, then collect the exit status. Don't call it
// again after it has given an answer: pid_ is then -1, which waitpid takes to mean any child.
std::optional<FileChoice> FileDialog::poll() {
  char buf[512];
  while (!closedOutput_) {
    const ssize_t n = ::read(out_, buf, sizeof buf);
    if (n > 0) {
      // A path, not a flood: what goes past a path's length is no answer.
      if (printed_.size() < 64 * 1024) printed_.append(buf, static_cast<std::size_t>(n));
      // Reading goes on past the limit with the bytes dropped, so the dialog is not stuck on a
      // full pipe.
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;  // nothing more yet
    closedOutput_ = true;
  }
  int status = 0;
  const pid_t done = ::waitpid(pid_, &status, WNOHANG);
  if (done == 0) return std::nullopt;  // output closed, the program not yet gone
  pid_ = -1;
  FileChoice c;
  // A failed wait, a death by signal and a nonzero exit status all count as a cancel: the choice
  // comes back without a file.
  if (done < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return c;
  // Takes off the line end printed after the path, so "a.json\n" gives "a.json". Output of line
  // ends alone counts as a cancel too.
  while (!printed_.empty() && (printed_.back() == '\n' || printed_.back() == '\r'))
    printed_.pop_back();
  if (!printed_.empty()) c.file = fs::path(printed_);
  return c;
}

}  // namespace kv
