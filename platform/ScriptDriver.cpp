// SPDX-License-Identifier: MIT
#include "platform/ScriptDriver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/Layout.h"
#include "platform/NumberFormat.h"
#include "platform/Utf8.h"

namespace kv {

namespace {

// About eleven days of game time: longer is a typing slip, and would run for days.
constexpr float kLongestWait = 1e6F;

// Empty parts are kept: "A/B" gives {"A", "B"}, while "/A" gives {"", "A"}, whose first part
// matches an object with an empty name and nothing else.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '/') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // No slash follows the last name, so it is still in `cur` when the loop ends.
  parts.push_back(cur);
  return parts;
}

// Compares from the last part upwards: for "Panel/Plus" the object itself must be named Plus and
// its direct parent Panel. Ancestors above the first part are not looked at, so a short path can
// match in several places.
bool chainEndsWith(const ViewObject& obj, const std::vector<std::string>& parts) {
  const ViewObject* node = &obj;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    // The null test comes first because a path with more parts than the object has ancestors walks
    // past the root.
    if (node == nullptr || node->name != *it) return false;
    node = node->parent();
  }
  return true;
}

// Lists a parent before its children, in child order, and takes hidden objects too; select() does
// the filtering by visibility where a command needs it.
void collect(ViewObject& obj, const std::vector<std::string>& parts,
             std::vector<ViewObject*>& out) {
  if (chainEndsWith(obj, parts)) out.push_back(&obj);
  for (const auto& c : obj.children()) collect(*c, parts, out);
}

// Cuts at the first space and leaves later ones alone: "Field a b" gives "Field" and "a b".
// Commands that split their argument this way end the object path at its first space, whereas
// those that pass the whole rest on (press, text) accept names with spaces.
std::pair<std::string, std::string> splitFirst(const std::string& s) {
  const std::size_t sp = s.find(' ');
  if (sp == std::string::npos) return {s, ""};
  return {s.substr(0, sp), s.substr(sp + 1)};
}

std::string shortestFloat(float v) {
  std::array<char, 64> buf{};
  auto [ptr, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  (void)ec;
  return {buf.data(), ptr};
}

// Called with depth -1 for the root, which leaves the root's own line out and puts its children at
// no indent. An object switched off ends the walk there, so nothing below it is listed.
void listScreen(const ViewObject& obj, int depth, std::ostringstream& out) {
  if (!obj.activeSelf()) return;
  if (depth >= 0) {
    // The line break goes before each line but the first, because runLine() adds the final one.
    if (out.tellp() > 0) out << '\n';
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << obj.name;
    if (!obj.tag.empty()) out << " #" << obj.tag;
    if (const std::string* t = obj.readableText()) out << ' ' << quoteText(*t);
  }
  for (const auto& c : obj.children()) listScreen(*c, depth + 1, out);
}

// Each shown label below `o`, a line each: its path below `o` and its text.
std::string shownTexts(const ViewObject& o, const std::string& path) {
  // Each entry starts with its own line break, so the result can be put straight after "SEL:". An
  // empty result means that no shown label with text was found.
  std::string out;
  for (const auto& child : o.children()) {
    if (!child->activeSelf()) continue;
    const std::string at = path.empty() ? child->name : path + "/" + child->name;
    // A child with no text, or an empty one, gets no line of its own, but its children are still
    // searched below.
    if (const std::string* t = child->readableText(); t != nullptr && !t->empty()) {
      out += "\n  " + at + " = " + quoteText(*t);
    }
    out += shownTexts(*child, at);
  }
  return out;
}

}  // namespace

std::string quoteText(const std::string& text) {
  return "\"" + escapeForOutput(text) + "\"";
}

std::vector<ViewObject*> ScriptDriver::match(ViewObject& root, const std::string& path) {
  std::vector<ViewObject*> out;
  // Needed because splitPath("") returns one empty part, which would match objects that have an
  // empty name.
  if (path.empty()) return out;
  collect(root, splitPath(path), out);
  return out;
}

