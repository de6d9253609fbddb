// The benchmark's processes, one binary in two roles, each running until SIGINT/SIGTERM:
//   yeln_bench_helper services <session dir>   fake daemon (answers at once) and fake
//                                              upstream; prints "upstream_port=<n>"
//   yeln_bench_helper proxy <session dir> <upstream> [threads]
//                                              the proxy alone, started through its
//                                              command on port 0; prints "proxy_port=<n>"
#include "commands/yeln_commands.hpp"
#include "app/app.hpp"
#include "yeln/fakes.hpp"
#include "support/recording_event_sink.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_future.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace zelk;

void wait_for_signal() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  int sig = 0;
  sigwait(&set, &sig);
}

int run_services(const std::string& dir) {
  yeln::testing::FakeDaemon daemon(dir, /*record=*/false, /*threads=*/2);
  yeln::testing::FakeUpstream upstream(/*record=*/false, /*threads=*/2);
  std::printf("upstream_port=%u\n", upstream.port());
  std::fflush(stdout);
  wait_for_signal();
  return 0;
}

int run_proxy(const std::string& dir, const std::string& upstream, int threads) {
  boost::asio::thread_pool pool(threads);
  zelk::testing::RecordingEventSink sink;
  AppState state(dir);
  App app{pool.get_executor(), state, sink};
  auto started = boost::asio::co_spawn(
                     pool,
                     commands::yeln_start(app, {{"upstream", upstream}, {"agentId", "bench"}, {"port", 0}}),
                     boost::asio::use_future)
                     .get();
  if (!started) {
    std::fprintf(stderr, "%s\n", started.error().c_str());
    return 1;
  }
  std::printf("proxy_port=%d\n", started->at("port").get<int>());
  std::fflush(stdout);
  wait_for_signal();
  pool.stop();
  pool.join();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);  // before any thread starts

  std::string role = argc > 1 ? argv[1] : "";
  if (role == "services" && argc == 3) return run_services(argv[2]);
  if (role == "proxy" && (argc == 4 || argc == 5)) {
    return run_proxy(argv[2], argv[3], argc == 5 ? std::atoi(argv[4]) : 4);
  }
  std::fprintf(stderr, "usage: %s services <dir> | proxy <dir> <upstream> [threads]\n", argv[0]);
  return 2;
}
