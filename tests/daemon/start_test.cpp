#include "daemon/start.hpp"

#include "support/async.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zelk::daemon {
namespace {

using namespace std::chrono_literals;
using testing::run_on_pool;
using testing::TempDir;

// What stands at the socket path before the start.
enum class Leftover { socket, regular_file };

// Binds a Unix socket at `path` and closes it: the file stays, as a killed daemon leaves it.
void leave_socket_at(const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  ::close(fd);
}

bool is_socket(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

struct StartCase {
  const char* name;
  Leftover leftover;
  bool script_found;
  Result<bool> expected;  // the idle daemon never makes a socket of its own
  bool leftover_stays;
};

class DaemonStart : public ::testing::TestWithParam<StartCase> {};

// A socket left by the daemon just stopped (or by an earlier run) is not the new daemon's, so
// it goes once the new one can be started; a start that fails changes nothing on disk, and
// what is not a socket is never removed.
TEST_P(DaemonStart, RemovesOnlyALeftoverSocketAndOnlyWhenItCanStart) {
  const StartCase& c = GetParam();
  TempDir tmp;
  std::string session = tmp.mkdir("session");
  std::string socket = session + "/.zelk/zelk.sock";
  if (c.leftover == Leftover::socket) leave_socket_at(socket);
  else tmp.write("session/.zelk/zelk.sock", "keep me\n");
  tmp.mkdir("res");
  if (c.script_found)
    std::filesystem::copy_file(ZELK_TEST_SOURCE_DIR "/tests/support/fixtures/idle-daemon.cjs",
                               tmp.path("res/daemon-bundle.cjs"));
  Guarded<std::optional<ChildProcess>> daemon;

  auto started =
      run_on_pool(start_daemon_and_wait(daemon, session, tmp.path("res"), tmp.mkdir("src"), socket, {10ms, 5}));
  EXPECT_EQ(started, c.expected);
  EXPECT_EQ(std::filesystem::exists(socket), c.leftover_stays);
  if (c.leftover_stays && c.leftover == Leftover::socket) EXPECT_TRUE(is_socket(socket));
}

const Result<bool> kNoScript = fail("Cannot locate daemon-bundle.cjs. Ensure Node.js packages are built.");

INSTANTIATE_TEST_SUITE_P(
    Cases, DaemonStart,
    ::testing::Values(StartCase{"socket_goes", Leftover::socket, true, false, false},
                      StartCase{"socket_stays_when_no_script", Leftover::socket, false, kNoScript, true},
                      StartCase{"file_stays_when_no_script", Leftover::regular_file, false, kNoScript, true},
                      // Any file at the path counts as the socket having appeared.
                      StartCase{"file_is_not_removed", Leftover::regular_file, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelk::daemon
