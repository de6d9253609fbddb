#pragma once
// One forwarded request over a fresh plain-HTTP connection, no time-outs of its own.
#include "lib/result.hpp"
#include "yeln/answers.hpp"
#include "yeln/forward.hpp"

#include <boost/asio/awaitable.hpp>

namespace zelk::yeln {

// Connects, writes the request, reads the answer whole (interim 1xx answers skipped) and
// closes. An error is the client's text: unsupported scheme, resolution, connection, or
// an answer that is not HTTP. A body that breaks off gives an answer marked incomplete.
boost::asio::awaitable<Result<UpstreamAnswer>> send_upstream(ForwardRequest forward);

}  // namespace zelk::yeln
