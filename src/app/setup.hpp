#pragma once
// The set-up step: stores the resource folder and starts the daemon, at once when the
// session already holds zelk.yaml, otherwise as soon as onboarding has written it; once the
// daemon has been started, the state poller.
#include "broadcast/poller.hpp"
#include "state/app.hpp"

#include <boost/asio/awaitable.hpp>

#include <functional>
#include <optional>
#include <string>

namespace zelk {

struct SetupOptions {
  // Started as a task of its own once the daemon is up; tests put a recorder here. The task
  // may outlive this function object, so what it returns must not refer to it (a lambda
  // that is itself a coroutine with captures would).
  std::function<boost::asio::awaitable<void>(App&)> start_poller = broadcast::broadcast_loop;
};

// Runs on the main thread: blocks only while the resource folder is stored, then leaves the
// daemon start to a background task on the worker pool. Never fails.
void setup_app(App& app, std::string session_dir, std::optional<std::string> resource_dir, SetupOptions options = {});

boost::asio::awaitable<void> store_resource_dir(AppState& state, std::optional<std::string> resource_dir);

// Starts the daemon and waits for its socket (daemon::start_daemon_and_wait), then starts
// the poller. A failed spawn is one line on standard error and starts nothing.
boost::asio::awaitable<void> start_daemon_task(App& app, std::string session_dir,
                                               std::optional<std::string> resource_dir, SetupOptions options);

// Tests for <session_dir>/zelk.yaml once per poll period, without limit, then starts the
// daemon as above; when a project switch has started one meanwhile, only the poller.
boost::asio::awaitable<void> wait_for_config_task(App& app, std::string session_dir,
                                                  std::optional<std::string> resource_dir, SetupOptions options);

}  // namespace zelk
