// Start-up: chooses the session directory, builds the state and the worker pool, builds the
// application context on a thread with a large stack, then runs the main window.
#include "app/run.hpp"

#include "app/command_table.hpp"
#include "app/session_choice.hpp"
#include "app/setup.hpp"
#include "daemon/supervisor.hpp"
#include "lib/home.hpp"
#include "lib/result.hpp"
#include "lib/single_thread.hpp"
#include "shell/application.hpp"
#include "shell/context.hpp"
#include "state/app.hpp"
#include "state/app_state.hpp"

#include <pthread.h>
#include <signal.h>
#include <boost/asio/thread_pool.hpp>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace zelk {
namespace {

constexpr int kFatalStatus = 101;
constexpr std::size_t kContextStack = 8u << 20;

// The compiled-in application context (configuration, security policy, icons, page assets,
// permission tables).
Result<shell::logic::AppContext> build_context() { return shell::generate_context(); }

// Runs build_context on a thread with an 8 MiB stack and waits for it. nullopt: no thread.
std::optional<Result<shell::logic::AppContext>> build_context_on_large_stack() {
  Result<shell::logic::AppContext> outcome;
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return std::nullopt;
  pthread_t thread;
  bool started = pthread_attr_setstacksize(&attr, kContextStack) == 0 &&
                 pthread_create(
                     &thread, &attr,
                     [](void* out) -> void* {
                       *static_cast<Result<shell::logic::AppContext>*>(out) = build_context();
                       return nullptr;
                     },
                     &outcome) == 0;
  pthread_attr_destroy(&attr);
  if (!started) return std::nullopt;
  pthread_join(thread, nullptr);
  return outcome;
}

}  // namespace

int run() {
  // A daemon or client that closes its socket early must surface as a write error.
  ::signal(SIGPIPE, SIG_IGN);

  const std::string session_dir = choose_session_dir(resolve_home());
  AppState state(session_dir);
  shell::WindowEvents events;
  boost::asio::thread_pool pool(std::max(2u, std::thread::hardware_concurrency()));
  SingleThread poll_thread;
  App app{.executor = pool.get_executor(), .state = state, .events = events, .poll_executor = poll_thread.executor()};

  auto context = build_context_on_large_stack();
  if (!context) {
    std::fputs("unable to create thread with 8MiB stack\n", stderr);
    return kFatalStatus;
  }
  if (!*context) {
    std::fputs("failed to build the generated application context\n", stderr);
    return kFatalStatus;
  }

  shell::Launch launch{
      .setup = [&app, session_dir] { setup_app(app, session_dir, daemon::resource_dir_of_executable()); },
      .dispatch = [&app](std::string name, nlohmann::json args,
                         CommandReply reply) { return dispatch_command(app, name, std::move(args), std::move(reply)); },
      .events = &events,
      .context = &**context,
  };
  auto status = shell::run_main_window(launch);
  // Tasks refer to the state: stop them before it (and the daemon it holds) is released.
  pool.stop();
  pool.join();
  poll_thread.stop();
  if (!status) {
    std::fprintf(stderr, "error running ZELK: %s\n", status.error().c_str());
    return kFatalStatus;
  }
  return *status;
}

}  // namespace zelk
