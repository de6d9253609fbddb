// The accept loop of a proxy whose process has run out of file descriptors. The proxy runs
// in a child process with a low descriptor limit, so the test program's own are untouched.
#include "yeln/proxy_fixture.hpp"
#include "yeln/serving.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace zelk::yeln::testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;

using namespace std::chrono_literals;

TEST(AcceptPause, GrowsWhileOutOfDescriptorsAndOnlyThen) {
  using std::chrono::milliseconds;
  const boost::system::error_code emfile = asio::error::no_descriptors;
  const boost::system::error_code enfile(ENFILE, boost::system::system_category());
  EXPECT_EQ(accept_pause(asio::error::connection_aborted, milliseconds(0)), milliseconds(0));
  EXPECT_EQ(accept_pause(asio::error::connection_aborted, milliseconds(40)), milliseconds(0));
  milliseconds pause(0);
  std::vector<milliseconds> pauses;
  for (int i = 0; i < 6; ++i) pauses.push_back(pause = accept_pause(i % 2 ? enfile : emfile, pause));
  EXPECT_EQ(pauses, (std::vector<milliseconds>{milliseconds(10), milliseconds(20), milliseconds(40), milliseconds(80),
                                               milliseconds(80), milliseconds(80)}));
}

// Clock ticks of CPU time the process has used.
long cpu_ticks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

// Runs a proxy with `limit` descriptors; writes its port to `report` and waits to be killed.
[[noreturn]] void run_limited_proxy(int report, rlim_t limit) {
  zelk::testing::TempDir dir;
  FakeDaemon daemon(dir.root(), /*record=*/false);
  FakeUpstream upstream(/*record=*/false);
  asio::thread_pool pool(2);
  zelk::testing::RecordingEventSink sink;
  AppState state(dir.root());
  App app{pool.get_executor(), state, sink};
  auto started =
      asio::co_spawn(pool, commands::yeln_start(app, {{"upstream", upstream.url()}, {"agentId", "a"}, {"port", 0}}),
                     asio::use_future)
          .get();
  if (!started) _exit(2);
  rlimit lowered{limit, limit};
  if (setrlimit(RLIMIT_NOFILE, &lowered) != 0) _exit(3);
  unsigned short port = started->at("port").get<unsigned short>();
  if (write(report, &port, sizeof port) != sizeof port) _exit(4);
  for (;;) pause();
}

TEST(YelnAcceptLoop, WaitsWhileOutOfDescriptorsAndRecoversWhenTheyAreFreed) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) run_limited_proxy(pipe_ends[1], 96);
  struct Reap {
    pid_t pid;
    ~Reap() {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  } reap{child};
  close(pipe_ends[1]);
  unsigned short port = 0;
  ASSERT_EQ(read(pipe_ends[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
  close(pipe_ends[0]);

  // More idle connections than the child has descriptors left; the rest wait in the backlog.
  asio::io_context io;
  std::vector<asio::ip::tcp::socket> idle;
  for (int i = 0; i < 150; ++i) {
    idle.emplace_back(io).connect({asio::ip::address_v4::loopback(), port});
  }
  std::this_thread::sleep_for(300ms);
  long before = cpu_ticks(child);
  std::this_thread::sleep_for(2s);
  long used = cpu_ticks(child) - before;
  // Retrying at once would keep a core busy for the whole two seconds (about 200 ticks).
  EXPECT_LT(used, 30) << "CPU ticks used while out of descriptors";

  // Freed descriptors are taken up again: the backlog drains and a new request is served.
  idle.clear();
  Harness harness(port);
  EXPECT_EQ(harness.send(post("/", "")).result_int(), 200u);
}

}  // namespace
}  // namespace zelk::yeln::testing