// The remembered pointers hold for one root at one tree version; a change of either drops the
// whole table before it is read. The list is returned by value, so a caller's copy outlives a
// later clear.
std::vector<ViewObject*> ScriptDriver::matchLive(ViewObject& root, const std::string& path) {
  constexpr std::size_t kMostPaths = 512;  // a script of many paths starts afresh now and then
  if (matches_.root != &root || matches_.treeVersion != ViewObject::treeVersion() ||
      matches_.byPath.size() >= kMostPaths) {
    matches_.byPath.clear();
    matches_.root = &root;
    matches_.treeVersion = ViewObject::treeVersion();
  }
  const auto it = matches_.byPath.find(path);
  if (it != matches_.byPath.end()) return it->second;
  // An empty result is remembered as well, so asking again for a path that matches nothing costs
  // no second walk until the tree changes.
  return matches_.byPath.emplace(path, match(root, path)).first->second;
}

// Starts the folder stack over with one entry, or with none for an empty path, which is the state
// in which include() refuses.
void ScriptDriver::setIncludeDir(const std::filesystem::path& dir) {
  includeDirs_.clear();
  if (!dir.empty()) includeDirs_.push_back(dir);
}

// "scripts/a.txt" gives "scripts". A bare "a.txt" has an empty parent and gives ".", since
// setIncludeDir() takes an empty path to mean that there is no folder.
std::filesystem::path ScriptDriver::includeDirOf(const std::string& file) {
  if (file.empty() || file == "-") return ".";
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

// A failing line does not stop the script. It sets failed_, which is not reset, so one failure
// anywhere, included files among them, makes the status 1.
int ScriptDriver::run(std::istream& in) {
  runLines(in);
  return failed_ ? 1 : 0;
}

void ScriptDriver::runLines(std::istream& in) {
  std::string line;
  // Both quit tests come before getline, so no further line is taken once the game or the script
  // has ended. Nested includes run this same loop on the same flag, so a quit inside an included
  // file ends the outer scripts too.
  while (!quit_ && !host_.quitRequested() && std::getline(in, line)) {
    // getline leaves the carriage return of a file with Windows line ends, which would otherwise
    // become part of the last argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    runLine(line);
  }
}

namespace {

// Reads a script named by `include`: only a regular file (a device would be read without
// end, a pipe would block), of a size a script has. Returns why not, or nothing.
std::string readIncludedScript(const std::filesystem::path& path, std::string& text) {
  constexpr std::size_t kMaxBytes = 1024 * 1024;
  // O_NONBLOCK lets the open of a pipe return at once instead of waiting for a writer, and
  // O_NOCTTY keeps a terminal from becoming the controlling one. The kind of file is then tested
  // with fstat on the open descriptor, so the file tested is the file read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return "cannot read " + path.string();
  struct stat st {};
  std::string why;
  if (::fstat(fd, &st) != 0) {
    why = "cannot read " + path.string();
  } else if (S_ISDIR(st.st_mode)) {
    why = path.string() + " is a folder, not a script";
  } else if (!S_ISREG(st.st_mode)) {
    why = path.string() + " is a special file (a device, a pipe or a socket), not a script";
  } else {
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      // A signal can interrupt the read before any data arrives; that is not a failure, so the
      // read is tried again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = "cannot read " + path.string();
        break;
      }
      if (n == 0) break;
      text.append(buf, static_cast<std::size_t>(n));
      // Tested after each block, so a file of exactly 1048576 bytes passes and an oversized one is
      // dropped at most one buffer past the limit.
      if (text.size() > kMaxBytes) {
        why = path.string() + " is larger than 1 MB, more than a script holds";
        break;
      }
    }
  }
  ::close(fd);
  // When a reason is returned, `text` may already hold part of the file, so the caller has to look
  // at the reason first.
  return why;
}

}  // namespace

// Succeeds once the file could be read and run, even if lines in it failed: those have already
// printed their errors and set failed_ through runLine().
ScriptDriver::Result ScriptDriver::include(const std::string& file) {
  // Deep enough for a prelude that uses another; a file that includes itself stops here.
  constexpr std::size_t kMaxDepth = 8;
  if (file.empty()) return {false, "", "include needs a file name"};
  if (includeDirs_.empty()) return {false, "", "include works only in a script read from a file"};
  // The stack holds one folder before the first include and gains one per level, so the eighth
  // nested file still runs (size 8) and the ninth is refused (size 9).
  if (includeDirs_.size() > kMaxDepth) return {false, "", "includes nest deeper than 8 files"};
  // An absolute `file` replaces the folder here, as the path operator defines it.
  const std::filesystem::path path = includeDirs_.back() / file;
  std::string text;
  if (std::string why = readIncludedScript(path, text); !why.empty()) return {false, "", why};
  std::istringstream in(text);
  // While the file runs, its own folder is on top, so its includes are found relative to it; the
  // pop afterwards gives the outer script its folder back.
  includeDirs_.push_back(path.parent_path().empty() ? std::filesystem::path(".")
                                                    : path.parent_path());
  runLines(in);
  includeDirs_.pop_back();
  return {};
}

