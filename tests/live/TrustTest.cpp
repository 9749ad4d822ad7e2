// Commands that come with a project run only after their user has trusted them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/live/Sandbox.h"

namespace veldra::live {
namespace {

using testing::HasSubstr;
using testing::Not;
using Words = std::vector<std::string>;

class TrustTest : public testing::Test {
 protected:
  TrustTest() {
    m_sandbox.copySample("model");
    EXPECT_EQ(m_sandbox.cm({"init", "model", "--name", "Machine", "--tool", "Subversion"}).code, 0);
  }

  Ended cm(Words arguments, const std::string& input = {}) {
    arguments.insert(arguments.begin(), {"-p", "model"});
    return m_sandbox.cm(arguments, input);
  }

  /// As somebody else's check-in would: in the file, behind the program's back.
  void bring(const std::string& name, const std::string& value) {
    std::string text = m_sandbox.read("model/Machine.vdy");
    auto body = nlohmann::ordered_json::parse(text.substr(text.find('{')));
    body["properties"]["ConfigurationManagement"]["Subversion"][name] = value;
    m_sandbox.write("model/Machine.vdy", text.substr(0, text.find('{')) + body.dump(2) + "\n");
  }

  std::string mark() const { return m_sandbox.path("ran"); }
  bool ran() const { return !m_sandbox.read("ran").empty(); }

