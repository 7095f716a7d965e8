// SPDX-License-Identifier: MIT
// kelvane-translate: makes the language file of another language from the
// Russian source by machine translation, one text at a time.
//
//   kelvane-translate --to CODE [--from ru] [--endpoint URL] [--ca-file F] [--resume]
//
// The API key comes from $KELVANE_TRANSLATE_KEY or the file named by --key-file
// (default $XDG_CONFIG_HOME/kelvane/translate-key, else ~/.config/...); the
// service address from --endpoint or $KELVANE_TRANSLATE_ENDPOINT. The key never
// appears in any output or in the log file.
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/CommandLine.h"
#include "app/translate/CurlHttp.h"
#include "localization/AutoTranslate.h"
#include "platform/LogFile.h"
#include "platform/Resources.h"

namespace {

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}

// $XDG_CONFIG_HOME/kelvane/translate-key, else ~/.config/kelvane/translate-key (a
// relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require).
std::filesystem::path defaultKeyFile() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "kelvane" / "translate-key";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  return std::filesystem::path(home) / ".config" / "kelvane" / "translate-key";
}

std::optional<std::string> readKey(const std::string& keyFile) {
  if (const char* env = std::getenv("KELVANE_TRANSLATE_KEY"); env != nullptr && *env != '\0')
    return trimmed(env);
  const std::filesystem::path file =
      keyFile.empty() ? defaultKeyFile() : std::filesystem::path(keyFile);
  if (file.empty()) return std::nullopt;
  auto text = kv::readWholeFile(file);
  if (!text || trimmed(*text).empty()) return std::nullopt;
  return trimmed(*text);
}

int run(int argc, char** argv) {
  CLI::App app{"Kelvane translation tool: machine-translates the source language file",
               "kelvane-translate"};
  kv::TranslateRun run;
  std::string endpoint;
  std::string caFile;
  std::string keyFile;
  std::string resources;
  bool verbose = false;
  app.add_option("--to", run.toLanguage,
                 "code of the language to make (the output is Languages/CODE.txt)")
      ->type_name("CODE")
      ->required();
  app.add_option("--from", run.fromLanguage,
                 "code of the language file to read and translate from (default ru)")
      ->type_name("CODE");
  app.add_option("--endpoint", endpoint,
                 "https address of the translation service (else $KELVANE_TRANSLATE_ENDPOINT)")
      ->type_name("URL");
  app.add_option("--ca-file", caFile, "a certificate authority to trust besides the system's")
      ->type_name("FILE");
  app.add_option("--key-file", keyFile,
                 "file holding the API key (when $KELVANE_TRANSLATE_KEY is not set; default "
                 "$XDG_CONFIG_HOME/kelvane/translate-key, else ~/.config/kelvane/translate-key)")
      ->type_name("FILE");
  app.add_option("--resources", resources, "the Resources folder (default: the game's)")
      ->type_name("DIR");
  app.add_flag("--resume", run.resume, "go on from CODE.txt.partial left by a stopped run");
  app.add_flag("--verbose", verbose, "also print every request's log lines");
  app.set_version_flag("--version", std::string("kelvane-translate ") + KELVANE_VERSION,
                       "print the version and exit");
  app.footer(
      "Environment:\n"
      "  KELVANE_TRANSLATE_KEY       the API key (else the key file)\n"
      "  KELVANE_TRANSLATE_ENDPOINT  the service address (else --endpoint)\n"
      "  KELVANE_RESOURCES           the game's resources (else --resources, else the game's)\n"
      "  XDG_STATE_HOME              the log file is $XDG_STATE_HOME/kelvane/kelvane.log\n"
      "\n"
      "Exit status: 0 the file was written, 1 the run stopped (a partial file is kept for\n"
      "--resume), 2 a usage error or no key or address.\n"
      "\n"
      "More in kelvane-translate(6).");
  if (const auto status = kv::cli::parse(app, argc, argv)) return *status;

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

}  // namespace

// What the program does not handle itself ends it with its message and status 1,
// not with an abort that drops the message.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "kelvane-translate: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "kelvane-translate: stopped by an unknown error\n";
  }
  return 1;
}