// Leading blanks are cut, also before a '#', but trailing ones stay, since they may belong to a
// text argument.
bool ScriptDriver::runLine(const std::string& rawLine) {
  std::size_t b = rawLine.find_first_not_of(" \t");
  if (b == std::string::npos || rawLine[b] == '#') return true;
  const std::string line = rawLine.substr(b);
  Result r;
  // Commands call into the game's own handlers. An exception from one becomes an ordinary failed
  // command, and the script goes on with the next line.
  try {
    r = execute(line);
  } catch (const std::exception& e) {
    r = {false, "", std::string("the game failed: ") + e.what()};
  }
  // Output is printed for failed commands too: an expect-error whose command succeeded passes on
  // what that command printed.
  if (!r.output.empty()) out_ << r.output << '\n';
  if (!r.ok) {
    out_ << "error: " << line << ": " << r.error << '\n';
    failed_ = true;
  }
  // Flushed per command, so a program reading the output sees each result before the next command
  // starts. The host's step after it runs for failed commands as well.
  out_.flush();
  host_.afterCommand();
  return r.ok;
}

// Runs a command without printing its result or setting failed_ for it; that is left to runLine(),
// which lets expect() run a command and judge the result itself.
ScriptDriver::Result ScriptDriver::execute(const std::string& line) {
  auto [cmd, rest] = splitFirst(line);
  Runtime& rt = host_.runtime();
  if (cmd == "wait") {
    auto s = parseFloat(rest);
    // The range is written as a negation so that a NaN, for which both comparisons are false, is
    // refused as well.
    if (!s || !(*s >= 0 && *s <= kLongestWait)) {
      return {false, "", "wait needs a number of seconds from 0 to " + formatGeneral(kLongestWait)};
    }
    host_.advance(*s);
    return {};
  }
  if (cmd == "press") return press(rest);
  if (cmd == "hold") return pointer(rest, true);
  if (cmd == "release") return pointer(rest, false);
  if (cmd == "type") return type(rest);
  if (cmd == "choose") return choose(rest);
  if (cmd == "scroll") return scroll(rest);
  if (cmd == "key") return key(rest, true, true);
  if (cmd == "keydown") return key(rest, true, false);
  if (cmd == "keyup") return key(rest, false, true);
  if (cmd == "pad") return pad(rest);
  if (cmd == "focused") return focused();
  if (cmd == "fullscreen") {
    const auto on = host_.fullscreen();
    if (!on) return {false, "", "this host has no screen to fill"};
    return {true, std::string("fullscreen = ") + (*on ? "on" : "off"), ""};
  }
  if (cmd == "clipboard") {
    // The clipboard the text fields copy to and paste from: the desktop's in
    // the window, a stand-in headless.
    Clipboard& clip = keys().editor().clipboard();
    if (rest.empty()) return {true, "clipboard = " + quoteText(clip.text()), ""};
    clip.setText(typedText(rest));
    return {};
  }
  if (cmd == "text" || cmd == "shown") {
    if (rt.scene() == nullptr) return {false, "", "no scene"};
    auto found = matchLive(rt.scene()->root(), rest);
    // With no match or several, select() is called just for its error message. It takes every
    // match when no input is needed, so it cannot succeed here either and `dummy` stays unused.
    if (found.size() != 1) {
      ViewObject* dummy = nullptr;
      return select(rest, false, "", dummy);
    }
    // Unlike the input commands, text and shown also work on a hidden object, so a script can read
    // a label before it appears.
    if (cmd == "shown") return {true, rest + " = " + (found[0]->shown() ? "yes" : "no"), ""};
    const std::string* t = found[0]->readableText();
    if (t != nullptr) return {true, rest + " = " + quoteText(*t), ""};
    // A panel without a label of its own reads as the shown labels inside it.
    std::string lines = shownTexts(*found[0], "");
    if (lines.empty()) return {false, "", rest + " has no text label and shows none inside"};
    return {true, rest + ":" + lines, ""};
  }
  if (cmd == "screen") return screen();
  if (cmd == "get") return get(rest);
  if (cmd == "set") return set(rest);
  if (cmd == "background") {
    host_.background();
    return {};
  }
  if (cmd == "foreground") {
    host_.foreground();
    return {};
  }
  if (cmd == "restart") {
    host_.restart();
    return {};
  }
  if (cmd == "log") {
    std::ostringstream o;
    for (const auto& l : rt.log().takeNew()) {
      if (o.tellp() > 0) o << '\n';
      o << "log: " << (l.level == LogLevel::Error ? "error: " : "") << l.text;
    }
    return {true, o.str(), ""};
  }
  if (cmd == "quit") {
    quit_ = true;
    return {};
  }
  if (cmd == "echo") return {true, typedText(rest), ""};
  if (cmd == "include") return include(rest);
  if (cmd == "expect") return expect(rest, false);
  if (cmd == "expect-error") return expect(rest, true);
  if (cmd == "shot") {
    std::string reason;
    if (rest.empty()) return {false, "", "shot needs a file name"};
    if (!host_.shot(rest, reason)) return {false, "", reason};
    return {};
  }
  return {false, "", "unknown command '" + cmd + "'"};
}

