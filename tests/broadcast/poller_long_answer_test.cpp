// A daemon whose answer to one poll request never ends its line: that request fails at the
// client's line limit and its member takes its fallback; the others are answered as usual.
#include "broadcast/poller.hpp"
#include "commands/command_harness.hpp"
#include "ipc/daemon_client.hpp"
#include "support/scripted_server.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zelk::testing {
namespace {

TEST(Poller, AnAnswerPastTheLineLimitTakesItsMembersFallback) {
  TempDir session;
  std::filesystem::create_directories(session.path(".zelk"));
  ScriptedServer daemon(ipc::socket_path_for(session.root()), [](const std::string& line) {
    const std::string method = Json::parse(line)["method"];
    if (method == "task.list") return ServerAction::answer(std::string(ipc::kAnswerLineLimit + 1, ' '));
    if (method == "agent.list") return ServerAction::answer(answer_with(line, {{"result", Json::array()}}));
    return ServerAction::answer(answer_with(line, {{"result", Json{{"from", method}}}}));
  });
  TestApp t(session.root());
  Json payload = Json::parse(t.run(broadcast::snapshot_text(t.app)));
  EXPECT_EQ(payload["tasks"], Json::array());
  EXPECT_EQ(payload["cost"], (Json{{"from", "cost.summary"}}));
  EXPECT_EQ(payload["daemonAnswered"], true);
}

}  // namespace
}  // namespace zelk::testing
