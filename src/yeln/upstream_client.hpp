#pragma once
// One forwarded request over a fresh plain-HTTP connection. The exchange is bounded: the
// answer's body by a size, the upstream's silence by an idle limit, and it ends as soon as
// the harness waiting for the answer has gone.
#include "lib/result.hpp"
#include "yeln/answers.hpp"
#include "yeln/forward.hpp"

#include <boost/asio/awaitable.hpp>
#include <boost/beast/http/parser.hpp>

#include <chrono>
#include <cstddef>
#include <functional>

namespace zelk::yeln {

// Far above any answer a harness's endpoint gives; a longer body is not relayed.
inline constexpr std::size_t kAnswerBodyLimit = 64 * 1024 * 1024;
// How long the upstream may let pass without progress (connected, the request taken, a
// byte of its answer read) before the exchange is given up. Generous: a model may think
// for minutes before its first byte.
inline constexpr std::chrono::seconds kUpstreamIdleLimit{600};

struct UpstreamLimits {
  std::size_t answer_body = kAnswerBodyLimit;
  std::chrono::milliseconds idle = kUpstreamIdleLimit;
};

// Completes when the harness that waits for the answer has closed its connection.
using ClientGone = std::function<boost::asio::awaitable<void>()>;

// How an answer is read: a head of at most 1 MiB, a body of at most `body_limit` bytes,
// none for a HEAD request.
void prepare_answer_parser(boost::beast::http::response_parser<boost::beast::http::string_body>& parser,
                           boost::beast::http::verb request_method, std::size_t body_limit = kAnswerBodyLimit);

// A status HTTP defines (100-599); the upstream's answer is not valid HTTP with another.
bool is_http_status(unsigned status);

// An answer that is followed by the final one (100-199 but 101), skipped.
bool is_interim(unsigned status);

// What the parser read, its body dropped when it broke off.
UpstreamAnswer answer_of(boost::beast::http::response_parser<boost::beast::http::string_body>& parser,
                         bool body_complete);

// Connects, writes the request, reads the answer whole (interim 1xx answers skipped) and
// closes. An error is the client's text: unsupported scheme, resolution, connection, an
// answer that is not HTTP (a status outside 100-599 among them), a body over the limit,
// an upstream idle past the limit, or the harness gone. A body that breaks off gives an
// answer marked incomplete.
boost::asio::awaitable<Result<UpstreamAnswer>> send_upstream(ForwardRequest forward, UpstreamLimits limits,
                                                             ClientGone client_gone);

}  // namespace zelk::yeln
