#pragma once
// The only way the native half talks to the daemon: one request line, one answer line,
// one connection per request.
#include "lib/result.hpp"

#include <boost/asio/awaitable.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zelk::ipc {

// <session directory>/.zelk/zelk.sock
std::string socket_path_for(std::string_view session_dir);

// Sends `method` with `params` (no params member when absent) and returns the answer's
// result (null when it has none) or the error text.
boost::asio::awaitable<Result<nlohmann::json>> ipc_request(
    std::string socket_path, std::string method, std::optional<nlohmann::json> params,
    std::chrono::milliseconds reply_limit = std::chrono::seconds(30));

}  // namespace zelk::ipc
