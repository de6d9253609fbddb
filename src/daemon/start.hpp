#pragma once
// Starting the daemon for a project and waiting for its socket: what the set-up step and
// the project switch both do.
#include "daemon/child_process.hpp"
#include "lib/async_mutex.hpp"
#include "lib/result.hpp"

#include <boost/asio/awaitable.hpp>

#include <chrono>
#include <optional>
#include <string>

namespace zelk::daemon {

// One test of the socket file, then a pause of `step`, at most `tries` times.
struct SocketWait {
  std::chrono::milliseconds step;
  int tries;
};

// Holds the daemon field's lock throughout: stops the daemon in it (its exit is collected
// in the background), finds the script and Node.js, removes a socket left at `socket_path`
// (only a socket, and only once both were found), starts `node <script> <session_dir>` in its
// place, then waits for `socket_path` to appear. The spawn's error text, else whether the
// socket appeared.
boost::asio::awaitable<Result<bool>> start_daemon_and_wait(Guarded<std::optional<ChildProcess>>& daemon,
                                                           std::string session_dir,
                                                           std::optional<std::string> resource_dir,
                                                           std::string build_source_dir, std::string socket_path,
                                                           SocketWait wait);

}  // namespace zelk::daemon
