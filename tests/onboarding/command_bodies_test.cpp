#include "commands/credential_routes.hpp"
#include "commands/onboard.hpp"
#include "commands/session_list.hpp"

#include "commands/common/fixture.hpp"
#include "commands/onboarding/config.hpp"
#include "support/recording_event_sink.hpp"

#include <gtest/gtest.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/use_future.hpp>

#include <cstdlib>

namespace zelk::commands {
namespace {

namespace asio = boost::asio;
using common::testing::read_file;
using zelk::testing::TempDir;

// The bodies with the real seams: HOME points into the scratch folder for this test.
class CommandBodies : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* home = std::getenv("HOME")) saved_home_ = home;
    ::setenv("HOME", scratch_.path("home").c_str(), 1);
    ::unsetenv("ZELK_HOME");
    std::filesystem::create_directories(project_);
  }
  void TearDown() override {
    if (saved_home_) ::setenv("HOME", saved_home_->c_str(), 1);
  }

  Result<Json> run(commands::CommandTask task) {
    auto future = asio::co_spawn(io_, std::move(task), asio::use_future);
    io_.run();
    io_.restart();
    return future.get();
  }

  TempDir scratch_;
  std::string project_ = scratch_.path("project");
  asio::io_context io_;
  AppState state_{project_};
  zelk::testing::RecordingEventSink events_;
  App app_{io_.get_executor(), state_, events_};
  std::optional<std::string> saved_home_;
};

TEST_F(CommandBodies, RefusedConfigWritesNothing) {
  auto reply = run(onboard(app_, Json("x")));
  ASSERT_FALSE(reply.has_value());
  EXPECT_EQ(reply.error(),
            "invalid args `config` for command `onboard`: invalid type: string \"x\", expected struct OnboardConfig");
  EXPECT_TRUE(std::filesystem::is_empty(project_));
  EXPECT_FALSE(std::filesystem::exists(scratch_.path("home")));
}

// A configuration past the size one onboarding accepts is refused before anything is read
// or written; the same text one byte under the limit seeds the project.
TEST_F(CommandBodies, OversizedConfigWritesNothing) {
  const std::string frame = R"({"projectDescription":""})";
  auto sized = [&](std::size_t total) { return Json{{"projectDescription", std::string(total - frame.size(), 'x')}}; };
  auto refused = run(onboard(app_, sized(onboarding::kOnboardConfigLimit + 1)));
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error(), "Onboarding configuration is larger than 1 MiB");
  EXPECT_TRUE(std::filesystem::is_empty(project_));
  EXPECT_FALSE(std::filesystem::exists(scratch_.path("home")));
  auto accepted = run(onboard(app_, sized(onboarding::kOnboardConfigLimit)));
  ASSERT_TRUE(accepted.has_value()) << accepted.error();
}

TEST_F(CommandBodies, OnboardThenListAndKeys) {
  auto reply = run(onboard(app_, Json::parse(R"({"projectName": "Atlas", "credentials": {"K_1": "abcdefghijkl"}})")));
  ASSERT_TRUE(reply.has_value()) << reply.error();
  EXPECT_EQ((*reply)["sessionPath"], project_);
  EXPECT_TRUE(std::filesystem::exists(project_ + "/zelk.yaml"));

  auto list = run(list_sessions(app_, std::nullopt));
  ASSERT_TRUE(list.has_value()) << list.error();
  EXPECT_EQ((*list)["currentPath"], project_);
  ASSERT_EQ((*list)["projects"].size(), 1u);
  EXPECT_EQ((*list)["projects"][0]["name"], "Atlas");

  auto keys = run(list_credentials(app_, std::nullopt));
  ASSERT_TRUE(keys.has_value());
  EXPECT_EQ((*keys)["credentials"], Json::parse(R"({"K_1": "abcdef...ijkl"})"));
  auto saved = run(upsert_credential(app_, Json::parse(R"({"framework": "f", "envVar": "K_2", "value": "v"})")));
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ((*saved)["maskedKey"], "••••");
  EXPECT_EQ(read_file(scratch_.path("home/.zelk/credentials.env")), "K_1=abcdefghijkl\nK_2=v\n");
  EXPECT_TRUE(run(remove_credential(app_, Json::parse(R"({"envVar": "K_1"})"))).has_value());
  EXPECT_EQ(read_file(project_ + "/.zelk/credentials.env"), "K_2=v\n");
  EXPECT_EQ(run(upsert_credential(app_, std::nullopt)).error(), "Missing request body");
}

}  // namespace
}  // namespace zelk::commands
