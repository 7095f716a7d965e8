// SPDX-License-Identifier: MIT
// The translation tool's logic: it reads the source language file line by line,
// asks a machine-translation web service for each text and writes the key with
// the translated text into a new language file under Resources/Languages/.
// The HTTP client is handed in (the tool uses libcurl; tests may use anything),
// so this part knows nothing of sockets or TLS.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace kv {

// One blocking HTTPS GET.
class HttpGet {
 public:
  struct Response {
    bool networkError = false;
    std::string error;  // the network error, when there was one
    long status = 0;
    std::string body;
  };
  virtual ~HttpGet() = default;
  virtual Response get(const std::string& url) = 0;
};

// The translated text of the first translation of a service answer, JSON of the
// form {"data":{"translations":[{"translatedText":"..."}]}}; none when the answer
// is not that.
std::optional<std::string> parseTranslationAnswer(std::string_view answer);

// Line breaks of a translated text written back as backslash-n, so the file reads
// back as its source did ("\r\n" counts as one break).
std::string escapeLineBreaks(std::string_view text);

// The request state: builds the request address and makes the request.
class AutoTranslate {
 public:
  // The longest translation written: far above any text of the game.
  static constexpr std::size_t kMaxTranslationBytes = 16 * 1024;
  AutoTranslate(HttpGet& http, Log& log, std::string endpoint, std::string apiKey)
      : http_(http), log_(log), endpoint_(std::move(endpoint)), apiKey_(std::move(apiKey)) {}

  // endpoint + "/language/translate/v2?key=..&source=..&target=..&q=..&format=text",
  // every value percent-encoded.
  std::string requestAddress(const std::string& text) const;
  // The address with the key masked, for anything a person reads.
  std::string maskedAddress(const std::string& text) const;
  // Every occurrence of the key in `line` masked.
  std::string redact(std::string line) const;

  // Sends the request for `text`; on success `webRequestResult` holds the
  // translated text. Returns false with `failure` set (key masked) otherwise.
  bool Request(const std::string& text, std::string& failure);
  Log& log() { return log_; }

  std::string LanguageToTranslateFrom = "ru";
  std::string LanguageToTranslate;
  std::string webRequestResult;

 private:
  HttpGet& http_;
  Log& log_;
  std::string endpoint_;
  std::string apiKey_;
};

struct TranslateRun {
  std::filesystem::path languagesDir;  // Resources/Languages
  std::string fromLanguage = "ru";
  std::string toLanguage;
  bool resume = false;
  std::chrono::duration<double> pace{0.2};  // at most one request per this long
};

// LanguagesManager1.TextToTranslate: translates the whole source file into
// "<toLanguage>.txt.partial" and, when every line is done, moves it over
// "<toLanguage>.txt". Progress (line, total, time left) goes to `progress`; a
// failure is reported there naming the key and the line, and the partial file
// stays for --resume. Returns the exit status (0 done, 1 stopped).
int TextToTranslate(const TranslateRun& run, AutoTranslate& translate, std::ostream& progress,
                    const std::function<void(std::chrono::duration<double>)>& sleep);

}  // namespace kv
