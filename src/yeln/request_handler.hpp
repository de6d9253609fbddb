#pragma once
// The fate of one harness request: evaluated by the daemon, then refused or forwarded.
#include "yeln/http_types.hpp"
#include "yeln/upstream_client.hpp"

#include <boost/asio/awaitable.hpp>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace zelk::yeln {

// Far above any request a harness sends; a longer body is refused with 413.
inline constexpr std::size_t kRequestBodyLimit = 64 * 1024 * 1024;

// What a running proxy was started with; copied into every connection and request.
struct ProxySettings {
  std::string upstream;
  std::string agent_id;
  std::shared_ptr<const std::string> socket_path;  // the daemon's, shared read-only
  std::chrono::milliseconds reply_limit{30000};    // the daemon client's wait per answer
  std::size_t workers = 0;                         // threads serving connections; 0: one per processor
  std::size_t request_body_limit = kRequestBodyLimit;
  UpstreamLimits upstream_limits;
};

// Classifies, asks intent.evaluate, and answers 503 (daemon unreachable), 403 (blocked),
// 502 (forward build error or upstream error) or the relayed upstream answer, after
// filing receipt.ingest. The request has been read whole; `client_gone` completes when
// its harness has closed the connection, which ends the upstream exchange.
boost::asio::awaitable<Response> yeln_handle_request(Request request, ProxySettings settings, ClientGone client_gone);

}  // namespace zelk::yeln
