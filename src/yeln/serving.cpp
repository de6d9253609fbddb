#include "yeln/serving.hpp"

#include "yeln/answers.hpp"
#include "yeln/gate.hpp"
#include "yeln/write_now.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <optional>

namespace zelk::yeln {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);
// A request head larger than this is refused with 431.
constexpr std::uint32_t kRequestHeadLimit = 256 * 1024;

// A head the parser rejected, as opposed to a client that went away.
bool is_malformed_head(const error_code& ec) {
  return ec.category() == http::make_error_code(http::error::bad_target).category() &&
         ec != http::error::end_of_stream && ec != http::error::partial_message;
}

bool expects_continue(const Request& head) {
  auto it = head.find(http::field::expect);
  return head.version() >= 11 && it != head.end() && beast::iequals(it->value(), "100-continue");
}

// The server's own answer to a head it cannot read; the connection closes after it.
asio::awaitable<void> refuse_head(tcp::socket& socket, const error_code& ec) {
  Response res{
      ec == http::error::header_limit ? http::status::request_header_fields_too_large : http::status::bad_request, 11};
  frame_answer(res, http::verb::get, false, std::chrono::system_clock::now());
  co_await http::async_write(socket, res, kTuple);
}

// A request refused before its body is read whole; the connection closes after it.
asio::awaitable<void> refuse_and_close(tcp::socket& socket, const Refusal& refusal) {
  Response res = refusal_answer(refusal);
  frame_answer(res, http::verb::get, false, std::chrono::system_clock::now());
  co_await http::async_write(socket, res, kTuple);
}

std::array<asio::const_buffer, 4> buffers_of(const WireAnswer& wire) {
  return {asio::buffer(wire.head), asio::buffer(wire.before_body), asio::buffer(wire.body),
          asio::buffer(wire.after_body)};
}

// Completes once the harness has closed its connection (or it failed) while its request is
// handled. A harness that sends more meanwhile (a pipelined request) is still there, and is
// watched no further; cancelled, it completes at once.
asio::awaitable<void> harness_gone(tcp::socket& socket) {
  for (;;) {
    auto [wait_ec] = co_await socket.async_wait(tcp::socket::wait_read, kTuple);
    if (wait_ec) co_return;
    char byte;
    error_code peek_ec;
    std::size_t peeked = socket.receive(asio::buffer(&byte, 1), tcp::socket::message_peek, peek_ec);
    if (peek_ec == asio::error::would_block || peek_ec == asio::error::interrupted) continue;
    if (peek_ec || peeked == 0) co_return;
    asio::steady_timer never(socket.get_executor(), asio::steady_timer::time_point::max());
    auto [never_ec] = co_await never.async_wait(kTuple);
    co_return;
  }
}

asio::awaitable<bool> write_answer(tcp::socket& socket, const Response& res, http::verb method) {
  WireAnswer wire = wire_answer(res, method);
  auto bytes = buffers_of(wire);
  auto writing = write_bytes_now(socket, bytes);
  error_code ec = co_await std::move(writing);
  co_return !ec;
}

}  // namespace

Result<tcp::acceptor> bind_listener(asio::any_io_executor executor, std::uint16_t port) {
  auto failed = [port](const error_code& ec) {
    return fail("Yeln bind failed on port " + std::to_string(port) + ": " + ec.message());
  };
  tcp::acceptor listener(executor);
  error_code ec;
  tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
  listener.open(endpoint.protocol(), ec);
  if (!ec) listener.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) listener.bind(endpoint, ec);
  if (!ec) listener.listen(128, ec);
  if (ec) return failed(ec);
  return listener;
}

std::chrono::milliseconds accept_pause(const error_code& ec, std::chrono::milliseconds previous) {
  bool out_of_descriptors =
      ec == asio::error::no_descriptors || ec == error_code(ENFILE, boost::system::system_category());
  if (!out_of_descriptors) return std::chrono::milliseconds(0);
  if (previous.count() == 0) return kFirstAcceptPause;
  return std::min(previous * 2, kLongestAcceptPause);
}

