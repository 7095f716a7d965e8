// kelvane-translate: makes the language file of another language from the
// Russian source by machine translation, one text at a time.
//
//   kelvane-translate --to CODE [--from ru] [--endpoint URL] [--ca-file F] [--resume]
//
// The API key comes from $KELVANE_TRANSLATE_KEY or the file named by --key-file
// (default ~/.config/kelvane/translate-key); the service address from --endpoint
// or $KELVANE_TRANSLATE_ENDPOINT. The key never appears in any output.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/translate/CurlHttp.h"
#include "localization/AutoTranslate.h"
#include "platform/LogFile.h"
#include "platform/Resources.h"

namespace {

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

std::optional<std::string> readKey(const std::string& keyFile) {
  if (const char* env = std::getenv("KELVANE_TRANSLATE_KEY"); env != nullptr && *env != '\0')
    return trimmed(env);
  std::filesystem::path file = keyFile;
  if (file.empty()) {
    const char* home = std::getenv("HOME");
    if (home == nullptr) return std::nullopt;
    file = std::filesystem::path(home) / ".config/kelvane/translate-key";
  }
  auto text = kv::readWholeFile(file);
  if (!text || trimmed(*text).empty()) return std::nullopt;
  return trimmed(*text);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Kelvane translation tool: machine-translates the source language file"};
  kv::TranslateRun run;
  std::string endpoint;
  std::string caFile;
  std::string keyFile;
  std::string resources;
  bool verbose = false;
  app.add_option("--to", run.toLanguage,
                 "code of the language to make (the output is Languages/CODE.txt)")
      ->required();
  app.add_option("--from", run.fromLanguage, "code of the source language file")
      ->capture_default_str();
  app.add_option("--endpoint", endpoint,
                 "https address of the translation service (else $KELVANE_TRANSLATE_ENDPOINT)");
  app.add_option("--ca-file", caFile, "a certificate authority to trust besides the system's");
  app.add_option("--key-file", keyFile,
                 "file holding the API key (when $KELVANE_TRANSLATE_KEY is not set)");
  app.add_option("--resources", resources, "the Resources folder (default: the game's)");
  app.add_flag("--resume", run.resume, "go on from CODE.txt.partial left by a stopped run");
  app.add_flag("--verbose", verbose, "also print every request's log lines");
  CLI11_PARSE(app, argc, argv);

  if (endpoint.empty()) {
    if (const char* env = std::getenv("KELVANE_TRANSLATE_ENDPOINT")) endpoint = env;
  }
  if (endpoint.rfind("https://", 0) != 0) {
    std::cerr
        << "kelvane-translate: the service address must be an https:// address (--endpoint)\n";
    return 2;
  }
  const auto key = readKey(keyFile);
  if (!key) {
    std::cerr
        << "kelvane-translate: no API key: set KELVANE_TRANSLATE_KEY or write it to the key file\n";
    return 2;
  }
  if (resources.empty()) {
    const auto found = kv::Resources::locate(kv::Resources::runningExecutable(argv[0]));
    if (!found) {
      std::cerr << "kelvane-translate: cannot find the game's resources; name them with "
                   "--resources or KELVANE_RESOURCES\n";
      return 2;
    }
    resources = found->string();
  }
  run.languagesDir = std::filesystem::path(resources) / "Languages";

  kv::Log log;
  kv::CurlHttpGet http(caFile.empty() ? std::nullopt
                                      : std::optional<std::filesystem::path>(caFile));
  kv::AutoTranslate translate(http, log, endpoint, *key);
  // The log file is one a player may attach to a bug report: the key is masked
  // in every line before it is written anywhere.
  std::optional<kv::LogFile> logFile;
  if (const auto path = kv::LogFile::defaultFile()) logFile.emplace(*path);
  log.sink = [&translate, &logFile, verbose](const kv::LogLine& l) {
    const kv::LogLine masked{l.level, translate.redact(l.text)};
    if (logFile) logFile->write(masked);
    if (verbose) std::cerr << "\n" << masked.text << '\n';
  };
  log.info("kelvane-translate: " + run.fromLanguage + " to " + run.toLanguage);
  return kv::TextToTranslate(run, translate, std::cerr, [](std::chrono::duration<double> d) {
    std::this_thread::sleep_for(d);
  });
}
