#include "daemon/start.hpp"

#include "daemon/supervisor.hpp"
#include "lib/coro.hpp"
#include "lib/path_exists.hpp"

#include <sys/stat.h>
#include <unistd.h>

namespace zelk::daemon {
namespace {

// The socket of the daemon just stopped (or of an earlier run) would pass for the new one's.
// Only a socket goes: whatever else stands at that path is not ours to remove.
void remove_socket_left_behind(const std::string& socket_path) {
  struct stat info {};
  if (::lstat(socket_path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) ::unlink(socket_path.c_str());
}

}  // namespace

boost::asio::awaitable<Result<bool>> start_daemon_and_wait(Guarded<std::optional<ChildProcess>>& daemon,
                                                           std::string session_dir,
                                                           std::optional<std::string> resource_dir,
                                                           std::string build_source_dir, std::string socket_path,
                                                           SocketWait wait) {
  auto slot = co_await daemon.lock();
  slot->reset();
  // Nothing on disk changes until the daemon can be started.
  auto command = find_daemon_command(resource_dir, build_source_dir, system_node_probes());
  if (!command) co_return fail(command.error());
  remove_socket_left_behind(socket_path);
  auto spawned = start_daemon_command(*slot, *command, session_dir);
  if (!spawned) co_return fail(spawned.error());
  for (int attempt = 0; attempt < wait.tries; ++attempt) {
    if (path_exists(socket_path)) co_return true;
    auto pause = sleep_for(wait.step);
    co_await std::move(pause);
  }
  co_return false;
}

}  // namespace zelk::daemon