// Succeeds with exactly one candidate, otherwise `found` is null. With needsInput, hidden objects
// and those of another kind are left out before counting: if two panels each have an "Ok" button
// and one panel is hidden, "Ok" means the shown one.
ScriptDriver::Result ScriptDriver::select(const std::string& sel, bool needsInput,
                                          const char* inputKind, ViewObject*& found) {
  found = nullptr;
  Runtime& rt = host_.runtime();
  if (rt.scene() == nullptr) return {false, "", "no scene"};
  if (sel.empty()) return {false, "", "needs an object path"};
  auto all = matchLive(rt.scene()->root(), sel);
  std::vector<ViewObject*> eligible;
  for (ViewObject* o : all) {
    if (!needsInput) {
      eligible.push_back(o);
      continue;
    }
    // "button" and "pointer" each accept an object with either handler, so press works on a hold
    // control and hold on a plain button. A scroll view without children has nothing to move and
    // does not count.
    const bool kindOk =
        (std::string(inputKind) == "button" && (o->button || o->pointer)) ||
        (std::string(inputKind) == "pointer" && (o->pointer || o->button)) ||
        (std::string(inputKind) == "input" && o->input) ||
        (std::string(inputKind) == "dropdown" && o->dropdown) ||
        (std::string(inputKind) == "scroll view" && o->scrolls && o->childCount() > 0);
    if (o->shown() && kindOk) eligible.push_back(o);
  }
  if (eligible.size() == 1) {
    found = eligible[0];
    return {};
  }
  std::string why;
  if (eligible.empty()) {
    if (all.empty()) return {false, "", "no object matches '" + sel + "'"};
    why = needsInput
              ? std::string("no shown ") + inputKind + " matches '" + sel + "' (" +
                    std::to_string(all.size()) + " hidden or without one: " + all[0]->path() + ")"
              : "no object matches";
    return {false, "", why};
  }
  why = std::to_string(eligible.size()) + " objects match '" + sel + "':";
  // Lists at most five paths; the number in front still counts them all.
  for (std::size_t i = 0; i < eligible.size() && i < 5; ++i) why += " " + eligible[i]->path();
  return {false, "", why};
}

// Relies on select() having run first, which fails when there is no scene. Visibility is tested
// after the scrolling, so the refusal is about the final position.
ScriptDriver::Result ScriptDriver::scrollIntoView(ViewObject& target) {
  Runtime& rt = host_.runtime();
  const float w = rt.scene()->width();
  const float h = rt.scene()->height();
  // Counting the scrolls makes the result remembered by blockedAt() stale, because what lies over
  // a point may have changed.
  scrolls_ += scrollTowards(target, w, h);
  if (ViewObject* area = areaHiding(target, w, h)) {
    return {false, "",
            "refused: no scrolling brings " + target.path() + " into view of " + area->path()};
  }
  return {};
}

