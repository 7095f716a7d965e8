// SPDX-License-Identifier: MIT
#include "localization/AutoTranslate.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#include "localization/LanguagesManager.h"
#include "platform/Resources.h"

namespace kv {

namespace {

// Translates a language file line by line through a web service and keeps each finished line on
// disk, so a stopped run can go on later. TextToTranslate checks the language codes, reads the
// source entries, takes over lines from an earlier partial file and calls Request once for each
// remaining entry. Request builds the address, judges the answer and leaves the text in
// webRequestResult, which the loop writes out before the next call overwrites it. The key goes
// into the real address only; messages and logged answers pass through the masking helpers. The
// partial file replaces the finished one after the last line.
std::string percentEncode(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4U];
      out += kHex[c & 0xFU];
    }
  }
  return out;
}

// `key` goes in as given, unlike the other values, so the caller must encode it first. That lets
// maskedAddress pass plain asterisks, which encoding would turn into %2A%2A%2A. Slashes at the end
// of the endpoint are dropped, so exactly one stands before the path.
std::string addressWith(const std::string& endpoint, const std::string& key,
                        const std::string& source, const std::string& target,
                        const std::string& text) {
  std::string base = endpoint;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/language/translate/v2?key=" + key + "&source=" + percentEncode(source) +
         "&target=" + percentEncode(target) + "&q=" + percentEncode(text) + "&format=text";
}

// Rounds before splitting, so 59.6 gives "1 min 0 s" and not "60 s"; 125.4 gives "2 min 5 s".
std::string minutesAndSeconds(double seconds) {
  const long s = std::lround(seconds);
  if (s < 60) return std::to_string(s) + " s";
  return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
}

