#pragma once
// The proxy's listener and its connections: one task accepts until the stop signal, one
// task per connection serves HTTP/1.1 keep-alive requests until its client leaves.
#include "lib/result.hpp"
#include "yeln/request_handler.hpp"
#include "yeln/stop_signal.hpp"
#include "yeln/workers.hpp"

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <memory>

namespace zelk::yeln {

// A listening socket on 127.0.0.1:<port> with address reuse and a backlog of 128.
// Errors: "Yeln bind failed on port <port>: <cause>".
Result<boost::asio::ip::tcp::acceptor> bind_listener(boost::asio::any_io_executor executor, std::uint16_t port);

// The accept loop's wait after a failed accept: none, except when the process is out of
// descriptors (EMFILE, ENFILE), where it starts at kFirstAcceptPause and doubles up to
// kLongestAcceptPause; the first accept that succeeds ends the pauses.
inline constexpr std::chrono::milliseconds kFirstAcceptPause{10};
inline constexpr std::chrono::milliseconds kLongestAcceptPause{80};
std::chrono::milliseconds accept_pause(const boost::system::error_code& ec, std::chrono::milliseconds previous);

// Accepts until `stop` fires (or its sender is released), then closes the listener and
// releases the workers. Each connection is served on the next of the workers; those
// accepted are left to finish on their own.
boost::asio::awaitable<void> yeln_accept_loop(boost::asio::ip::tcp::acceptor listener, std::shared_ptr<StopSignal> stop,
                                              ProxySettings settings, std::shared_ptr<Workers> workers);

// Serves one connection with no time-outs of its own: each request is read whole
// (100-continue answered; a body over the settings' limit refused with 413), handled,
// answered, and the next one read, until either side closes. A harness that closes while
// its request is handled ends that request's upstream exchange.
boost::asio::awaitable<void> yeln_serve_connection(boost::asio::ip::tcp::socket socket, ProxySettings settings);

}  // namespace zelk::yeln
