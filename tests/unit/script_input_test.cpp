// SPDX-License-Identifier: MIT
// The script driver refuses what would hang or crash it, and what it reads or
// prints from the game stays clean: typed text without controls or malformed
// UTF-8, output with them escaped.
#include <gtest/gtest.h>

#include "scenes/Ui.h"
#include "support/OneSceneFixture.h"

namespace kv::test {
namespace {

class ScriptInput : public ScriptedOneScene {
 protected:
  void SetUp() override {
    loadScene([this](Scene& scene, Runtime&) {
      ViewObject& name = ui::textInput(scene.root(), "Name", "", 20, 100, 500, 60);
      name.input->onEndEdit = [this](ViewObject&, const std::string& text) { typed = text; };
      ui::label(scene.root(), "Title", "", 20, 200, 500, 60);
    });
  }

  void advance(double seconds) override { waited += seconds; }

  // Runs one line and returns what it printed.
  std::string run(const std::string& line, bool wantOk = true) {
    out.str("");
    EXPECT_EQ(driver.runLine(line), wantOk) << line << "\n" << out.str();
    return out.str();
  }

  std::string typed;
  double waited = 0;
};

TEST_F(ScriptInput, RefusesWhatWouldHangOrRecurse) {
  struct Case {
    std::string line;
    const char* error;  // part of the error line
  };
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "expect-error ";
  const Case cases[] = {
      {"expect-error expect-error wait 1", "expect-error takes one plain command"},
      {"expect-error expect get Money = 0", "expect-error takes one plain command"},
      {deep + "wait 1", "expect-error takes one plain command"},
      {"wait 1000001", "wait needs a number of seconds from 0 to 1000000"},
      {"wait 1e30", "from 0 to 1000000"},
      {"wait -1", "from 0 to 1000000"},
      {"set float Money 1e60", "'1e60' is not a finite float"},
  };
  for (const Case& c : cases) {
    const std::string printed = run(c.line, false);
    EXPECT_NE(printed.find(c.error), std::string::npos) << c.line.substr(0, 60) << "\n" << printed;
  }
  EXPECT_EQ(waited, 0) << "no refused wait ran";
  EXPECT_FALSE(store.hasKey("Money"));
  run("wait 1000000");
  EXPECT_EQ(waited, 1e6);
  run("expect-error wait forever");
}

TEST_F(ScriptInput, TypedTextLosesControlsAndOutputEscapesThem) {
  run("type Name A\tB\x01\x7f"
      "C\xff\xc3(Ж");
  EXPECT_EQ(typed, "ABC(Ж");
  EXPECT_EQ(run("text Name"), "Name = \"ABC(Ж\"\n");

  store.setString("Nick0", "a\x01\x1b[2J\"\\\n\r\t\x7f\xc2\x85\xff\xe2\x82 Ж");
  EXPECT_EQ(run("get Nick0"),
            "Nick0 = \"a\\u0001\\u001B[2J\\\"\\\\\\n\\r\\t\\u007F\\u0085\\xFF\\xE2\\x82 Ж\"\n");
  rt->scene()->root().child(1).text->text = "line\x07";
  EXPECT_EQ(run("text Title"), "Title = \"line\\u0007\"\n");
}

}  // namespace
}  // namespace kv::test
