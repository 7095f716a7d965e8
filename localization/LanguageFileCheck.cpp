// SPDX-License-Identifier: MIT
#include "localization/LanguageFileCheck.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include "localization/LanguagesManager.h"
#include "platform/Resources.h"
#include "platform/Utf8.h"

namespace kv {

namespace {

// Checks the language files of a folder against each other, the language table, the indexed key
// families and the keys the code looks up, and returns the problems as sentences for a person to
// read. Each file is first read into a pair of maps while its bytes and repeated keys are checked.
// The file of the code below then serves as the source for missing keys, surplus keys and
// placeholders. Problems are gathered in one list and no check stops the others, so a single run
// shows as much as it can.
constexpr const char* kSource = "ru";

// Both maps are filled together from the first appearance of a key, so they hold the same keys.
// checkMarks relies on that.
struct LanguageFile {
  std::string name;                          // "Languages/en.txt", as messages show it
  std::map<std::string, std::size_t> lines;  // key -> line of its first appearance
  std::map<std::string, std::string> texts;  // key -> text of its first appearance
};

std::string keyed(const std::string& key) {
  return "[" + key + "]";
}

std::string at(const LanguageFile& f, std::size_t line) {
  return f.name + " line " + std::to_string(line);
}

// The bytes of a text file, line by line: a byte-order mark (which makes the first key
// unreadable, and the game with it blanks every label), bytes that are not UTF-8 (shown as
// "\uFFFD"), NUL and control characters. One problem a line, the first found.
void checkBytes(const std::string& content, const std::string& name,
                std::vector<std::string>& problems) {
  std::size_t line = 1;
  std::size_t i = 0;
  if (content.starts_with("\xEF\xBB\xBF")) {
    problems.push_back(name +
                       " line 1: starts with a UTF-8 byte-order mark, which the game reads "
                       "as part of the first key; save the file without it");
    i = 3;
  }
  bool reported = false;
  while (i < content.size()) {
    const char c = content[i];
    if (c == '\n') {
      ++line;
      ++i;
      reported = false;
      continue;
    }
    // Kept because decoding moves i on, and the message counts from 1: offset 4 is shown as byte
    // 5. The loop relies on decodeUtf8At to advance on invalid bytes too, since nothing else here
    // does.
    const std::size_t at = i;
    const auto cp = decodeUtf8At(content, i);
    std::string problem;
    if (!cp) {
      problem = "byte " + std::to_string(at + 1) + " of the file is not valid UTF-8";
    } else if (*cp == 0) {
      problem = "holds a NUL byte";
    } else if (isControl(*cp) && *cp != '\t' &&
               !(*cp == '\r' && i < content.size() && content[i] == '\n')) {
      // Tabs and a carriage return right before a line break do not get here; a carriage return
      // elsewhere is shown as U+000D.
      char hex[8];
      std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(*cp));
      problem = std::string("holds the control character U+") + hex;
    } else if (*cp == 0xFEFF) {
      problem = "holds a byte-order mark (U+FEFF) inside the text";
    }
    if (!problem.empty() && !reported) {
      problems.push_back(name + " line " + std::to_string(line) + ": " + problem);
      reported = true;
    }
  }
}

// A file that cannot be read still comes back, with empty maps, so the later checks also list its
// keys and families as missing.
LanguageFile readFile(const std::filesystem::path& path, const std::string& name,
                      std::vector<std::string>& problems) {
  LanguageFile f{name, {}, {}};
  const auto content = readWholeFile(path);
  if (!content) {
    problems.push_back(name + ": cannot be read");
    return f;
  }
  checkBytes(*content, name, problems);
  LanguagesManager::forEachEntry(*content, [&](LanguagesManager::Entry&& e) {
    // emplace leaves an existing key alone, so for a repeat `it` points at the first appearance
    // and gives the line to name.
    auto [it, added] = f.lines.emplace(e.key, e.line);
    if (added) f.texts.emplace(e.key, std::move(e.text));
    if (!added) {
      problems.push_back(at(f, e.line) + ": key " + keyed(e.key) + " repeats line " +
                         std::to_string(it->second) + "; the game stops loading the file here");
    }
    return true;
  });
  return f;
}

// The index of `key` in the family `prefix`, when the key is prefix + a decimal
// index written without leading zeros.
bool familyIndex(const std::string& key, const std::string& prefix, std::size_t& index) {
  if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string digits = key.substr(prefix.size());
  // At most six digits, so stoul cannot overflow. With the prefix "a", "a12" gives 12, while
  // "a012" and "a1x" are not members; the prefix alone was refused above.
  if (digits.size() > 6 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  if (digits.size() > 1 && digits[0] == '0') return false;
  index = static_cast<std::size_t>(std::stoul(digits));
  return true;
}

// Needs no source file, as it compares the indexes found with the length the family's list has.
// Indexes beyond that length are not reported.
void checkFamily(const LanguageFile& f, const LanguageFamily& family,
                 std::vector<std::string>& problems) {
  std::map<std::size_t, std::size_t> present;  // index -> line
  for (const auto& [key, line] : f.lines) {
    std::size_t i = 0;
    if (familyIndex(key, family.prefix, i)) present.emplace(i, line);
  }
  const std::string first = keyed(family.prefix + "0");
  if (present.empty()) {
    problems.push_back(f.name + ": no line holds " + first + ": the family " + family.prefix +
                       " is missing, its list holds " + std::to_string(family.length));
    return;
  }
  // A gap: an index missing below one that is there. The game reads the family
  // by index, so the missing key shows as an empty text.
  std::size_t expected = 0;
  // The map runs in rising order, so `expected` is the next index due. With 0, 1 and 4 present, 2
  // and 3 are reported at the line of 4, and `expected` becomes 5.
  for (const auto& [index, line] : present) {
    for (; expected < index; ++expected) {
      problems.push_back(at(f, line) + ": key " + keyed(family.prefix + std::to_string(index)) +
                         " follows a gap: " + keyed(family.prefix + std::to_string(expected)) +
                         " is missing");
    }
    expected = index + 1;
  }
  // The early return above guarantees an element here. With a last index of 3 and a length of 6,
  // only index 4 is named as missing, although 5 is missing as well.
  const auto& [lastIndex, lastLine] = *present.rbegin();
  if (lastIndex + 1 < family.length) {
    problems.push_back(at(f, lastLine) + ": family " + family.prefix + " ends at " +
                       keyed(family.prefix + std::to_string(lastIndex)) + " but its list holds " +
                       std::to_string(family.length) + ": " +
                       keyed(family.prefix + std::to_string(lastIndex + 1)) + " is missing");
  }
}

// The marks a text carries that the game fills in or draws: placeholders such as
// "{0}", "{1:0.0}" or "%MONEY%" and inline icons such as "<sprite=3>". A translation may
// move them but must keep every one, as many times as the source has it.
std::multiset<std::string> marksOf(const std::string& text) {
  // Static, so the pattern is compiled once. Braces count only around a number with an optional
  // format: "{0}" matches, "{name}" does not, and neither does a lower-case "%money%".
  static const std::regex mark(R"(\{[0-9]+(:[^{}]*)?\}|%[A-Z][A-Z0-9_]*%|<sprite=[0-9]+>)");
  std::multiset<std::string> marks;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator();
       ++it)
    marks.insert(it->str());
  return marks;
}

std::string listed(const std::multiset<std::string>& marks) {
  std::string out;
  for (const std::string& m : marks) out += (out.empty() ? "" : " ") + m;
  return out;
}

// `key` must be in both files, because at() throws for a missing one; the caller makes sure of it.
// Multisets compare equal whatever the order in the text, but not when a mark occurs a different
// number of times.
void checkMarks(const LanguageFile& f, const LanguageFile& source, const std::string& key,
                std::vector<std::string>& problems) {
  const auto want = marksOf(source.texts.at(key));
  const auto have = marksOf(f.texts.at(key));
  if (want == have) return;
  std::multiset<std::string> lost;
  std::multiset<std::string> extra;
  // set_difference needs sorted input, which a multiset gives, and it respects counts. If the
  // source has "{0}" twice and "%MONEY%" once, and the translation has "{0}" and "{1}", the
  // message says "lost %MONEY% {0} and has {1}".
  std::set_difference(want.begin(), want.end(), have.begin(), have.end(),
                      std::inserter(lost, lost.end()));
  std::set_difference(have.begin(), have.end(), want.begin(), want.end(),
                      std::inserter(extra, extra.end()));
  std::string what;
  if (!lost.empty()) what = "lost " + listed(lost);
  if (!extra.empty()) what += (what.empty() ? "has " : " and has ") + listed(extra);
  problems.push_back(at(f, f.lines.at(key)) + ": key " + keyed(key) + " " + what + " where " +
                     source.name + " line " + std::to_string(source.lines.at(key)) + " has \"" +
                     listed(want) + "\"; keep every placeholder and icon of the source text");
}

}  // namespace