ScriptDriver::Result ScriptDriver::scroll(const std::string& rest) {
  auto [sel, dy] = splitFirst(rest);
  ViewObject* area = nullptr;
  if (auto r = select(sel, true, "scroll view", area); !r.ok) return r;
  auto v = parseFloat(dy);
  if (!v || !std::isfinite(*v))
    return {false, "", "scroll needs a distance in pixels (positive scrolls down)"};
  Runtime& rt = host_.runtime();
  scrollBy(*area, *v, rt.scene()->width(), rt.scene()->height());
  // Counted even if the area was already at its end; at worst that costs one more hit test.
  ++scrolls_;
  return {};
}

// Remembers successes and no refusals, so a blocked target is tested afresh each time.
ScriptDriver::Result ScriptDriver::blockedAt(ViewObject& target) {
  Runtime& rt = host_.runtime();
  const float w = rt.scene()->width();
  const float h = rt.scene()->height();
  const Rect r = screenRect(target, w, h);
  const Unblocked now{&target,
                      rt.scene(),
                      rt.frameCount(),
                      ViewObject::treeVersion(),
                      ViewObject::visibilityVersion(),
                      scrolls_,
                      r};
  const Unblocked& u = unblocked_;
  // The rectangles are compared exactly: the slightest move of the target leads to a new hit test,
  // not to a wrong answer.
  if (u.target == now.target && u.scene == now.scene && u.frame == now.frame &&
      u.treeVersion == now.treeVersion && u.visibilityVersion == now.visibilityVersion &&
      u.scrolls == now.scrolls && u.rect.x == r.x && u.rect.y == r.y && u.rect.w == r.w &&
      u.rect.h == r.h)
    return {};
  // The tap lands at the centre: a target at x 100 that is 40 wide is tested at x 120.
  ViewObject* top = hitTest(rt.scene()->root(), w, h, r.x + r.w / 2, r.y + r.h / 2);
  // As in the window, the tap goes to the topmost object that takes input: a
  // part of the target that takes input itself (a cover, an inner button) gets it.
  if (top == &target) {
    unblocked_ = now;
    return {};
  }
  if (top == nullptr)
    return {false, "", "refused: nothing takes input at the centre of " + target.path()};
  return {false, "", "refused: input is blocked by " + top->path()};
}

void ScriptDriver::endEditUnless(ViewObject& target) {
  // A tap anywhere but on the field being edited ends its edit, as in the window.
  TextEditor& editor = keys().editor();
  if (editor.target() != nullptr && !editor.editing(target)) editor.end();
}

void ScriptDriver::pressBegins(ViewObject& target) {
  if (Scene* scene = host_.runtime().scene()) scene->pressBegins(&target);
}

// Looked up on each call. When the host has a handler, focus and the text being edited are shared
// with the window's real input; otherwise the driver's own handler keeps them.
KeyInput& ScriptDriver::keys() {
  KeyInput* shared = host_.keyInput();
  return shared != nullptr ? *shared : ownKeys_;
}

// `key` sends both halves, `keydown` and `keyup` one each.
ScriptDriver::Result ScriptDriver::key(const std::string& name, bool down, bool up) {
  const auto chord = parseKeyChord(name);
  if (!chord) return {false, "", "unknown key '" + name + "'"};
  Runtime& rt = host_.runtime();
  if (rt.scene() == nullptr) return {false, "", "no scene"};
  ViewObject& root = rt.scene()->root();
  bool acted = false;
  if (down) acted = keys().keyDown(root, *chord);
  // The release goes to whatever is there now: the press may have changed the screen.
  if (up) acted = keys().keyUp(rt.scene()->root(), *chord) || acted;
  // For `key` it is enough that either half did something. A lone `keyup` is not refused when it
  // has no effect.
  if (down && !acted) return {false, "", "refused: " + name + " does nothing here"};
  return {};
}

ScriptDriver::Result ScriptDriver::pad(const std::string& name) {
  const auto button = parsePadButton(name);
  if (!button) return {false, "", "unknown controller button '" + name + "'"};
  Runtime& rt = host_.runtime();
  if (rt.scene() == nullptr) return {false, "", "no scene"};
  bool acted = keys().padDown(rt.scene()->root(), *button);
  // The release is called before `acted` is looked at, so it is delivered even when the press
  // already acted. The root is fetched again because the press may have changed the scene.
  acted = keys().padUp(rt.scene()->root(), *button) || acted;
  if (!acted) return {false, "", "refused: " + name + " does nothing here"};
  return {};
}

