// SPDX-License-Identifier: MIT
// The script driver: plays the game from a list of commands, as a player would,
// and prints what the screen shows. Used by the headless mode, the window's
// --script mode, the play-script tests and reviews.
//
// Commands (one per line; blank lines and lines starting with '#' are skipped):
//   wait S | press SEL | hold SEL | release SEL | type SEL TEXT | choose SEL N | scroll SEL DY
//   text SEL | shown SEL | screen | get KEY | set int|float|string KEY VALUE
//   background | foreground | restart | log | quit | echo TEXT
//   include FILE        runs the commands of FILE (relative to the including script) in place
//   expect CMD OUTPUT   runs a query command (text, shown, get) and fails unless it prints OUTPUT
//   expect-error CMD    runs one plain command (not another expect) and fails unless it fails
//   key NAME | keydown NAME | keyup NAME   a key ("Tab", "Shift+Tab", "Escape", ...)
//   pad BUTTON          a game controller button, pressed and released ("A", "B", "DpadDown", ...)
//   focused             prints the path of the control the keyboard focus is on
//   clipboard [TEXT]    prints the clipboard, or puts TEXT on it
//   fullscreen          prints whether the game fills the screen ("on" or "off")
//   shot FILE           saves the frame as a PNG (window only)
// SEL is a path of object names ("VideoPanel/Camera/Plus"); see docs/scripting.md.
// press, hold, type and choose first scroll the target's scroll areas until it is
// fully in view, as a player would with the wheel.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/KeyInput.h"
#include "platform/KeySceneLink.h"
#include "platform/Runtime.h"

namespace kv {

// What the driver needs from the game it plays.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual Runtime& runtime() = 0;
  virtual void advance(double seconds) = 0;  // runs frames until `seconds` of game time passed
  virtual void afterCommand() = 0;           // flushes the store
  virtual void background() = 0;
  virtual void foreground() = 0;
  virtual void restart() = 0;
  // Saves the current frame; false with a reason when this host cannot draw.
  virtual bool shot(const std::string& file, std::string& reason) {
    (void)file;
    reason = "shot needs the window (run without --headless)";
    return false;
  }
  // The keyboard and controller handler the window's events go through, so the
  // driver's keys take the same path; nullptr lets the driver keep its own.
  virtual KeyInput* keyInput() { return nullptr; }
  // The game asked to close (the pause menu's Quit): the script ends there.
  virtual bool quitRequested() const { return false; }
  // Whether the game fills the screen, as this host shows it now; none for a
  // host without a screen to fill.
  virtual std::optional<bool> fullscreen() { return std::nullopt; }
};

class ScriptDriver {
 public:
  ScriptDriver(ScriptHost& host, std::ostream& out) : host_(host), out_(out) {
    connectKeysToScene(ownKeys_, [&host]() -> Runtime& { return host.runtime(); });
  }

  // Where `include` finds relative files: the folder of the script being read
  // (the current folder for a script on standard input). Without one, `include`
  // is refused.
  void setIncludeDir(const std::filesystem::path& dir);
  // The folder `include` should use for the script `file` ("-" is standard input).
  static std::filesystem::path includeDirOf(const std::string& file);

  // Runs every command; returns the process exit status (1 when any command failed).
  int run(std::istream& in);
  // Runs one line; returns false when it failed (the error is printed).
  bool runLine(const std::string& line);
  bool quitRequested() const { return quit_; }
  bool anyFailed() const { return failed_; }

  // Objects whose chain of names ends with `path` (for tests and the window).
  static std::vector<ViewObject*> match(ViewObject& root, const std::string& path);

 private:
  struct Result {
    bool ok = true;
    std::string output;  // printed lines (without the final newline)
    std::string error;
  };
  Result execute(const std::string& line);
  // match() on the live scene, remembered until a tree changes shape: a long
  // script asks for the same few controls thousands of times.
  std::vector<ViewObject*> matchLive(ViewObject& root, const std::string& path);
  Result select(const std::string& sel, bool needsInput, const char* inputKind, ViewObject*& found);
  Result press(const std::string& sel);
  Result pointer(const std::string& sel, bool down);
  // The one object matching `sel` that a `hold` pressed and no `release` let go
  // yet, shown or not: a control hidden or disabled while held still hears its
  // release. Null when there is none (or more than one).
  ViewObject* heldMatch(const std::string& sel);
  Result type(const std::string& rest);
  Result choose(const std::string& rest);
  Result scroll(const std::string& rest);
  // Scrolls every scroll area around `target` until it is fully in view, as a
  // player would; refused when no scrolling gets it there.
  Result scrollIntoView(ViewObject& target);
  Result get(const std::string& key);
  Result set(const std::string& rest);
  Result screen();
  Result expect(const std::string& rest, bool wantError);
  Result blockedAt(ViewObject& target);
  Result include(const std::string& file);
  Result key(const std::string& name, bool down, bool up);
  Result pad(const std::string& name);
  Result focused();
  KeyInput& keys();
  void endEditUnless(ViewObject& target);
  // Tells the scene a press begins on `target`, as the window's input does.
  void pressBegins(ViewObject& target);
  void runLines(std::istream& in);

  ScriptHost& host_;
  std::ostream& out_;
  bool quit_ = false;
  bool failed_ = false;
  std::vector<std::filesystem::path> includeDirs_;  // innermost script last
  std::vector<ViewObject*> held_;  // pressed by `hold`, not released yet; only compared, never read
  KeyInput ownKeys_{Runtime::kScreenWidth, Runtime::kScreenHeight};
  struct Matches {
    const ViewObject* root = nullptr;
    std::uint64_t treeVersion = 0;
    std::unordered_map<std::string, std::vector<ViewObject*>> byPath;
  };
  Matches matches_;
  // The last target found unblocked: within one frame, with no object shown,
  // hidden, added or scrolled and the target where it was, a press on it again
  // (a stepper tapped point by point) is not blocked either.
  struct Unblocked {
    const ViewObject* target = nullptr;
    const Scene* scene = nullptr;
    std::uint64_t frame = 0, treeVersion = 0, visibilityVersion = 0, scrolls = 0;
    Rect rect;
  };
  Unblocked unblocked_;
  std::uint64_t scrolls_ = 0;  // scrolls the driver made
};

// Quotes a text for output: double quotes, with \, ", controls and malformed UTF-8 escaped.
std::string quoteText(const std::string& text);

}  // namespace kv
