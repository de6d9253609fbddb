#include "yeln/upstream_client.hpp"

#include "yeln/write_now.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <charconv>
#include <string>
#include <tuple>

namespace zelk::yeln {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using namespace asio::experimental::awaitable_operators;

namespace {

constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);
constexpr std::uint32_t kAnswerHeadLimit = 1024 * 1024;

// Connects to an address directly (a resolver would hop to a thread of its own), to a
// name through the resolver.
asio::awaitable<Result<void>> connect(tcp::socket& socket, const std::string& host, const std::string& port) {
  boost::system::error_code ec;
  auto address = asio::ip::make_address(host, ec);
  if (!ec) {
    std::uint16_t number = 0;
    auto [end, parse_ec] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (parse_ec != std::errc() || end != port.data() + port.size()) {
      co_return fail("invalid port '" + port + "'");
    }
    const tcp::endpoint endpoint(address, number);
    // Non-blocking from the start (the event loop would set it before the connect anyway),
    // so that the request can be written at once (see write_now).
    socket.open(endpoint.protocol(), ec);
    if (!ec) socket.non_blocking(true, ec);
    if (ec) co_return fail("cannot open a socket: " + ec.message());
    auto [connect_ec] = co_await socket.async_connect(endpoint, kTuple);
    ec = connect_ec;
  } else {
    tcp::resolver resolver(socket.get_executor());
    auto [resolve_ec, endpoints] = co_await resolver.async_resolve(host, port, kTuple);
    if (resolve_ec) co_return fail("cannot resolve '" + host + "': " + resolve_ec.message());
    auto [connect_ec, reached] = co_await asio::async_connect(socket, endpoints, kTuple);
    ec = connect_ec;
    if (!ec) socket.non_blocking(true, ec);
  }
  if (ec) co_return fail("cannot connect to " + host + ":" + port + ": " + ec.message());
  socket.set_option(tcp::no_delay(true), ec);  // the head and body go out at once
  co_return Result<void>{};
}

// What may end an exchange before its answer is read: the upstream's silence (the time by
// which it must next make progress) and the harness's departure.
struct Watch {
  std::chrono::steady_clock::time_point idle_until;
  bool idle = false;
  bool harness_gone = false;
  void renew(std::chrono::milliseconds limit) { idle_until = std::chrono::steady_clock::now() + limit; }
};

std::string duration_text(std::chrono::milliseconds period) {
  if (period.count() % 1000 == 0) return std::to_string(period.count() / 1000) + " s";
  return std::to_string(period.count()) + " ms";
}

std::string too_large(std::size_t limit) {
  return "the answer's body is larger than " + std::to_string(limit) + " bytes";
}

// The exchange itself, on `socket`: connect, write, read the final answer. Every step that
// made progress renews the watch's idle time.
asio::awaitable<Result<UpstreamAnswer>> exchange(tcp::socket& socket, ForwardRequest& forward,
                                                 const UpstreamLimits& limits, Watch& watch) {
  auto connecting = connect(socket, forward.connect_host, forward.port);
  auto connected = co_await std::move(connecting);
  if (!connected) co_return fail(connected.error());
  watch.renew(limits.idle);
  http::request_serializer<http::string_body> serializer(forward.request);
  auto writing = write_now(socket, serializer);
  auto write_ec = co_await std::move(writing);
  if (write_ec) co_return fail("cannot send the request: " + write_ec.message());
  watch.renew(limits.idle);

  beast::flat_buffer buffer;
  for (;;) {
    http::response_parser<http::string_body> parser;
    prepare_answer_parser(parser, forward.request.method(), limits.answer_body);
    while (!parser.is_header_done()) {
      auto [head_ec, head_bytes] = co_await http::async_read_some(socket, buffer, parser, kTuple);
      if (head_ec == http::error::body_limit) co_return fail(too_large(limits.answer_body));
      if (head_ec) co_return fail("invalid answer: " + head_ec.message());
      watch.renew(limits.idle);
    }
    unsigned status = parser.get().result_int();
    if (!is_http_status(status)) {
      co_return fail("invalid answer: status " + std::to_string(status) + " is outside 100-599");
    }
    if (is_interim(status)) continue;

    boost::system::error_code body_ec;
    while (!body_ec && !parser.is_done()) {
      auto [read_ec, body_bytes] = co_await http::async_read_some(socket, buffer, parser, kTuple);
      body_ec = read_ec;
      watch.renew(limits.idle);
    }
    if (body_ec == http::error::body_limit) co_return fail(too_large(limits.answer_body));
    co_return answer_of(parser, !body_ec);
  }
}

// Completes once the idle time has passed without being renewed, and cancels what `socket`
// is doing; or, cancelled itself, at once.
asio::awaitable<void> idle_expiry(tcp::socket& socket, Watch& watch) {
  asio::any_io_executor executor = co_await asio::this_coro::executor;
  asio::steady_timer timer(executor);
  while (std::chrono::steady_clock::now() < watch.idle_until) {
    timer.expires_at(watch.idle_until);
    auto [ec] = co_await timer.async_wait(kTuple);
    if (ec) co_return;
  }
  watch.idle = true;
  boost::system::error_code ignored;
  socket.cancel(ignored);
}

// Completes once the harness has gone, and cancels what `socket` is doing; or, cancelled
// itself, at once.
asio::awaitable<void> harness_departure(tcp::socket& socket, const ClientGone& client_gone, Watch& watch) {
  auto waiting = client_gone();
  co_await std::move(waiting);
  auto state = co_await asio::this_coro::cancellation_state;
  if (state.cancelled() != asio::cancellation_type::none) co_return;
  watch.harness_gone = true;
  boost::system::error_code ignored;
  socket.cancel(ignored);
}

}  // namespace