ScriptDriver::Result ScriptDriver::focused() {
  Runtime& rt = host_.runtime();
  if (rt.scene() == nullptr) return {false, "", "no scene"};
  ViewObject* f = keys().focused(rt.scene()->root());
  return {true, std::string("focused = ") + (f != nullptr ? f->path() : "(none)"), ""};
}

// A button that is not interactable is refused before any scrolling, and a covered one before the
// scene or a handler hears of the press. The pointer use and the end of another field's edit come
// earlier and so happen even for a refused press.
ScriptDriver::Result ScriptDriver::press(const std::string& sel) {
  ViewObject* t = nullptr;
  if (auto r = select(sel, true, "button", t); !r.ok) return r;
  keys().pointerUsed();
  endEditUnless(*t);
  if (t->button && (!t->button->interactable || !t->button->enabled)) {
    return {false, "", "refused: " + t->path() + " is not interactable"};
  }
  if (auto r = scrollIntoView(*t); !r.ok) return r;
  if (auto r = blockedAt(*t); !r.ok) return r;
  pressBegins(*t);
  // Handlers run as down, up, click. A target without a button gets the first two.
  if (t->pointer && t->pointer->onDown) t->pointer->onDown(*t);
  if (t->pointer && t->pointer->onUp) t->pointer->onUp(*t);
  if (t->button && t->button->onClick) t->button->onClick(*t);
  return {};
}

// A release looks among the held objects first and falls back to the usual selection, so it also
// works without an earlier hold. It neither scrolls nor tests for covers, since letting go needs
// no free path to the control.
ScriptDriver::Result ScriptDriver::pointer(const std::string& sel, bool down) {
  ViewObject* t = down ? nullptr : heldMatch(sel);
  if (t == nullptr) {
    if (auto r = select(sel, true, "pointer", t); !r.ok) return r;
  }
  if (down) {
    if (auto r = scrollIntoView(*t); !r.ok) return r;
    if (auto r = blockedAt(*t); !r.ok) return r;
    endEditUnless(*t);
    // Recorded before the scene and the control's handler hear of the press, so the hold is
    // already known while they run.
    held_.push_back(t);
    pressBegins(*t);
  } else {
    // Removes every entry for the object, so one release ends it even after two holds.
    std::erase(held_, t);
  }
  if (t->pointer) {
    auto& fn = down ? t->pointer->onDown : t->pointer->onUp;
    if (fn) fn(*t);
  }
  return {};
}

ViewObject* ScriptDriver::heldMatch(const std::string& sel) {
  Runtime& rt = host_.runtime();
  if (rt.scene() == nullptr || sel.empty()) return nullptr;
  // Only objects of the live tree are looked at: a held one that is gone stays unmatched.
  ViewObject* found = nullptr;
  for (ViewObject* o : matchLive(rt.scene()->root(), sel)) {
    if (std::find(held_.begin(), held_.end(), o) == held_.end()) continue;
    if (found != nullptr) return nullptr;  // ambiguous: let the usual selection explain
    found = o;
  }
  return found;
}

// The text is what follows the first space after the path, further spaces included. With nothing
// there, the field is cleared and an empty text goes through the editor.
ScriptDriver::Result ScriptDriver::type(const std::string& rest) {
  auto [sel, text] = splitFirst(rest);
  ViewObject* t = nullptr;
  if (auto r = select(sel, true, "input", t); !r.ok) return r;
  if (auto r = scrollIntoView(*t); !r.ok) return r;
  if (auto r = blockedAt(*t); !r.ok) return r;
  // Through the same editor as the keys: the whole text replaced, the
  // character rules and the limit applied, the edit ended.
  pressBegins(*t);
  TextEditor& editor = keys().editor();
  editor.begin(*t);
  t->input->text.clear();
  editor.text(text);
  editor.end();
  return {};
}

ScriptDriver::Result ScriptDriver::choose(const std::string& rest) {
  auto [sel, n] = splitFirst(rest);
  ViewObject* t = nullptr;
  if (auto r = select(sel, true, "dropdown", t); !r.ok) return r;
  auto v = parseInt(n);
  // Options count from 0: with three, 0 to 2 are accepted, and with none every number is refused.
  // This comes before the scrolling, so a bad number moves nothing.
  if (!v || *v < 0 || static_cast<std::size_t>(*v) >= t->dropdown->options.size()) {
    return {false, "",
            "option must be from 0 to " + std::to_string(t->dropdown->options.size()) + " - 1"};
  }
  if (auto r = scrollIntoView(*t); !r.ok) return r;
  if (auto r = blockedAt(*t); !r.ok) return r;
  pressBegins(*t);
  // Choosing the current option succeeds without calling the handler. Otherwise the value is
  // stored first, so a handler that reads the dropdown sees the new one.
  if (t->dropdown->value != *v) {
    t->dropdown->value = *v;
    if (t->dropdown->onValueChanged) t->dropdown->onValueChanged(*t, *v);
  }
  return {};
}

