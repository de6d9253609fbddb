// The stand-in daemon the build places beside the executable, started by the supervisor and
// asked through the real client.
#include "daemon/supervisor.hpp"
#include "ipc/daemon_client.hpp"

#include "support/async.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zelk::ipc {
namespace {

TEST(StandIn, AnswersAgentListThroughTheClient) {
  testing::TempDir tmp;
  const std::string session = tmp.mkdir("session");
  std::optional<daemon::ChildProcess> slot;
  // Comparing with Result<void>() demands success and lets a failure show up as a mismatch.
  ASSERT_EQ(daemon::spawn_daemon(slot, session, std::string(ZELK_TEST_BINARY_DIR), tmp.mkdir("src")), Result<void>());
  const std::string socket = socket_path_for(session);
  // A successful spawn does not yet mean the daemon has bound its socket, so the test waits for
  // the file before connecting.
  ASSERT_TRUE(testing::wait_until([&] { return std::filesystem::exists(socket); }));

  auto agents = testing::run_on_pool(ipc_request(socket, "agent.list", std::nullopt));
  ASSERT_TRUE(agents) << agents.error();
  ASSERT_TRUE(agents->is_array());
  ASSERT_FALSE(agents->empty());
  // Checks the type of agent_id alone, leaving the agents' number and names open.
  for (const auto& agent : *agents) EXPECT_TRUE(agent["agent_id"].is_string()) << agent.dump();

  // A valid request with an unknown method shows that the daemon's own error message reaches the
  // caller unchanged.
  auto unknown = testing::run_on_pool(ipc_request(socket, "no.such_method", nlohmann::json::object()));
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.error(), "Unknown method: no.such_method");
}

}  // namespace
}  // namespace zelk::ipc
