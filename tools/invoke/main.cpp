// zelk-invoke: runs one page command headlessly through the application's command table and
// prints its JSON answer (exit 0) or its error text (exit 1). For tests and diagnostics.
//
//   zelk-invoke [options] <command> [<JSON arguments>]
//
//   --setup              run the application's set-up step first (starts the daemon when
//                        zelk.yaml exists or appears) and keep running after the answer
//   --wait-socket[=S]    after the answer, wait up to S seconds (default 30) for the current
//                        session's daemon socket; exit 3 if it does not appear
//   --events=N           after the answer, wait for N page events and print one line each:
//                        {"event":<name>,"payload":<payload>}, the payload's text as the
//                        window is handed it
//   --timeout=S          how long to wait for the answer and for events (default 60)
//   --switch-wait=S      how long a project switch waits for the new daemon's socket
//                        (default: the application's own)
//   --resource-dir=DIR   where the daemon is looked for (default: this program's folder)
//
// HOME and the session directory are resolved as the application does.
#include "app/command_table.hpp"
#include "app/session_choice.hpp"
#include "app/setup.hpp"
#include "daemon/supervisor.hpp"
#include "ipc/daemon_client.hpp"
#include "lib/home.hpp"
#include "lib/json_read.hpp"
#include "lib/json_write.hpp"
#include "lib/path_exists.hpp"
#include "state/app.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_future.hpp>
#include <nlohmann/json.hpp>

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// Prints each event as one line, its payload's text exactly as the window would be handed
// it, and lets main wait for a number of them.
class PrintingSink final : public zelk::EventSink {
 public:
  void emit_text(std::string_view event, std::string payload) override {
    std::string line = R"({"event":)" + zelk::write_json(json(std::string(event))) + R"(,"payload":)" + payload + "}";
    std::lock_guard lk(m_);
    if (!printing_) {
      pending_.push_back(std::move(line));
    } else {
      std::cout << line << std::endl;
    }
    ++count_;
    cv_.notify_all();
  }
  // From now on events are printed as they come; the ones before the answer first.
  void start_printing() {
    std::lock_guard lk(m_);
    printing_ = true;
    for (auto& line : pending_) std::cout << line << std::endl;
    pending_.clear();
  }
  bool wait_for(std::size_t count, std::chrono::seconds limit) {
    std::unique_lock lk(m_);
    return cv_.wait_for(lk, limit, [&] { return count_ >= count; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool printing_ = false;
  std::vector<std::string> pending_;
  std::size_t count_ = 0;
};

// SIGTERM, SIGINT and SIGHUP end the driver as its own end does: the pool stopped, then the
// state released, which ends a daemon it started together with the daemon's process group.
// They are blocked in every thread (the daemon's start unblocks them in the daemon) and taken
// by one thread that waits for them; main looks at what came. A signal that was ignored when
// the driver started (nohup) stays ignored.
class StopSignals {
 public:
  StopSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
      struct sigaction old {};
      if (::sigaction(number, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
      sigaddset(&set, number);
    }
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set, received = received_] {
      int number = 0;
      if (::sigwait(&set, &number) == 0) *received = number;
    }).detach();
  }
  // The signal that came, or 0.
  int received() const { return received_->load(); }
  // Waits until `done` holds, a signal came or the time is up; whether `done` held.
  bool wait(const std::function<bool()>& done, std::chrono::milliseconds limit) const {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (received() != 0 || std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(20ms);
    }
    return true;
  }

 private:
  std::shared_ptr<std::atomic<int>> received_ = std::make_shared<std::atomic<int>>(0);
};

struct Options {
  bool setup = false;
  std::optional<int> wait_socket;
  std::size_t events = 0;
  int timeout = 60;
  std::optional<int> switch_wait;
  std::optional<std::string> resource_dir;
  std::string command;
  json args = json::object();
};

int usage(const std::string& why) {
  std::cerr << "zelk-invoke: " << why << "\n"
            << "usage: zelk-invoke [--setup] [--wait-socket[=S]] [--events=N] [--timeout=S] "
               "[--switch-wait=S] [--resource-dir=DIR] <command> [<JSON arguments>]\n";
  return 2;
}

std::optional<std::string> value_of(const std::string& arg, const std::string& name) {
  if (arg.rfind(name + "=", 0) == 0) return arg.substr(name.size() + 1);
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  Options opt;
  std::vector<std::string> positional;
  try {
    for (int i = 1; i < argc; ++i) {
      std::string arg = argv[i];
      if (arg == "--setup") {
        opt.setup = true;
      } else if (arg == "--wait-socket") {
        opt.wait_socket = 30;
      } else if (auto v = value_of(arg, "--wait-socket")) {
        opt.wait_socket = std::stoi(*v);
      } else if (auto v = value_of(arg, "--events")) {
        opt.events = std::stoul(*v);
      } else if (auto v = value_of(arg, "--timeout")) {
        opt.timeout = std::stoi(*v);
      } else if (auto v = value_of(arg, "--switch-wait")) {
        opt.switch_wait = std::stoi(*v);
      } else if (auto v = value_of(arg, "--resource-dir")) {
        opt.resource_dir = *v;
      } else if (arg.rfind("--", 0) == 0) {
        return usage("unknown option " + arg);
      } else {
        positional.push_back(arg);
      }
    }
  } catch (const std::exception&) {
    return usage("option value is not a number");
  }
  if (positional.empty() || positional.size() > 2) return usage("expected a command and optional JSON arguments");
  opt.command = positional[0];
  if (positional.size() == 2) {
    auto args = zelk::read_json(positional[1]);
    if (!args) return usage("arguments are not valid JSON: " + args.error());
    opt.args = std::move(*args);
  }
  if (!opt.resource_dir) opt.resource_dir = zelk::daemon::resource_dir_of_executable();

  // Before any other thread starts, so that every thread has them blocked.
  const StopSignals stop;
  const std::string session_dir = zelk::choose_session_dir(zelk::resolve_home());
  zelk::AppState state(session_dir);
  PrintingSink sink;
  boost::asio::thread_pool pool(4);
  zelk::App app{pool.get_executor(), state, sink};
  if (opt.switch_wait) {
    const auto step = app.timings.switch_wait_step.count();
    app.timings.switch_wait_tries = static_cast<int>(std::max<long long>(1, *opt.switch_wait * 1000LL / step));
  }

  if (opt.setup) {
    zelk::setup_app(app, session_dir, opt.resource_dir);
  } else {
    // What the set-up step would store, so that a project switch finds the daemon.
    auto store = [&]() -> boost::asio::awaitable<void> {
      auto held = co_await state.resource_dir.lock();
      *held = opt.resource_dir;
    };
    boost::asio::co_spawn(pool, store(), boost::asio::use_future).get();
  }

  std::promise<zelk::Result<json>> answered;
  auto answer_future = answered.get_future();
  if (!zelk::dispatch_command(app, opt.command, opt.args,
                              [&answered](zelk::Result<json> r) { answered.set_value(std::move(r)); })) {
    std::cerr << "command " << opt.command << " not found\n";
    return 1;
  }
  // Abandons what still runs; the state, released when main returns, kills a daemon we started.
  auto end_with = [&pool](int status) {
    pool.stop();
    pool.join();
    return status;
  };
  auto answered_in_time = stop.wait([&] { return answer_future.wait_for(0s) == std::future_status::ready; },
                                    std::chrono::seconds(opt.timeout));
  if (stop.received()) return end_with(128 + stop.received());
  if (!answered_in_time) {
    std::cerr << "zelk-invoke: no answer within " << opt.timeout << " s\n";
    return end_with(4);
  }
  auto answer = answer_future.get();
  if (answer) {
    std::cout << answer->dump() << std::endl;
  } else {
    std::cerr << answer.error() << std::endl;
  }
  int status = answer ? 0 : 1;

  if (opt.wait_socket) {
    auto current = [&]() -> boost::asio::awaitable<std::string> {
      std::string dir = co_await state.session_dir.copy();
      co_return dir;
    };
    const std::string socket =
        zelk::ipc::socket_path_for(boost::asio::co_spawn(pool, current(), boost::asio::use_future).get());
    stop.wait([&] { return zelk::path_exists(socket); }, std::chrono::seconds(*opt.wait_socket));
    if (stop.received()) return end_with(128 + stop.received());
    if (!zelk::path_exists(socket)) {
      std::cerr << "zelk-invoke: socket did not appear at " << socket << std::endl;
      if (status == 0) status = 3;
    }
  }
  sink.start_printing();
  if (opt.events > 0 && !stop.wait([&] { return sink.wait_for(opt.events, 0s); }, std::chrono::seconds(opt.timeout))) {
    if (stop.received()) return end_with(128 + stop.received());
    std::cerr << "zelk-invoke: fewer than " << opt.events << " events within " << opt.timeout << " s" << std::endl;
    if (status == 0) status = 5;
  }
  return end_with(status);
}
