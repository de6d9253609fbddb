#include "commands/session_switch.hpp"

#include "daemon/start.hpp"
#include "ipc/daemon_client.hpp"
#include "lib/async_mutex.hpp"
#include "lib/path_exists.hpp"
#include "yeln/stop_signal.hpp"

namespace zelk::commands {

namespace {

// One switch at a time, so the daemon that runs at the end and the current directory
// always belong to the same project. The application has one state, so one lock.
AsyncMutex& switch_lock() {
  static AsyncMutex lock;
  return lock;
}

Json switch_reply(const std::string& session_path) { return Json{{"ok", true}, {"sessionPath", session_path}}; }

}  // namespace

CommandTask switch_session(App& app, RequestBody body) {
  const Json* member = nullptr;
  if (body && body->is_object()) {
    auto it = body->find("session_path");
    if (it != body->end() && it->is_string()) member = &*it;
  }
  if (!member) co_return fail("session_path is required");
  const std::string session_path = member->get<std::string>();
  if (!path_exists(session_path + "/zelk.yaml")) co_return fail("No ZELK session found at " + session_path);

  auto serial = co_await switch_lock().lock();

  // Each field's lock is taken and released in turn, never two at once.
  {
    auto handle = co_await app.state.yeln_handle.lock();
    if (auto taken = std::exchange(*handle, std::nullopt); taken && taken->shutdown) taken->shutdown->stop();
  }
  std::optional<std::string> resource_dir = co_await app.state.resource_dir.copy();
  const std::string socket_path = ipc::socket_path_for(session_path);
  auto start =
      daemon::start_daemon_and_wait(app.state.daemon, session_path, std::move(resource_dir), app.build_source_dir,
                                    socket_path, {app.timings.switch_wait_step, app.timings.switch_wait_tries});
  auto started = co_await std::move(start);
  if (!started) co_return fail(started.error());
  if (!*started) co_return fail("Daemon socket did not appear at " + socket_path);

  {
    auto current = co_await app.state.session_dir.lock();
    *current = session_path;
  }
  co_return switch_reply(session_path);
}

}  // namespace zelk::commands
