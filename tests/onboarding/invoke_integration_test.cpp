// A first start end to end: `onboard` through the headless command driver seeds ~/.zelk,
// the set-up step sees zelk.yaml appear and starts the stand-in daemon on the new tree,
// whose first update carries the seeded team; `check_status` then reports it initialized.
#include "commands/common/fixture.hpp"
#include "commands/credential_store.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <thread>
#include <vector>

namespace zelk::onboarding {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Json = nlohmann::json;

struct Outcome {
  int status;
  std::string out;
};

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

Outcome invoke(const std::string& home, const std::string& arguments) {
  std::string command = "env -u ZELK_HOME HOME=" + quoted(home) + " " +
                        quoted(std::string(ZELK_TEST_BINARY_DIR) + "/zelk-invoke") + " " + arguments + " 2>&1";
  Outcome run{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, got);
  int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(InvokeIntegration, OnboardStartsTheDaemonOnTheNewTree) {
  if (!fs::exists(std::string(ZELK_TEST_BINARY_DIR) + "/zelk-invoke") ||
      !fs::exists(std::string(ZELK_TEST_BINARY_DIR) + "/daemon-bundle.cjs"))
    GTEST_SKIP() << "zelk-invoke or the stand-in daemon is not built";
  TempDir scratch;
  const std::string home = scratch.path("home");
  fs::create_directories(home);

  Json config = {{"projectName", "Integration"},
                 {"frameworks", {"claude-code"}},
                 {"credentials", {{"ANTHROPIC_API_KEY", "sk-ant-integration"}}},
                 {"accepted",
                  {{{"name", "Zorbeth"},
                    {"title", "Chief of Staff"},
                    {"harness", "Claude Code"},
                    {"initials", "COS"},
                    {"role", "Chief of Staff"},
                    {"jd", "Coordinates."},
                    {"isCoS", true}},
                   {{"name", "Quillon"},
                    {"title", "Engineer"},
                    {"harness", "Gemini"},
                    {"initials", "ENG"},
                    {"role", "Engineer"},
                    {"jd", "Builds."}}}},
                 {"firstTasks", {{{"assignedTo", "[ENG]"}, {"summary", "Build the site"}, {"state", "queued"}}}}};
  Outcome onboard = invoke(
      home, "--setup --wait-socket=30 --events=1 --timeout=60 onboard " + quoted(Json{{"config", config}}.dump()));
  ASSERT_EQ(onboard.status, 0) << onboard.out;
  const std::string session = home + "/.zelk";
  EXPECT_NE(onboard.out.find("\"sessionPath\":\"" + session + "\""), std::string::npos) << onboard.out;
  EXPECT_NE(onboard.out.find("\"event\":\"zelk-update\""), std::string::npos) << onboard.out;
  EXPECT_NE(onboard.out.find("Quillon"), std::string::npos) << "the update should come from the seeded tree";
  EXPECT_TRUE(fs::exists(session + "/zelk.yaml"));

  Outcome status = invoke(home, "check_status");
  ASSERT_EQ(status.status, 0) << status.out;
  Json reply = Json::parse(status.out, nullptr, false);
  ASSERT_FALSE(reply.is_discarded()) << status.out;
  EXPECT_EQ(reply["initialized"], true);
  EXPECT_EQ(reply["frameworks"], Json::parse(R"(["claude-code"])"));

  Outcome keys = invoke(home, "api_call " + quoted(R"({"route": "settings/credentials"})"));
  ASSERT_EQ(keys.status, 0) << keys.out;
  EXPECT_NE(keys.out.find("sk-ant...tion"), std::string::npos) << keys.out;
  EXPECT_EQ(keys.out.find("sk-ant-integration"), std::string::npos) << keys.out;
}

// Twenty processes upserting a key each at the same moment: the advisory locks beside the
// store's files serialise them, so every key and every provider id survives.
TEST(InvokeIntegration, ConcurrentUpsertsFromSeparateProcessesKeepEveryKey) {
  if (!fs::exists(std::string(ZELK_TEST_BINARY_DIR) + "/zelk-invoke")) GTEST_SKIP() << "zelk-invoke is not built";
  TempDir scratch;
  const std::string home = scratch.path("home");
  fs::create_directories(home + "/.zelk");
  constexpr int kWriters = 20;
  std::vector<std::thread> writers;
  std::vector<Outcome> outcomes(kWriters);
  for (int i = 0; i < kWriters; ++i)
    writers.emplace_back([&, i] {
      Json body = {{"route", "settings/credentials/upsert"},
                   {"body",
                    {{"envVar", "KEY_" + std::to_string(i)},
                     {"value", "value-" + std::to_string(i)},
                     {"framework", "f" + std::to_string(i)}}}};
      outcomes[i] = invoke(home, "api_call " + quoted(body.dump()));
    });
  for (auto& writer : writers) writer.join();
  for (const auto& outcome : outcomes) EXPECT_EQ(outcome.status, 0) << outcome.out;

  Outcome listed = invoke(home, "api_call " + quoted(R"({"route": "settings/credentials"})"));
  ASSERT_EQ(listed.status, 0) << listed.out;
  Json reply = Json::parse(listed.out, nullptr, false);
  ASSERT_TRUE(reply.is_object()) << listed.out;
  EXPECT_EQ(reply["credentials"].size(), static_cast<std::size_t>(kWriters));
  EXPECT_EQ(reply["frameworks"].size(), static_cast<std::size_t>(kWriters));
  EXPECT_EQ(commands::read_credentials(home + "/.zelk/credentials.env").size(), static_cast<std::size_t>(kWriters));
}

}  // namespace
}  // namespace zelk::onboarding
