#include "daemon/start.hpp"

#include "support/async.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zelk::daemon {
namespace {

using namespace std::chrono_literals;
using testing::run_on_pool;
using testing::TempDir;

// A socket left by the daemon just stopped (or by an earlier run) is not the new daemon's:
// the wait goes on until the new one makes its own, here never.
TEST(DaemonStart, ALeftoverSocketDoesNotPassForTheNewDaemons) {
  TempDir tmp;
  std::string session = tmp.mkdir("session");
  std::string socket = session + "/.zelk/zelk.sock";
  tmp.write("session/.zelk/zelk.sock", "");
  tmp.mkdir("res");
  std::filesystem::copy_file(ZELK_TEST_SOURCE_DIR "/tests/support/fixtures/idle-daemon.cjs", tmp.path("res/daemon-bundle.cjs"));
  Guarded<std::optional<ChildProcess>> daemon;

  auto started = run_on_pool(start_daemon_and_wait(daemon, session, tmp.path("res"), tmp.mkdir("src"), socket, {10ms, 5}));
  ASSERT_TRUE(started.has_value()) << started.error();
  EXPECT_FALSE(*started);
  EXPECT_FALSE(std::filesystem::exists(socket));
}

}  // namespace
}  // namespace zelk::daemon
