#pragma once
// One forwarded request over a fresh plain-HTTP connection, no time-outs of its own.
#include "lib/result.hpp"
#include "yeln/answers.hpp"
#include "yeln/forward.hpp"

#include <boost/asio/awaitable.hpp>
#include <boost/beast/http/parser.hpp>

namespace zelk::yeln {

// How an answer is read: a head of at most 1 MiB, a body of any size, none for a HEAD
// request.
void prepare_answer_parser(boost::beast::http::response_parser<boost::beast::http::string_body>& parser,
                           boost::beast::http::verb request_method);

// An answer that is followed by the final one (100-199 but 101), skipped.
bool is_interim(unsigned status);

// What the parser read, its body dropped when it broke off.
UpstreamAnswer answer_of(boost::beast::http::response_parser<boost::beast::http::string_body>& parser,
                         bool body_complete);

// Connects, writes the request, reads the answer whole (interim 1xx answers skipped) and
// closes. An error is the client's text: unsupported scheme, resolution, connection, or
// an answer that is not HTTP. A body that breaks off gives an answer marked incomplete.
boost::asio::awaitable<Result<UpstreamAnswer>> send_upstream(ForwardRequest forward);

}  // namespace zelk::yeln
