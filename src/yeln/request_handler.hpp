#pragma once
// The fate of one harness request: evaluated by the daemon, then refused or forwarded.
#include "yeln/http_types.hpp"

#include <boost/asio/awaitable.hpp>

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace zelk::yeln {

// What a running proxy was started with; copied into every connection and request.
struct ProxySettings {
  std::string upstream;
  std::string agent_id;
  std::shared_ptr<const std::string> socket_path;  // the daemon's, shared read-only
  std::chrono::milliseconds reply_limit{30000};    // the daemon client's wait per answer
  std::size_t workers = 0;                         // threads serving connections; 0: one per processor
};

// Classifies, asks intent.evaluate, and answers 503 (daemon unreachable), 403 (blocked),
// 502 (forward build error or upstream error) or the relayed upstream answer, after
// filing receipt.ingest. The request has been read whole.
boost::asio::awaitable<Response> yeln_handle_request(Request request, ProxySettings settings);

}  // namespace zelk::yeln