// A missing key is a successful answer, so `expect get KEY = (missing)` can test for it. A stored
// string prints in quotes and cannot be mistaken for it.
ScriptDriver::Result ScriptDriver::get(const std::string& key) {
  const PrefStore& p = host_.runtime().store();
  const auto& entries = p.entries();
  auto it = entries.find(key);
  if (it == entries.end()) return {true, key + " = (missing)", ""};
  std::string value;
  if (const auto* i = std::get_if<std::int32_t>(&it->second)) {
    value = std::to_string(*i);
  } else if (const auto* f = std::get_if<float>(&it->second)) {
    value = shortestFloat(*f);
  } else {
    value = quoteText(std::get<std::string>(it->second));
  }
  return {true, key + " = " + value, ""};
}

// Splits twice, so "string name Ann Lee" stores "Ann Lee" under "name". A string value may be
// empty and is stored as written, while numbers must parse.
ScriptDriver::Result ScriptDriver::set(const std::string& rest) {
  auto [type, rest2] = splitFirst(rest);
  auto [key, value] = splitFirst(rest2);
  if (key.empty()) return {false, "", "set needs a type, a key and a value"};
  PrefStore& p = host_.runtime().store();
  if (type == "int") {
    auto v = parseInt(value);
    if (!v) return {false, "", "'" + value + "' is not an int"};
    p.setInt(key, *v);
  } else if (type == "float") {
    auto v = parseFloat(value);
    if (!v || !std::isfinite(*v)) return {false, "", "'" + value + "' is not a finite float"};
    p.setFloat(key, *v);
  } else if (type == "string") {
    p.setString(key, value);
  } else {
    return {false, "", "type must be int, float or string"};
  }
  return {};
}

ScriptDriver::Result ScriptDriver::screen() {
  Runtime& rt = host_.runtime();
  if (rt.scene() == nullptr) return {false, "", "no scene"};
  std::ostringstream o;
  listScreen(rt.scene()->root(), -1, o);
  return {true, o.str(), ""};
}

ScriptDriver::Result ScriptDriver::expect(const std::string& rest, bool wantError) {
  if (wantError) {
    const std::string verb = splitFirst(rest).first;
    if (verb == "expect" || verb == "expect-error")
      return {false, "", "expect-error takes one plain command"};
    // Run through execute(), so the expected failure is neither printed nor counted. An exception
    // is not caught here; it reaches runLine() and fails the expect-error line itself.
    Result r = execute(rest);
    // The command has taken effect by now; its output is passed on to show what it did.
    if (r.ok) return {false, r.output, "expected this command to fail, it succeeded"};
    return {true, "", ""};
  }
  auto [verb, expected] = splitFirst(rest);
  if (verb == "focused" || verb == "clipboard" || verb == "fullscreen") {
    // `expect focused PATH`: the whole path of the focused control, or (none);
    // `expect clipboard "TEXT"`, `expect fullscreen on`.
    Result r = execute(verb);
    if (r.output != verb + " = " + expected) return {false, "", "got " + r.output};
    return {true, "", ""};
  }
  if (verb != "text" && verb != "shown" && verb != "get") {
    return {false, "", "expect works with text, shown, get, focused, clipboard and fullscreen"};
  }
  // The first " = " ends the selector, so in `Title = "a = b"` the selector is Title and the later
  // sign belongs to the value.
  const std::size_t eq = expected.find(" = ");
  if (eq == std::string::npos) return {false, "", "expect needs the output line: SEL = VALUE"};
  Result r = execute(verb + " " + expected.substr(0, eq));
  if (!r.ok) return r;
  // The whole output line is compared, name included. A panel that reads as several labels starts
  // with "SEL:" and spans lines, so it does not equal a one-line expectation.
  if (r.output != expected) return {false, "", "got " + r.output};
  return {true, "", ""};
}

}  // namespace kv