// The key lines of a partial output written by an earlier run; only whole lines
// count (a line cut short by a crash is dropped).
std::vector<std::string> completeLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  const auto content = readWholeFile(file);
  if (!content) return lines;
  std::size_t pos = 0;
  // A line is taken only once its line break is found: "a=1\nb=2\nc=" gives "a=1" and "b=2". A
  // file that cannot be read gives an empty list, so the run starts from the first entry.
  for (std::size_t end = content->find('\n'); end != std::string::npos;
       end = content->find('\n', pos)) {
    lines.push_back(content->substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

}  // namespace

std::string AutoTranslate::requestAddress(const std::string& text) const {
  return addressWith(endpoint_, percentEncode(apiKey_), LanguageToTranslateFrom,
                     LanguageToTranslate, text);
}

std::string AutoTranslate::maskedAddress(const std::string& text) const {
  return addressWith(endpoint_, "***", LanguageToTranslateFrom, LanguageToTranslate, text);
}

// Masks the key both as it is and percent-encoded, since an error may quote the address while an
// answer may hold the decoded value.
std::string AutoTranslate::redact(std::string line) const {
  for (const std::string& secret : {apiKey_, percentEncode(apiKey_)}) {
    // An empty string is found at every position, so without this the loop would insert masks
    // without end.
    if (secret.empty()) continue;
    // The search goes on after the three asterisks just written.
    for (std::size_t at = line.find(secret); at != std::string::npos;
         at = line.find(secret, at + 3)) {
      line.replace(at, secret.size(), "***");
    }
  }
  return line;
}

// webRequestResult is set only after every check has passed, so after a failure it still holds the
// text of an earlier request. Callers must look at the return value first.
bool AutoTranslate::Request(const std::string& text, std::string& failure) {
  const HttpGet::Response r = http_.get(requestAddress(text));
  if (r.networkError) {
    log_.error(": Error: " + redact(r.error));
    failure = "the request to " + maskedAddress(text) + " failed: " + redact(r.error);
    return false;
  }
  // Logged before the status is judged, so the body of a refusal can be read in the log too.
  log_.info("Received: " + redact(r.body));
  if (r.status != 200) {
    failure = "the service answered " + std::to_string(r.status) + " to " + maskedAddress(text);
    return false;
  }
  auto translated = parseTranslationAnswer(r.body);
  if (!translated) {
    failure = "the answer holds no translation";
    return false;
  }
  // A service that echoes the request would have the key written into a language file
  // that ships with the game.
  for (const std::string& secret : {apiKey_, percentEncode(apiKey_)}) {
    if (!secret.empty() && translated->find(secret) != std::string::npos) {
      failure = "the answer holds the API key, so it is not written";
      return false;
    }
  }
  // Counts bytes, not characters: 16384 passes and 16385 is refused.
  if (translated->size() > kMaxTranslationBytes) {
    failure = "the translation is " + std::to_string(translated->size()) +
              " bytes long, more than the " + std::to_string(kMaxTranslationBytes) +
              " a line of a language file may hold";
    return false;
  }
  webRequestResult = std::move(*translated);
  log_.info("WebRequest" + webRequestResult);
  return true;
}

int TextToTranslate(const TranslateRun& run, AutoTranslate& translate, std::ostream& progress,
                    const std::function<void(std::chrono::duration<double>)>& sleep) {
  // Both codes become file names: only well-formed language codes pass, so the
  // output cannot land outside the languages folder.
  for (const std::string* code : {&run.fromLanguage, &run.toLanguage}) {
    if (!LanguagesManager::isValidCode(*code)) {
      progress
          << "kelvane-translate: '" << *code
          << "' is not a language code (two or three lower-case letters, optionally -REGION)\n";
      return 1;
    }
  }
  if (run.fromLanguage == run.toLanguage) {
    progress << "kelvane-translate: the target language is the source language\n";
    return 1;
  }
  const std::filesystem::path source = run.languagesDir / (run.fromLanguage + ".txt");
  const auto content = readWholeFile(source);
  if (!content) {
    progress << "kelvane-translate: cannot read " << source.string() << '\n';
    return 1;
  }
  std::vector<LanguagesManager::Entry> entries;
  LanguagesManager::forEachEntry(*content, [&entries](LanguagesManager::Entry&& e) {
    entries.push_back(std::move(e));
    return true;
  });

  const std::filesystem::path output = run.languagesDir / (run.toLanguage + ".txt");
  // Kept in the same folder as the output, so the final rename does not have to cross file
  // systems.
  const std::filesystem::path partial = run.languagesDir / (run.toLanguage + ".txt.partial");
  std::vector<std::string> done;
  if (run.resume) done = completeLines(partial);
  // More finished lines than source entries cannot belong to this source, so all of them are
  // dropped and the work starts over.
  if (done.size() > entries.size()) done.clear();
  // Finished line i must belong to entry i, because the loop below goes on at index done.size().
  // The "=" is part of the comparison, so key "a1" does not accept a line that starts with "a10=".
  for (std::size_t i = 0; i < done.size(); ++i) {
    if (done[i].rfind(entries[i].key + "=", 0) != 0) {
      progress << "kelvane-translate: " << partial.string() << " line " << i + 1
               << " is not the key [" << entries[i].key << "] of " << source.string() << " line "
               << entries[i].line << "; remove the partial file or run without --resume\n";
      return 1;
    }
  }
  // Truncates the partial file and writes back the lines held in memory, which removes a tail cut
  // short. It must come after completeLines has read the file.
  std::ofstream out(partial, std::ios::binary | std::ios::trunc);
  for (const std::string& line : done) out << line << '\n';
  out.flush();
  if (!out) {
    progress << "kelvane-translate: cannot write " << partial.string() << '\n';
    return 1;
  }

  // The service is told the language of the file that is read, not a fixed one.
  translate.LanguageToTranslateFrom = run.fromLanguage;
  translate.LanguageToTranslate = run.toLanguage;
  const std::size_t total = entries.size();
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  // The zero time point means that no request was made yet, so the first one goes out without a
  // wait.
  auto lastRequest = Clock::time_point{};
  for (std::size_t i = done.size(); i < total; ++i) {
    const LanguagesManager::Entry& e = entries[i];
    if (lastRequest != Clock::time_point{}) {
      // The pace runs from the start of the previous request: with 0.2 s and a request that took
      // 0.15 s, about 0.05 s is slept.
      const auto next = lastRequest + std::chrono::duration_cast<Clock::duration>(run.pace);
      if (Clock::now() < next) sleep(next - Clock::now());
    }
    lastRequest = Clock::now();
    translate.log().error("keytoWrite " + e.key + "=");
    std::string failure;
    if (!translate.Request(e.text, failure)) {
      progress << "\nkelvane-translate: key [" << e.key << "] on line " << e.line << " of "
               << source.string() << ": " << failure << "\n"
               << "kelvane-translate: " << i << " of " << total << " lines are kept in "
               << partial.string() << "; run again with --resume to go on\n";
      return 1;
    }
    // Each entry must stay on one physical line, or a resumed run would pair lines with the wrong
    // keys.
    out << e.key << '=' << escapeLineBreaks(translate.webRequestResult) << '\n';
    out.flush();
    if (!out) {
      progress << "\nkelvane-translate: cannot write " << partial.string() << '\n';
      return 1;
    }
    // Leaves out lines taken over from an earlier run, which cost no time now: with 40 of them, i
    // = 40 counts as the first.
    const std::size_t madeThisRun = i + 1 - done.size();
    // The estimate never goes below the pace. 50 lines made in 20 s give 0.4 s each, so 50
    // remaining lines show as 20 s.
    const double perLine =
        std::max(run.pace.count(), std::chrono::duration<double>(Clock::now() - started).count() /
                                       static_cast<double>(madeThisRun));
    progress << "\rline " << i + 1 << "/" << total << ", about "
             << minutesAndSeconds(perLine * static_cast<double>(total - i - 1)) << " left   "
             << std::flush;
  }
  out.close();
  std::error_code ec;
  std::filesystem::rename(partial, output, ec);
  if (ec) {
    progress << "\nkelvane-translate: cannot replace " << output.string() << ": " << ec.message()
             << '\n';
    return 1;
  }
  progress << "\nkelvane-translate: wrote " << total << " lines to " << output.string() << '\n';
  return 0;
}

}  // namespace kv
