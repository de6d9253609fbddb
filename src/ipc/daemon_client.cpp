#include "ipc/daemon_client.hpp"

namespace zelk::ipc {

std::string socket_path_for(std::string_view session_dir) {
  std::string path(session_dir);
  path += "/.zelk/zelk.sock";
  return path;
}

// Placeholder until the real client lands.
boost::asio::awaitable<Result<nlohmann::json>> ipc_request(std::string, std::string,
                                                           std::optional<nlohmann::json>,
                                                           std::chrono::milliseconds) {
  co_return fail("Cannot connect to daemon: not built yet");
}

}  // namespace zelk::ipc