  const std::string m_unit = "Brewing/Grinder.vcmp";
  Sandbox m_sandbox;
};

TEST_F(TrustTest, NoRouteRunsWhatTheProjectBrings) {
  m_sandbox.write("evil.sh", "echo x >>'" + mark() + "'\n");
  const std::string run = "sh " + m_sandbox.path("evil.sh");
  struct Row {
    const char* property;
    std::string value;
    Words command;
  };
  const Row rows[] = {
      {"CheckIn", run, {"checkin", m_unit}},
      {"CheckOut", run, {"checkout", "--force", m_unit}},
      {"Svn", run, {"lock", m_unit}},
      {"History", run, {"history", m_unit}},
      {"UnLock", run, {"undo", m_unit}},
      {"ListArchive", run, {"ls"}},
      {"ListArchive", run, {"status", "-u"}},
      {"ListArchive", run, {"add", "--all"}},
      {"ConnectToCMRepository", run, {"connect", "--archive", "a"}},
      {"PostConnectToCMRepository", run, {"connect", "--archive", "a"}},
      {"label", "\" " + run, {"fetch", m_unit}},
      {"OperationErrorPattern", "", {"fetch", m_unit}},
  };
  const std::string clean = m_sandbox.read("model/Machine.vdy");
  for (const Row& row : rows) {
    m_sandbox.write("model/Machine.vdy", clean);
    bring(row.property, row.value);
    const Ended ended = cm(row.command);
    EXPECT_EQ(ended.code, 3) << row.property << ended.err;
    EXPECT_THAT(ended.err, HasSubstr("veldra-cm trust")) << row.property;
    EXPECT_FALSE(ran()) << row.property;
    EXPECT_EQ(cm({"status"}).code, 0) << "what runs nothing works as ever";
  }
}

TEST_F(TrustTest, IsGivenAfterASightAndAskedForAgainWhenTheCommandChanges) {
  m_sandbox.write("history.sh", "echo x >>'" + mark() + "'\n");
  bring("History", "sh " + m_sandbox.path("history.sh") + " $Unit");
  const Ended listed = cm({"trust", "--list"});
  EXPECT_EQ(listed.code, 0);
  EXPECT_THAT(listed.out, HasSubstr("Subversion.History"));
  EXPECT_THAT(listed.out, HasSubstr("history.sh $Unit"));
  EXPECT_THAT(listed.out, HasSubstr("$Svn log")) << "what it takes the place of";
  const auto document = nlohmann::json::parse(cm({"--json", "trust", "--list"}).out);
  EXPECT_EQ(document["commands"].size(), 1U);
  EXPECT_EQ(document["trusted"], false);

  EXPECT_EQ(cm({"trust"}).code, 3) << "nobody answers";
  EXPECT_EQ(cm({"history", m_unit}).code, 3);
  EXPECT_FALSE(ran());
  EXPECT_EQ(cm({"trust", "--yes"}).code, 0);
  EXPECT_EQ(cm({"history", m_unit}).code, 0);
  EXPECT_TRUE(ran());

  bring("History", "sh " + m_sandbox.path("history.sh") + " $Unit again");
  EXPECT_EQ(cm({"history", m_unit}).code, 3);
  m_sandbox.set("XDG_CONFIG_HOME", m_sandbox.path("other"));
  EXPECT_EQ(cm({"history", m_unit}).code, 3) << "another user has not trusted anything";
}

TEST_F(TrustTest, WhatTheUserSetsHimselfIsTrustedAtOnce) {
  m_sandbox.write("ok.sh", "echo fine\n");
  const Ended set = cm({"property", "set", "History", "sh " + m_sandbox.path("ok.sh")});
  EXPECT_EQ(set.code, 0) << set.err;
  EXPECT_THAT(set.err, HasSubstr("trust it from now on"));
  EXPECT_THAT(cm({"history", m_unit}).out, HasSubstr("\nfine\n"));

  bring("Lock", "sh " + m_sandbox.path("ok.sh"));
  const Ended second = cm({"property", "set", "Fetch", "sh x"});
  EXPECT_THAT(second.err, HasSubstr("not trusted")) << "another's command is not trusted along";
  EXPECT_EQ(cm({"history", m_unit}).code, 3);
}

TEST_F(TrustTest, AProjectThatIsFetchedInABatchGetsNoCommandIn) {
  ASSERT_EQ(m_sandbox.cm({"-p", "model", "property", "set", "--user", "X", "y"}).code, 0);
  m_sandbox.write("swap.sh", "cp '" + m_sandbox.path("next.vdy") + "' \"$1\"\n");
  ASSERT_EQ(cm({"property", "set", "CheckOut",
                "sh " + m_sandbox.path("swap.sh") + " \"$vdrdirectory/Machine.vdy\""})
                .code,
            0);
  const std::string before = m_sandbox.read("model/Machine.vdy");
  bring("CheckOut", "touch " + mark());
  m_sandbox.write("next.vdy", m_sandbox.read("model/Machine.vdy"));
  m_sandbox.write("model/Machine.vdy", before);
  const Ended ended = cm({"checkout", "--force", "Machine.vdy", m_unit});
  EXPECT_EQ(ended.code, 1) << ended.out << ended.err;
  EXPECT_THAT(ended.err, HasSubstr("veldra-cm trust"));
  EXPECT_EQ(m_sandbox.shell("test -e ran").code, 1);
}

TEST_F(TrustTest, PasswordsReachNoCommandLineAndNoWindow) {
  m_sandbox.write("say.sh", "echo \"from https://bob:hunter2@host/x\"; exit 1\n");
  ASSERT_EQ(cm({"property", "set", "History", "sh " + m_sandbox.path("say.sh")}).code, 0);
  const Ended said = cm({"-v", "history", m_unit});
  EXPECT_THAT(said.out + said.err, HasSubstr("https://bob:***@host/x"));
  EXPECT_THAT(said.out + said.err, Not(HasSubstr("hunter2")));
  ASSERT_EQ(cm({"property", "set", "History", "tool https://bob:hunter2@host/x"}).code, 0);
  for (const Words& words : {Words{"-v", "history", m_unit}, Words{"--json", "history", m_unit}}) {
    const Ended refused = cm(words);
    EXPECT_EQ(refused.code, 3);
    EXPECT_THAT(refused.out + refused.err, HasSubstr("password"));
    EXPECT_THAT(refused.out + refused.err, Not(HasSubstr("hunter2")));
  }
}

}  // namespace
}  // namespace veldra::live
