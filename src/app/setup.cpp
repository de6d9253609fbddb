#include "app/setup.hpp"

#include "daemon/start.hpp"
#include "ipc/daemon_client.hpp"
#include "lib/coro.hpp"
#include "lib/path_exists.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/use_future.hpp>

#include <cstdio>
#include <filesystem>

namespace zelk {

namespace asio = boost::asio;

void setup_app(App& app, std::string session_dir, std::optional<std::string> resource_dir, SetupOptions options) {
  asio::co_spawn(app.executor, store_resource_dir(app.state, resource_dir), asio::use_future).get();
  bool configured = path_exists(std::filesystem::path(session_dir) / "zelk.yaml");
  auto task = configured
                  ? start_daemon_task(app, std::move(session_dir), std::move(resource_dir), std::move(options))
                  : wait_for_config_task(app, std::move(session_dir), std::move(resource_dir), std::move(options));
  asio::co_spawn(app.executor, std::move(task), asio::detached);
}

asio::awaitable<void> store_resource_dir(AppState& state, std::optional<std::string> resource_dir) {
  auto held = co_await state.resource_dir.lock();
  *held = std::move(resource_dir);
}

asio::awaitable<void> start_daemon_task(App& app, std::string session_dir, std::optional<std::string> resource_dir,
                                        SetupOptions options) {
  std::string socket_path = ipc::socket_path_for(session_dir);
  auto start = daemon::start_daemon_and_wait(app.state.daemon, std::move(session_dir), std::move(resource_dir),
                                             app.build_source_dir, std::move(socket_path),
                                             {app.timings.socket_wait_step, app.timings.socket_wait_tries});
  auto started = co_await std::move(start);
  if (!started) {
    std::fprintf(stderr, "[zelk] daemon spawn failed: %s\n", started.error().c_str());
    co_return;
  }
  // Started whether or not the socket appeared: its requests fail until a daemon answers.
  asio::co_spawn(app.executor, options.start_poller(app), asio::detached);
}

asio::awaitable<void> wait_for_config_task(App& app, std::string session_dir, std::optional<std::string> resource_dir,
                                           SetupOptions options) {
  const auto config = std::filesystem::path(session_dir) / "zelk.yaml";
  do {
    auto pause = sleep_for(app.timings.config_poll);
    co_await std::move(pause);
  } while (!path_exists(config));
  // The wizard switches to the project it has just written, which starts the daemon; a
  // second start here would kill that daemon while the page is already asking it.
  bool started_by_switch = false;
  {
    auto slot = co_await app.state.daemon.lock();
    started_by_switch = slot->has_value();
  }
  if (started_by_switch) {
    asio::co_spawn(app.executor, options.start_poller(app), asio::detached);
    co_return;
  }
  auto start = start_daemon_task(app, std::move(session_dir), std::move(resource_dir), std::move(options));
  co_await std::move(start);
}

}  // namespace zelk
