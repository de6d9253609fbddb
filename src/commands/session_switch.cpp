#include "commands/session_switch.hpp"

#include "daemon/supervisor.hpp"
#include "ipc/daemon_client.hpp"
#include "lib/async_mutex.hpp"
#include "yeln/stop_signal.hpp"

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>

#include <filesystem>

namespace zelk::commands {

namespace {

bool exists_quietly(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// One switch at a time, so the daemon that runs at the end and the current directory
// always belong to the same project. The application has one state, so one lock.
AsyncMutex& switch_lock() {
  static AsyncMutex lock;
  return lock;
}

Json switch_reply(const std::string& session_path) { return Json{{"ok", true}, {"sessionPath", session_path}}; }

asio::awaitable<void> sleep_for(std::chrono::milliseconds delay) {
  asio::any_io_executor executor = co_await asio::this_coro::executor;
  asio::steady_timer timer(executor, delay);
  co_await timer.async_wait(asio::use_awaitable);
}

}  // namespace

Reply switch_session(App& app, Body body) {
  const Json* member = nullptr;
  if (body && body->is_object()) {
    auto it = body->find("session_path");
    if (it != body->end() && it->is_string()) member = &*it;
  }
  if (!member) co_return fail("session_path is required");
  const std::string session_path = member->get<std::string>();
  // A NUL would cut the path short at the system call and test another folder.
  if (session_path.find('\0') != std::string::npos || !exists_quietly(session_path + "/zelk.yaml"))
    co_return fail("No ZELK session found at " + session_path);

  auto serial = co_await switch_lock().lock();

  // Each field's lock is taken and released in turn, never two at once.
  {
    auto handle = co_await app.state.yeln_handle.lock();
    if (auto taken = std::exchange(*handle, std::nullopt); taken && taken->shutdown) taken->shutdown->stop();
  }
  std::optional<std::string> resource_dir = co_await app.state.resource_dir.copy();
  {
    auto slot = co_await app.state.daemon.lock();
    slot->reset();  // kills the old daemon; its exit is collected in the background
    auto spawned = daemon::spawn_daemon(*slot, session_path, resource_dir, app.build_source_dir);
    if (!spawned) co_return fail(spawned.error());
  }

  const std::string socket_path = ipc::socket_path_for(session_path);
  bool appeared = false;
  for (int attempt = 0; attempt < app.timings.switch_wait_tries && !appeared; ++attempt) {
    appeared = exists_quietly(socket_path);
    if (!appeared) co_await sleep_for(app.timings.switch_wait_step);
  }
  if (!appeared) co_return fail("Daemon socket did not appear at " + socket_path);

  // g++ 12 mishandles temporaries in a full expression around co_await: one step each.
  {
    auto current = co_await app.state.session_dir.lock();
    *current = session_path;
  }
  co_return switch_reply(session_path);
}

}  // namespace zelk::commands
