#include "daemon/start.hpp"

#include "daemon/supervisor.hpp"
#include "lib/coro.hpp"
#include "lib/path_exists.hpp"

namespace zelk::daemon {

boost::asio::awaitable<Result<bool>> start_daemon_and_wait(Guarded<std::optional<ChildProcess>>& daemon,
                                                           std::string session_dir,
                                                           std::optional<std::string> resource_dir,
                                                           std::string build_source_dir,
                                                           std::string socket_path, SocketWait wait) {
  auto slot = co_await daemon.lock();
  slot->reset();
  auto spawned = spawn_daemon(*slot, session_dir, resource_dir, build_source_dir);
  if (!spawned) co_return fail(spawned.error());
  for (int attempt = 0; attempt < wait.tries; ++attempt) {
    if (path_exists(socket_path)) co_return true;
    auto pause = sleep_for(wait.step);
    co_await std::move(pause);
  }
  co_return false;
}

}  // namespace zelk::daemon
