// SPDX-License-Identifier: MIT
#include "app/window/DesktopDevice.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace kv::window {

void DesktopDevice::openUrl(const std::string& url) {
  if (!isWebAddress(url)) {
    log_.error("open url refused (not an http or https address): " + url);
    return;
  }
  log_.info("open url " + url);
  // Everything the child needs is made before fork: between fork and exec only
  // async-signal-safe calls are allowed (the audio thread may hold the heap lock).
  char prog[] = "xdg-open";
  std::string arg = url;
  char* argv[] = {prog, arg.data(), nullptr};
  // Fork twice so the browser's launcher is never left as a zombie of the game,
  // and the game never waits for it.
  const pid_t child = fork();
  if (child < 0) {
    log_.error("open url: cannot start xdg-open");
    return;
  }
  if (child == 0) {
    if (fork() == 0) {
      execvp(prog, argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

void DesktopDevice::openFolder(const std::string& folder) {
  const std::string url = fileUrl(folder);
  log_.info("open folder " + url);
  if (SDL_OpenURL(url.c_str()) != 0) log_.error(std::string("open folder: ") + SDL_GetError());
}

}  // namespace kv::window