void prepare_answer_parser(http::response_parser<http::string_body>& parser, http::verb request_method,
                           std::size_t body_limit) {
  parser.header_limit(kAnswerHeadLimit);
  parser.body_limit(body_limit);
  if (request_method == http::verb::head) parser.skip(true);
}

bool is_http_status(unsigned status) { return status >= 100 && status <= 599; }

bool is_interim(unsigned status) { return status >= 100 && status < 200 && status != 101; }

UpstreamAnswer answer_of(http::response_parser<http::string_body>& parser, bool body_complete) {
  UpstreamAnswer answer;
  answer.body_complete = body_complete;
  answer.response = parser.release();
  if (!answer.body_complete) answer.response.body().clear();
  return answer;
}

asio::awaitable<Result<UpstreamAnswer>> send_upstream(ForwardRequest forward, UpstreamLimits limits,
                                                      ClientGone client_gone) {
  if (!beast::iequals(forward.scheme, "http")) {
    co_return fail("unsupported URL scheme '" + forward.scheme + "' (only http is spoken)");
  }
  asio::any_io_executor executor = co_await asio::this_coro::executor;
  tcp::socket socket(executor);
  Watch watch;
  watch.renew(limits.idle);
  // Whichever ends first ends the others: the exchange, the upstream's silence, the harness.
  auto exchanging = exchange(socket, forward, limits, watch);
  auto idling = idle_expiry(socket, watch);
  auto departing = harness_departure(socket, client_gone, watch);
  auto race = (std::move(exchanging) || std::move(idling)) || std::move(departing);
  auto outcome = co_await std::move(race);
  boost::system::error_code ignored;
  socket.close(ignored);  // no upstream connection outlives its request
  Result<UpstreamAnswer> answer = fail("the exchange was cut short");
  if (outcome.index() == 0) answer = std::get<0>(std::move(outcome));
  // An answer read whole stands, even when a watch ended at the same moment.
  if (answer && answer->body_complete) co_return std::move(answer);
  if (watch.idle) co_return fail("no answer from the upstream for " + duration_text(limits.idle));
  if (watch.harness_gone) co_return fail("the harness closed its connection");
  co_return std::move(answer);
}

}  // namespace zelk::yeln
