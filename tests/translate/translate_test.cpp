// SPDX-License-Identifier: MIT
// The translation tool against a local HTTPS server with a certificate made for
// the test: what it sends, what it writes, how it stops and resumes, and that the
// API key shows up in nothing a person reads.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/translate/CurlHttp.h"
#include "localization/AutoTranslate.h"
#include "platform/Resources.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKey =
    "AIzaTestKey-0123456789abcdefghijklmnopq";  // 39 characters, like a real one

// A throwaway self-signed certificate for 127.0.0.1, made once per test binary.
struct Certificate {
  fs::path dir =
      fs::temp_directory_path() / ("kelvane-translate-cert-" + std::to_string(::getpid()));
  fs::path cert = dir / "cert.pem";
  fs::path key = dir / "key.pem";
  Certificate() {
    fs::create_directories(dir);
    const std::string cmd =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
        key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0)
      throw std::runtime_error("openssl could not make a test certificate");
  }
  ~Certificate() { fs::remove_all(dir); }
};
const Certificate& certificate() {
  static const Certificate c;
  return c;
}

// The service: translates q to "DE(q)", answers 500 to request number `failAt`
// (1-based) and an answer without a translation to number `noTranslationAt`.
class FakeService {
 public:
  FakeService() : server_(certificate().cert.c_str(), certificate().key.c_str()) {
    server_.Get("/language/translate/v2", [this](const httplib::Request& req,
                                                 httplib::Response& res) {
      std::lock_guard lock(mutex_);
      const int n = ++count_;
      targets.push_back(req.target);
      queries.push_back(req.get_param_value("q"));
      ok = ok && req.get_param_value("key") == kKey && req.get_param_value("source") == source &&
           req.get_param_value("target") == "de" && req.get_param_value("format") == "text";
      if (n == failAt) {
        res.status = 500;
        res.set_content(std::string("{\"error\":\"bad key ") + kKey + "\"}", "application/json");
        return;
      }
      if (n == noTranslationAt) {
        res.set_content("{\"data\":{\"translations\":[]}}", "application/json");
        return;
      }
      if (n == floodAt) {  // far more than any translation holds
        res.set_content("{\"data\":{\"translations\":[{\"translatedText\":\"" +
                            std::string(3 * 1024 * 1024, 'x') + "\"}]}}",
                        "application/json");
        return;
      }
      if (n == echoAt) {  // a service that echoes the request, key and all
        res.set_content("{\"data\":{\"translations\":[{\"translatedText\":\"" +
                            req.get_param_value("key") + "\"}]}}",
                        "application/json");
        return;
      }
      const std::string text = "DE(" + req.get_param_value("q") + ")";
      std::string escaped;
      for (char c : text) {
        if (c == '\n') {
          escaped += "\\n";
        } else if (c == '"' || c == '\\') {
          escaped += '\\';
          escaped += c;
        } else {
          escaped += c;
        }
      }
      res.set_content(
          "{\n  \"data\": {\n    \"translations\": [\n      {\n        \"translatedText\": \"" +
              escaped + "\"\n      }\n    ]\n  }\n}\n",
          "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FakeService() {
    server_.stop();
    thread_.join();
  }
  FakeService(const FakeService&) = delete;
  FakeService& operator=(const FakeService&) = delete;
  FakeService(FakeService&&) = delete;
  FakeService& operator=(FakeService&&) = delete;

  std::string endpoint() const { return "https://127.0.0.1:" + std::to_string(port_); }

  std::string source = "ru";
  int failAt = 0;
  int noTranslationAt = 0;
  int floodAt = 0;
  int echoAt = 0;
  bool ok = true;
  std::vector<std::string> targets;
  std::vector<std::string> queries;

 private:
  httplib::SSLServer server_;
  std::thread thread_;
  int port_ = 0;
  int count_ = 0;
  std::mutex mutex_;
};

class Translate : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("kelvane-translate-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    write("ru.txt",
          "# Interface\n"
          "\n"
          "HELLO=Привет\n"
          "## heading\n"
          "EMPTY=\n"
          "a line without an equals sign\n"
          "TIME=Осталось: 5 мин\n"
          "TWO=Первая\\nвторая\n"
          "HELLO=Ещё раз\n");
  }
  void TearDown() override { fs::remove_all(dir); }

  void write(const std::string& name, const std::string& content) {
    std::ofstream(dir / name, std::ios::binary) << content;
  }
  std::string read(const std::string& name) {
    return readWholeFile(dir / name).value_or("(missing)");
  }

  int runTool(FakeService& service, bool resume = false, const std::string& to = "de",
              bool trustTestRoot = true, const std::string& from = "ru") {
    CurlHttpGet http(trustTestRoot ? std::optional<fs::path>(certificate().cert) : std::nullopt);
    AutoTranslate translate(http, log, service.endpoint(), kKey);
    TranslateRun run{dir, from, to, resume};
    return TextToTranslate(run, translate, progress,
                           [](std::chrono::duration<double> d) { std::this_thread::sleep_for(d); });
  }

  // Nothing a person reads holds the key: progress, errors, log lines, files.
  void expectKeyNowhere() {
    EXPECT_EQ(progress.str().find(kKey), std::string::npos) << progress.str();
    for (const LogLine& l : log.all()) EXPECT_EQ(l.text.find(kKey), std::string::npos) << l.text;
    for (const auto& f : fs::directory_iterator(dir)) {
      EXPECT_EQ(read(f.path().filename().string()).find(kKey), std::string::npos) << f.path();
    }
  }

  fs::path dir;
  Log log;
  std::ostringstream progress;
};

constexpr const char* kTranslated =
    "HELLO=DE(Привет)\n"
    "EMPTY=DE()\n"
    "TIME=DE(Осталось: 5 мин)\n"
    "TWO=DE(Первая\\nвторая)\n"
    "HELLO=DE(Ещё раз)\n";

TEST_F(Translate, WritesEveryKeyLineInOrderWithColonsAndLineBreaksIntact) {
  FakeService service;
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(runTool(service), 0) << progress.str();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(read("de.txt"), kTranslated);
  EXPECT_FALSE(fs::exists(dir / "de.txt.partial"));
  EXPECT_TRUE(service.ok) << "every request names the key, ru, de and text";
  EXPECT_EQ(service.queries, (std::vector<std::string>{"Привет", "", "Осталось: 5 мин",
                                                       "Первая\nвторая", "Ещё раз"}));
  EXPECT_EQ(service.targets[0].rfind("/language/translate/v2?key=", 0), 0U) << service.targets[0];
  EXPECT_NE(service.targets[0].find("&source=ru&target=de&q="), std::string::npos);
  EXPECT_GE(seconds, 0.8) << "five requests, at most one every 0.2 s";
  EXPECT_NE(progress.str().find("line 5/5"), std::string::npos) << progress.str();
  expectKeyNowhere();
}

TEST_F(Translate, TheRequestNamesTheSourceLanguageOfTheFileRead) {
  write("pt-BR.txt", "HELLO=Olá\n");
  FakeService service;
  service.source = "pt-BR";
  ASSERT_EQ(runTool(service, false, "de", true, "pt-BR"), 0) << progress.str();
  EXPECT_TRUE(service.ok) << service.targets[0];
  EXPECT_NE(service.targets[0].find("&source=pt-BR&target=de&"), std::string::npos)
      << service.targets[0];
  EXPECT_EQ(read("de.txt"), "HELLO=DE(Olá)\n");
}

TEST_F(Translate, AFailureStopsNamingTheKeyAndResumeFinishesTheFile) {
  write("de.txt", "OLD=kept until a run completes\n");
  FakeService service;
  service.failAt = 3;
  EXPECT_EQ(runTool(service), 1);
  EXPECT_NE(progress.str().find("key [TIME] on line 7"), std::string::npos) << progress.str();
  EXPECT_EQ(read("de.txt"), "OLD=kept until a run completes\n");
  EXPECT_EQ(read("de.txt.partial"), "HELLO=DE(Привет)\nEMPTY=DE()\n");

  ASSERT_EQ(runTool(service, true), 0) << progress.str();
  EXPECT_EQ(read("de.txt"), kTranslated);
  EXPECT_FALSE(fs::exists(dir / "de.txt.partial"));
  EXPECT_EQ(service.queries.size(), 6U) << "the resumed run asks only for the lines not done";
  expectKeyNowhere();
}

TEST_F(Translate, AnAnswerWithoutATranslationStops) {
  FakeService service;
  service.noTranslationAt = 1;
  EXPECT_EQ(runTool(service), 1);
  EXPECT_NE(progress.str().find("key [HELLO] on line 3"), std::string::npos) << progress.str();
  EXPECT_NE(progress.str().find("holds no translation"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "de.txt"));
}

TEST_F(Translate, AFloodingAnswerOrOneHoldingTheKeyStops) {
  for (const bool flood : {true, false}) {
    FakeService service;
    (flood ? service.floodAt : service.echoAt) = 2;
    progress.str("");
    EXPECT_EQ(runTool(service), 1);
    EXPECT_NE(progress.str().find("key [EMPTY] on line 5"), std::string::npos) << progress.str();
    EXPECT_NE(progress.str().find(flood ? "is larger than 1024 KB" : "holds the API key"),
              std::string::npos)
        << progress.str();
    EXPECT_FALSE(fs::exists(dir / "de.txt"));
    expectKeyNowhere();
    fs::remove(dir / "de.txt.partial");
  }
}

TEST_F(Translate, RefusesBadTargetCodesBeforeAnyRequest) {
  FakeService service;
  for (const char* code : {"../de", "DE", "", "de/x", "ru"}) {
    EXPECT_EQ(runTool(service, false, code), 1) << code;
  }
  EXPECT_TRUE(service.queries.empty());
  EXPECT_EQ(fs::directory_iterator(dir)->path().filename(), "ru.txt");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(Translate, AnUntrustedCertificateIsRefused) {
  FakeService service;
  EXPECT_EQ(runTool(service, false, "de", false), 1);
  EXPECT_TRUE(service.queries.empty());
  EXPECT_NE(progress.str().find("failed"), std::string::npos) << progress.str();
  expectKeyNowhere();
}

}  // namespace
}  // namespace kv