std::vector<std::string> checkLanguageFiles(const std::filesystem::path& languagesDir,
                                            const std::vector<std::string>& expectedCodes,
                                            const std::vector<LanguageFamily>& families,
                                            const std::vector<LookedUpKey>& lookedUp) {
  std::vector<std::string> problems;
  // A set, so files are checked and reported in the order of their codes, whatever order the
  // folder lists them in.
  std::set<std::string> codes;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives no entries instead of an exception,
  // and the loops below then report the expected files as missing.
  for (const auto& entry : std::filesystem::directory_iterator(languagesDir, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      codes.insert(entry.path().stem().string());
  }
  for (const std::string& code : expectedCodes) {
    if (!codes.contains(code)) {
      problems.push_back("Languages/" + code +
                         ".txt: missing; the language table lists the code \"" + code + "\"");
    }
  }
  if (!codes.contains(kSource)) {
    problems.push_back(std::string("Languages/") + kSource +
                       ".txt: missing; it is the source every file is checked against");
  }

  std::vector<LanguageFile> files;
  for (const std::string& code : codes) {
    files.push_back(
        readFile(languagesDir / (code + ".txt"), "Languages/" + code + ".txt", problems));
  }
  // Looked up only after the list is complete, since a growing vector would invalidate the
  // iterator.
  const auto source = std::find_if(files.begin(), files.end(), [](const LanguageFile& f) {
    return f.name == std::string("Languages/") + kSource + ".txt";
  });
  for (const LanguageFile& f : files) {
    // Without a source file the comparisons are skipped, but the families are still checked. The
    // source is not compared with itself.
    if (source != files.end() && &f != &*source) {
      for (const auto& [key, line] : source->lines) {
        if (!f.lines.contains(key)) {
          problems.push_back(f.name + ": lacks key " + keyed(key) + " that " + source->name +
                             " has at line " + std::to_string(line) + "; add it to " + f.name +
                             " with a real translation");
        } else {
          checkMarks(f, *source, key, problems);
        }
      }
      for (const auto& [key, line] : f.lines) {
        // The opposite direction: a key the source lacks is reported at its own line.
        if (!source->lines.contains(key)) {
          problems.push_back(at(f, line) + ": key " + keyed(key) + " is not in " + source->name);
        }
      }
    }
    for (const LanguageFamily& family : families) checkFamily(f, family, problems);
  }

  std::set<std::string> reported;
  for (const LookedUpKey& k : lookedUp) {
    // One file holding the key is enough here; with a source present, the comparison above already
    // reports files that differ.
    const bool somewhere = std::any_of(
        files.begin(), files.end(), [&](const LanguageFile& f) { return f.lines.contains(k.key); });
    // A key looked up from several places is reported once, with the first of them named.
    if (somewhere || !reported.insert(k.key).second) continue;
    std::string names;
    for (const LanguageFile& f : files) names += (names.empty() ? "" : ", ") + f.name;
    // With no files at all, the message names the folder instead.
    problems.push_back((names.empty() ? std::string("Languages/") : names) +
                       ": no line holds key " + keyed(k.key) + ", which " + k.by + " looks up");
  }
  return problems;
}

}  // namespace kv
