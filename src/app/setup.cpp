#include "app/setup.hpp"

#include "daemon/supervisor.hpp"
#include "ipc/daemon_client.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_future.hpp>

#include <cstdio>
#include <filesystem>

namespace zelk {
namespace {

namespace asio = boost::asio;

bool file_exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// One co_await per statement, on a named awaitable or local: g++ 12 mishandles the
// temporaries of a full expression that holds a co_await.
asio::awaitable<void> sleep_for(std::chrono::milliseconds period) {
  asio::any_io_executor executor = co_await asio::this_coro::executor;
  asio::steady_timer timer(executor, period);
  co_await timer.async_wait(asio::use_awaitable);
}

}  // namespace

void setup_app(App& app, std::string session_dir, std::optional<std::string> resource_dir,
               SetupOptions options) {
  asio::co_spawn(app.executor, store_resource_dir(app.state, resource_dir), asio::use_future).get();
  bool configured = file_exists(std::filesystem::path(session_dir) / "zelk.yaml");
  auto task = configured ? start_daemon_task(app, std::move(session_dir), std::move(resource_dir),
                                             std::move(options))
                         : wait_for_config_task(app, std::move(session_dir),
                                                std::move(resource_dir), std::move(options));
  asio::co_spawn(app.executor, std::move(task), asio::detached);
}

asio::awaitable<void> store_resource_dir(AppState& state, std::optional<std::string> resource_dir) {
  auto held = co_await state.resource_dir.lock();
  *held = std::move(resource_dir);
}

asio::awaitable<void> start_daemon_task(App& app, std::string session_dir,
                                        std::optional<std::string> resource_dir,
                                        SetupOptions options) {
  auto daemon = co_await app.state.daemon.lock();
  auto spawned = daemon::spawn_daemon(*daemon, session_dir, resource_dir, app.build_source_dir);
  if (!spawned) {
    std::fprintf(stderr, "[zelk] daemon spawn failed: %s\n", spawned.error().c_str());
    co_return;
  }
  const std::filesystem::path socket = ipc::socket_path_for(session_dir);
  for (int attempt = 0; attempt < app.timings.socket_wait_tries; ++attempt) {
    if (file_exists(socket)) break;
    co_await sleep_for(app.timings.socket_wait_step);
  }
  // Started whether or not the socket appeared: its requests fail until a daemon answers.
  asio::co_spawn(app.executor, options.start_poller(app), asio::detached);
}

asio::awaitable<void> wait_for_config_task(App& app, std::string session_dir,
                                           std::optional<std::string> resource_dir,
                                           SetupOptions options) {
  const auto config = std::filesystem::path(session_dir) / "zelk.yaml";
  do {
    co_await sleep_for(app.timings.config_poll);
  } while (!file_exists(config));
  auto start = start_daemon_task(app, std::move(session_dir), std::move(resource_dir), std::move(options));
  co_await std::move(start);
}

}  // namespace zelk
