#pragma once
// Writing a message or bytes on a socket in non-blocking mode: what the socket takes at once is
// written at once, and only the rest waits for the event loop. An asynchronous write that
// completes at once would still take a round through the loop.
#include "yeln/http_types.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_suffix.hpp>
#include <boost/beast/http/write.hpp>

namespace zelk::yeln {

// The whole message, or only its head. `socket` must be in non-blocking mode.
template <class Serializer>
boost::asio::awaitable<boost::system::error_code> write_now(boost::asio::ip::tcp::socket& socket,
                                                            Serializer& serializer, bool head_only = false) {
  constexpr auto tuple = boost::asio::as_tuple(boost::asio::use_awaitable);
  boost::system::error_code ec;
  if (head_only) {
    boost::beast::http::write_header(socket, serializer, ec);
  } else {
    boost::beast::http::write(socket, serializer, ec);
  }
  if (ec != boost::asio::error::would_block) co_return ec;
  if (head_only) {
    auto [rest_ec, n] = co_await boost::beast::http::async_write_header(socket, serializer, tuple);
    co_return rest_ec;
  }
  auto [rest_ec, n] = co_await boost::beast::http::async_write(socket, serializer, tuple);
  co_return rest_ec;
}

// The bytes of `buffers`, in order, the same way.
template <class Buffers>
boost::asio::awaitable<boost::system::error_code> write_bytes_now(boost::asio::ip::tcp::socket& socket,
                                                                  const Buffers& buffers) {
  constexpr auto tuple = boost::asio::as_tuple(boost::asio::use_awaitable);
  boost::system::error_code ec;
  std::size_t written = boost::asio::write(socket, buffers, ec);
  if (ec != boost::asio::error::would_block) co_return ec;
  boost::beast::buffers_suffix<Buffers> rest(buffers);
  rest.consume(written);
  auto [rest_ec, n] = co_await boost::asio::async_write(socket, rest, tuple);
  co_return rest_ec;
}

}  // namespace zelk::yeln
