#include "yeln/upstream_client.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/write.hpp>

#include <charconv>

namespace zelk::yeln {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;

namespace {

constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);
constexpr std::uint32_t kAnswerHeadLimit = 1024 * 1024;

}  // namespace

asio::awaitable<Result<UpstreamAnswer>> send_upstream(ForwardRequest forward) {
  if (!beast::iequals(forward.scheme, "http")) {
    co_return fail("unsupported URL scheme '" + forward.scheme + "' (only http is spoken)");
  }
  auto executor = co_await asio::this_coro::executor;
  tcp::socket socket(executor);
  boost::system::error_code literal_ec;
  auto literal = asio::ip::make_address(forward.connect_host, literal_ec);
  if (!literal_ec) {
    // An address needs no resolver (which would hop to its own thread).
    std::uint16_t port = 0;
    auto [end, parse_ec] = std::from_chars(forward.port.data(),
                                           forward.port.data() + forward.port.size(), port);
    if (parse_ec != std::errc() || end != forward.port.data() + forward.port.size()) {
      co_return fail("invalid port '" + forward.port + "'");
    }
    auto [connect_ec] = co_await socket.async_connect({literal, port}, kTuple);
    if (connect_ec) {
      co_return fail("cannot connect to " + forward.connect_host + ":" + forward.port + ": " +
                     connect_ec.message());
    }
  } else {
    tcp::resolver resolver(executor);
    auto [resolve_ec, endpoints] =
        co_await resolver.async_resolve(forward.connect_host, forward.port, kTuple);
    if (resolve_ec) {
      co_return fail("cannot resolve '" + forward.connect_host + "': " + resolve_ec.message());
    }
    auto [connect_ec, endpoint] = co_await asio::async_connect(socket, endpoints, kTuple);
    if (connect_ec) {
      co_return fail("cannot connect to " + forward.connect_host + ":" + forward.port + ": " +
                     connect_ec.message());
    }
  }
  socket.set_option(tcp::no_delay(true), literal_ec);
  auto [write_ec, written] = co_await http::async_write(socket, forward.request, kTuple);
  if (write_ec) co_return fail("cannot send the request: " + write_ec.message());

  beast::flat_buffer buffer;
  for (;;) {
    http::response_parser<http::string_body> parser;
    parser.header_limit(kAnswerHeadLimit);
    parser.body_limit(boost::none);
    if (forward.request.method() == http::verb::head) parser.skip(true);
    auto [head_ec, head_bytes] = co_await http::async_read_header(socket, buffer, parser, kTuple);
    if (head_ec) co_return fail("invalid answer: " + head_ec.message());
    unsigned status = parser.get().result_int();
    if (status >= 100 && status < 200 && status != 101) continue;  // interim answer

    auto [body_ec, body_bytes] = co_await http::async_read(socket, buffer, parser, kTuple);
    UpstreamAnswer answer;
    answer.body_complete = !body_ec;
    answer.response = parser.release();
    if (!answer.body_complete) answer.response.body().clear();
    boost::system::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    co_return answer;
  }
}

}  // namespace zelk::yeln