asio::awaitable<void> yeln_accept_loop(tcp::acceptor listener_in, std::shared_ptr<StopSignal> stop,
                                       ProxySettings settings, std::shared_ptr<Workers> workers) {
  auto listener = std::make_shared<tcp::acceptor>(std::move(listener_in));
  auto here = co_await asio::this_coro::executor;
  auto pause_timer = std::make_shared<asio::steady_timer>(here);
  // Closing the listener from the loop's own thread ends the pending accept below, and
  // cancelling the timer ends a pause.
  asio::co_spawn(
      here,
      [listener, pause_timer, stop]() -> asio::awaitable<void> {
        co_await stop->wait();
        error_code ignored;
        listener->close(ignored);
        pause_timer->cancel();
      },
      asio::detached);

  std::chrono::milliseconds pause(0);
  for (;;) {
    // Each connection is accepted onto the worker that will serve it.
    auto [ec, socket] = co_await listener->async_accept(workers->next(), kTuple);
    if (stop->stopped()) break;
    if (ec) {
      // A failed accept is dropped. When the process is out of descriptors the same
      // connection would fail again at once: wait a little, longer each time, until one
      // has been freed.
      pause = accept_pause(ec, pause);
      if (pause.count() > 0) {
        pause_timer->expires_after(pause);
        auto [wait_ec] = co_await pause_timer->async_wait(kTuple);
        if (stop->stopped()) break;
      }
      continue;
    }
    pause = std::chrono::milliseconds(0);
    auto connection_executor = socket.get_executor();
    asio::co_spawn(connection_executor, yeln_serve_connection(std::move(socket), settings), asio::detached);
  }
  error_code ignored;
  listener->close(ignored);
  workers->release();
}

asio::awaitable<void> yeln_serve_connection(tcp::socket socket, ProxySettings settings) {
  try {
    // Answers are written at once where the socket takes them (see write_now).
    socket.non_blocking(true);
    beast::flat_buffer buffer;
    for (;;) {
      http::request_parser<http::string_body> parser;
      parser.header_limit(kRequestHeadLimit);
      parser.body_limit(settings.request_body_limit);
      auto [head_ec, head_bytes] = co_await http::async_read_header(socket, buffer, parser, kTuple);
      if (head_ec == http::error::body_limit) {  // its Content-Length is over the limit
        const Refusal too_large = body_too_large(settings.request_body_limit);
        auto refusing = refuse_and_close(socket, too_large);
        co_await std::move(refusing);
        break;
      }
      if (head_ec) {
        if (is_malformed_head(head_ec)) {
          auto refusal = refuse_head(socket, head_ec);
          co_await std::move(refusal);
        }
        break;
      }
      if (auto fault = head_fault(parser.get())) {
        auto refusing = refuse_and_close(socket, *fault);
        co_await std::move(refusing);
        break;
      }
      // The fields as the head gave them: a chunked body's trailer fields, which the parser
      // adds to the same list, are not the harness's headers.
      std::optional<http::request_header<>> head;
      if (parser.chunked()) head = parser.get().base();
      if (expects_continue(parser.get()) && !parser.is_done()) {
        static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        auto [ec, n] = co_await asio::async_write(socket, asio::buffer(kContinue), kTuple);
        if (ec) break;
      }
      auto [body_ec, body_bytes] = co_await http::async_read(socket, buffer, parser, kTuple);
      if (body_ec == http::error::body_limit) {  // chunks beyond the limit
        const Refusal too_large = body_too_large(settings.request_body_limit);
        auto refusing = refuse_and_close(socket, too_large);
        co_await std::move(refusing);
        break;
      }
      if (body_ec) break;  // no answer when the body cannot be read

      Request request = parser.release();
      if (head) request.base() = std::move(*head);
      http::verb method = request.method();
      bool keep_alive = request.keep_alive();
      ClientGone client_gone = [&socket] { return harness_gone(socket); };
      auto handling = yeln_handle_request(std::move(request), settings, std::move(client_gone));
      Response answer = co_await std::move(handling);
      frame_answer(answer, method, keep_alive, std::chrono::system_clock::now());
      auto writing = write_answer(socket, answer, method);
      bool written = co_await std::move(writing);
      if (!written) break;
      if (!keep_alive || !answer.keep_alive()) break;
    }
  } catch (const std::exception&) {
    // The connection ends; nothing is reported.
  }
  error_code ignored;
  socket.close(ignored);
}

}  // namespace zelk::yeln
