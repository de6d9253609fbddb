#include "ipc/daemon_client.hpp"

#include "lib/json_read.hpp"
#include "lib/json_write.hpp"
#include "lib/utf8.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <variant>

namespace zelk::ipc {
namespace {

namespace asio = boost::asio;
using asio::local::stream_protocol;
using nlohmann::json;

constexpr auto use_tuple = asio::as_tuple(asio::use_awaitable);
constexpr std::size_t kMaxSocketPath = 104;  // the address field's size on the target platform
constexpr std::size_t kReadChunk = 8192;

// Taken only by requests that obtained a connection.
std::atomic<std::uint64_t> request_counter{0};

std::string next_request_id() {
  auto n = request_counter.fetch_add(1, std::memory_order_relaxed);
  auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
  return "req_" + std::to_string(n) + "_" + std::to_string(ms < 0 ? 0 : ms);
}

// Reads the answer and notes a repeated `id`, `result` or `error`, or a repeated `code` or
// `message` inside `error`: the reader itself keeps only the last of a repeated member.
Result<json> parse_answer(std::string_view line, std::string* result_text) {
  std::optional<std::string> repeated;
  JsonReadOptions options;
  options.on_repeated = [&](const RepeatedMember& member) {
    if (repeated) return;
    bool top = member.depth == 1 && (member.name == "id" || member.name == "result" || member.name == "error");
    bool in_error = member.depth == 2 && member.outer == "error" && (member.name == "code" || member.name == "message");
    if (top || in_error) repeated = std::string(member.name);
  };
  auto answer =
      result_text ? read_json_writing(line, options, WrittenMember{"result", result_text}) : read_json(line, options);
  if (answer && repeated) return fail("duplicate field `" + *repeated + "`");
  return answer;
}

// Closed, not shut down first: the close alone ends the stream for the daemon, and a
// shutdown would cost each request a system call (and the daemon a wake-up) of its own.
struct Connection {
  explicit Connection(const asio::any_io_executor& ex) : socket(ex) {}
  ~Connection() {
    boost::system::error_code ignored;
    socket.close(ignored);
  }
  stream_protocol::socket socket;
};

// The daemon must run as this user: another user's socket at the path is not ours to talk to.
std::optional<std::string> foreign_peer(stream_protocol::socket& socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(socket.native_handle(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) {
    return std::string("cannot identify the socket's owner");
  }
  static const uid_t self = ::geteuid();
  if (peer.uid != self) {
    return "socket belongs to another user (uid " + std::to_string(peer.uid) + ")";
  }
  return std::nullopt;
}

std::string too_long_text() {
  return "Failed to read response: the answer is longer than " + std::to_string(kAnswerLineLimit >> 20) + " MiB";
}

// One line, or all bytes before the end of the stream. Bytes past the newline are dropped.
// Each read takes at most 8 KiB straight into the line. Once a read has filled its chunk the
// answer is a long one: the line is grown to what the socket already holds, so it costs no
// chain of ever larger copies (a short answer is read without asking). A line that grows
// past the limit before its newline fails the request (the caller then closes the connection).
asio::awaitable<Result<std::string>> read_line(stream_protocol::socket& socket) {
  std::string line;
  bool long_answer = false;
  for (;;) {
    std::size_t at = line.size();
    std::size_t waiting = 0;
    if (long_answer) {
      boost::system::error_code ignored;
      waiting = socket.available(ignored);
    }
    if (line.capacity() < at + waiting + kReadChunk) line.reserve(at + waiting + kReadChunk);
    line.resize(at + kReadChunk);
    auto [ec, n] = co_await socket.async_read_some(asio::buffer(line.data() + at, kReadChunk), use_tuple);
    auto newline = std::string_view(line.data() + at, n).find('\n');
    if (newline != std::string_view::npos) {
      if (at + newline > kAnswerLineLimit) co_return fail(too_long_text());
      line.resize(at + newline + 1);
      co_return line;
    }
    if (at + n > kAnswerLineLimit) co_return fail(too_long_text());
    line.resize(at + n);
    long_answer = n == kReadChunk;
    if (ec == asio::error::eof) co_return line;
    if (ec) co_return fail("Failed to read response: " + ec.message());
  }
}

}  // namespace

std::string socket_path_for(std::string_view session_dir) {
  std::string path(session_dir);
  path += "/.zelk/zelk.sock";
  return path;
}

std::string encode_request(std::string_view id, std::string_view method, const std::optional<json>& params) {
  std::string line = R"({"id":)";
  append_json(line, json(std::string(id)));
  line += R"(,"method":)";
  append_json(line, json(std::string(method)));
  if (params) {
    line += R"(,"params":)";
    append_json(line, *params);
  }
  line += "}\n";
  return line;
}

namespace {

// The answer's checks, and its result: built, or (given `result_text`) written there while
// null stands for it in the value returned.
Result<json> decode_answer(std::string_view line, std::string_view id, std::string* result_text) {
  if (line.empty()) return fail("Daemon closed connection");
  // The reader accepts only UTF-8, so the bytes are looked at again only when it refuses.
  auto parsed = parse_answer(line, result_text);
  if (!parsed) {
    if (auto at = invalid_utf8_at(line)) {
      return fail("Failed to read response: stream did not contain valid UTF-8 (byte " + std::to_string(*at) + ")");
    }
    return fail("Malformed response: " + parsed.error());
  }
  json& answer = *parsed;
  if (!answer.is_object()) return fail("Malformed response: expected an object");
  auto answer_id = answer.find("id");
  if (answer_id == answer.end()) return fail("Malformed response: missing field `id`");
  if (!answer_id->is_string()) return fail("Malformed response: `id` is not a string");
  std::optional<std::string> error_message;
  if (auto error = answer.find("error"); error != answer.end() && !error->is_null()) {
    if (!error->is_object()) return fail("Malformed response: `error` is not an object");
    auto code = error->find("code");
    auto message = error->find("message");
    if (code == error->end()) return fail("Malformed response: missing field `code`");
    if (!code->is_string()) return fail("Malformed response: `code` is not a string");
    if (message == error->end()) return fail("Malformed response: missing field `message`");
    if (!message->is_string()) return fail("Malformed response: `message` is not a string");
    error_message = message->get<std::string>();
  }
  if (answer_id->get_ref<const std::string&>() != id) return fail("Response ID mismatch");
  if (error_message) return fail(std::move(*error_message));
  auto result = answer.find("result");
  return result == answer.end() ? json(nullptr) : std::move(*result);
}

}  // namespace

Result<json> decode_response(std::string_view line, std::string_view id) { return decode_answer(line, id, nullptr); }

Result<std::string> decode_response_text(std::string_view line, std::string_view id) {
  std::string text = "null";
  auto decoded = decode_answer(line, id, &text);
  if (!decoded) return fail(std::move(decoded.error()));
  return text;
}

asio::awaitable<Result<AnswerLine>> ipc_exchange(std::string socket_path, std::string method,
                                                 std::optional<json> params, std::chrono::milliseconds reply_limit) {
  using namespace asio::experimental::awaitable_operators;
  if (socket_path.find('\0') != std::string::npos) {
    co_return fail("Cannot connect to daemon: socket path contains a NUL byte");
  }
  if (socket_path.size() >= kMaxSocketPath) {
    co_return fail("Cannot connect to daemon: socket path is " + std::to_string(socket_path.size()) +
                   " bytes, the limit is " + std::to_string(kMaxSocketPath - 1));
  }
  auto ex = co_await asio::this_coro::executor;
  Connection conn(ex);
  const stream_protocol::endpoint endpoint(socket_path);
  auto [connect_ec] = co_await conn.socket.async_connect(endpoint, use_tuple);
  if (connect_ec) co_return fail("Cannot connect to daemon: " + connect_ec.message());
  if (auto foreign = foreign_peer(conn.socket)) co_return fail("Cannot connect to daemon: " + *foreign);

  std::string id = next_request_id();
  const std::string request = encode_request(id, method, params);
  auto [write_ec, written] = co_await asio::async_write(conn.socket, asio::buffer(request), use_tuple);
  if (write_ec) co_return fail("Failed to send request: " + write_ec.message());

  // Whichever ends first cancels the other. The timer reports its cancellation as a value, not
  // as an exception: every answer in time would otherwise cost an unwinding.
  asio::steady_timer deadline(ex, reply_limit);
  auto line_or_deadline = read_line(conn.socket) || deadline.async_wait(use_tuple);
  auto outcome = co_await std::move(line_or_deadline);
  if (outcome.index() == 1) co_return fail("Request " + method + " timed out");
  auto& line = std::get<0>(outcome);
  if (!line) co_return fail(std::move(line.error()));
  co_return AnswerLine{std::move(id), std::move(*line)};
}

asio::awaitable<Result<json>> ipc_request(std::string socket_path, std::string method, std::optional<json> params,
                                          std::chrono::milliseconds reply_limit) {
  auto exchange = ipc_exchange(std::move(socket_path), std::move(method), std::move(params), reply_limit);
  auto answer = co_await std::move(exchange);
  if (!answer) co_return fail(std::move(answer.error()));
  co_return decode_response(answer->line, answer->id);
}

asio::awaitable<Result<std::string>> ipc_request_text(std::string socket_path, std::string method,
                                                      std::optional<json> params,
                                                      std::chrono::milliseconds reply_limit) {
  auto exchange = ipc_exchange(std::move(socket_path), std::move(method), std::move(params), reply_limit);
  auto answer = co_await std::move(exchange);
  if (!answer) co_return fail(std::move(answer.error()));
  co_return decode_response_text(answer->line, answer->id);
}

}  // namespace zelk::ipc
