#pragma once
// The only way the native half talks to the daemon: one request line, one answer line,
// one connection per request.
#include "lib/result.hpp"

#include <boost/asio/awaitable.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelk::ipc {

// The longest answer line read, its newline not counted: far above any real answer. A
// longer one fails the request with "Failed to read response: the answer is longer than 64 MiB".
inline constexpr std::size_t kAnswerLineLimit = std::size_t{64} << 20;

// <session directory>/.zelk/zelk.sock
std::string socket_path_for(std::string_view session_dir);

// Sends `method` with `params` (no params member when absent) and returns the answer's
// result (null when it has none) or the error text.
boost::asio::awaitable<Result<nlohmann::json>> ipc_request(
    std::string socket_path, std::string method, std::optional<nlohmann::json> params,
    std::chrono::milliseconds reply_limit = std::chrono::seconds(30));

// The same request, its result written as JSON text by the one writer (write_json of the
// result ipc_request gives) without building the value; the failures are ipc_request's.
boost::asio::awaitable<Result<std::string>> ipc_request_text(
    std::string socket_path, std::string method, std::optional<nlohmann::json> params,
    std::chrono::milliseconds reply_limit = std::chrono::seconds(30));

// One request's exchange without reading the answer: the answer line as read and the id it
// must carry (for decode_response, or a reader of its own); the failures are ipc_request's.
struct AnswerLine {
  std::string id;
  std::string line;
};
boost::asio::awaitable<Result<AnswerLine>> ipc_exchange(
    std::string socket_path, std::string method, std::optional<nlohmann::json> params,
    std::chrono::milliseconds reply_limit = std::chrono::seconds(30));

// The request line: {"id","method","params"} in that order, compact, then one newline.
// Objects inside params are written with their members sorted.
std::string encode_request(std::string_view id, std::string_view method, const std::optional<nlohmann::json>& params);

// The answer line as read (up to its newline, or all that came before the end of the
// stream) turned into the result or the error text the caller sees.
Result<nlohmann::json> decode_response(std::string_view line, std::string_view id);
// The same answer, its result as write_json writes it, or the same error text.
Result<std::string> decode_response_text(std::string_view line, std::string_view id);

}  // namespace zelk::ipc
