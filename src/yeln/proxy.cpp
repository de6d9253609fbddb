#include "yeln/proxy.hpp"

#include "yeln/allow_list.hpp"
#include "yeln/serving.hpp"
#include "yeln/stop_signal.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>

#include <thread>

namespace zelk::yeln {

namespace asio = boost::asio;

Result<void> check_upstream(std::string_view upstream) {
  if (auto host = upstream_dns_host(upstream); host && is_allowed_host(*host)) return {};
  return fail("Upstream '" + std::string(upstream) +
              "' not in allowed targets. Yeln is scoped to MCP/desktop harnesses only.");
}

Result<YelnHandle> start_proxy(std::uint16_t port, ProxySettings settings) {
  std::size_t count = settings.workers > 0 ? settings.workers : std::thread::hardware_concurrency();
  // Released again (their threads end at once) when the start fails.
  auto workers = Workers::start(count);
  auto listener = bind_listener(workers->first(), port);
  if (!listener) return fail(listener.error());
  boost::system::error_code ec;
  auto local = listener->local_endpoint(ec);
  if (ec) return fail("Cannot get local addr: " + ec.message());  // the listener closes here

  StopChannel channel = make_stop_channel();
  auto executor = workers->first();
  asio::co_spawn(executor,
                 yeln_accept_loop(std::move(*listener), channel.receiver, std::move(settings), std::move(workers)),
                 asio::detached);
  return YelnHandle{std::move(channel.sender), local.port()};
}

bool stop_through_handle(std::optional<YelnHandle>& slot) {
  if (!slot) return false;
  YelnHandle handle = std::move(*slot);
  slot.reset();
  handle.shutdown->stop();
  return true;  // the handle goes here, closing the sender
}

}  // namespace zelk::yeln
