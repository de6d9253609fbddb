#pragma once
// Starting a proxy: the listener bound, the accept loop running, the handle to stop it.
#include "lib/result.hpp"
#include "yeln/request_handler.hpp"
#include "yeln/yeln_handle.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelk::yeln {

inline constexpr std::uint16_t kDefaultPort = 9340;

// What yeln_start is given, read from its JSON argument.
struct StartConfig {
  std::string upstream;
  std::string agent_id;
  std::uint16_t port = kDefaultPort;
};

// The upstream's host (see upstream_dns_host) on the allow-list, else
// "Upstream '<upstream>' not in allowed targets. Yeln is scoped to MCP/desktop harnesses only."
Result<void> check_upstream(std::string_view upstream);

// Binds 127.0.0.1:<port>, reads back the bound port, starts the proxy's workers (see
// yeln/workers.hpp) with the accept loop detached on the first of them, and returns the
// handle that stops it. Fails with the bind or local-address text, leaving nothing open.
Result<YelnHandle> start_proxy(std::uint16_t port, ProxySettings settings);

// Takes the handle out of `slot` and signals its stop; the caller holds the slot's lock.
// Returns whether there was one.
bool stop_through_handle(std::optional<YelnHandle>& slot);

}  // namespace zelk::yeln
