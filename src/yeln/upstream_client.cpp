#include "yeln/upstream_client.hpp"

#include "yeln/write_now.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <charconv>
#include <tuple>

namespace zelk::yeln {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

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

}  // namespace

void prepare_answer_parser(http::response_parser<http::string_body>& parser, http::verb request_method) {
  parser.header_limit(kAnswerHeadLimit);
  parser.body_limit(boost::none);
  if (request_method == http::verb::head) parser.skip(true);
}

bool is_interim(unsigned status) { return status >= 100 && status < 200 && status != 101; }

UpstreamAnswer answer_of(http::response_parser<http::string_body>& parser, bool body_complete) {
  UpstreamAnswer answer;
  answer.body_complete = body_complete;
  answer.response = parser.release();
  if (!answer.body_complete) answer.response.body().clear();
  return answer;
}

asio::awaitable<Result<UpstreamAnswer>> send_upstream(ForwardRequest forward) {
  if (!beast::iequals(forward.scheme, "http")) {
    co_return fail("unsupported URL scheme '" + forward.scheme + "' (only http is spoken)");
  }
  asio::any_io_executor executor = co_await asio::this_coro::executor;
  tcp::socket socket(executor);
  auto connecting = connect(socket, forward.connect_host, forward.port);
  auto connected = co_await std::move(connecting);
  if (!connected) co_return fail(connected.error());
  http::request_serializer<http::string_body> serializer(forward.request);
  auto writing = write_now(socket, serializer);
  auto write_ec = co_await std::move(writing);
  if (write_ec) co_return fail("cannot send the request: " + write_ec.message());

  beast::flat_buffer buffer;
  for (;;) {
    http::response_parser<http::string_body> parser;
    prepare_answer_parser(parser, forward.request.method());
    auto [head_ec, head_bytes] = co_await http::async_read_header(socket, buffer, parser, kTuple);
    if (head_ec) co_return fail("invalid answer: " + head_ec.message());
    if (is_interim(parser.get().result_int())) continue;

    auto [body_ec, body_bytes] = co_await http::async_read(socket, buffer, parser, kTuple);
    UpstreamAnswer answer = answer_of(parser, !body_ec);
    boost::system::error_code ignored;
    socket.close(ignored);  // no upstream connection outlives its request
    co_return answer;
  }
}

}  // namespace zelk::yeln
