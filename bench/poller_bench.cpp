// One poll cycle with 50 agents against an in-process daemon that answers at once, and what
// the poller costs in CPU at its two-second cadence, on a worker pool of the application's
// own size (max(2, hardware threads)) and on one of 2 threads.
//
// Beside each figure, measured in the same run against the same daemon:
//   hopping   the same 23 + 50 requests issued the way the poller used to issue them: the
//             23 on a strand, the gate requests straight on the pool, so every round trip
//             is free to resume on another worker;
//   floor     the same requests on one thread of its own (nothing to hand over).
// Goals: a cycle under 10 ms; the poller under 0.5 % of one core.
#include "broadcast/poller.hpp"
#include "ipc/daemon_client.hpp"
#include "tests/commands/command_harness.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/deferred.hpp>
#include <boost/asio/experimental/parallel_group.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/use_future.hpp>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <thread>

namespace {

using namespace zelk::testing;
namespace asio = boost::asio;
using zelk::Result;

constexpr int kAgents = 50;
constexpr int kCycles = 100;
constexpr int kBlock = 20;

Json agent_list() {
  Json agents = Json::array();
  for (int i = 0; i < kAgents; ++i)
    agents.push_back({{"agent_id", "agent_" + std::to_string(i)}, {"status", "active"}});
  return agents;
}

InProcessDaemon::Handler instant_daemon() {
  return [agents = agent_list()](const std::string& method, const Json&) -> Result<Json> {
    if (method == "agent.list") return agents;
    if (method == "gate.get") return Json{{"open", true}};
    return Json::array();
  };
}

std::chrono::nanoseconds process_cpu() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

Json gate_params(int i) { return Json{{"agent_id", "agent_" + std::to_string(i)}}; }
Json limit_params() { return Json{{"limit", 50}}; }

// The 23 requests at once on the executor this runs on, then the answers.
asio::awaitable<void> fixed_requests(std::string socket_path) {
  asio::any_io_executor ex = co_await asio::this_coro::executor;
  using Op = decltype(asio::co_spawn(ex, std::declval<asio::awaitable<Result<Json>>>(), asio::deferred));
  std::vector<Op> ops;
  for (const auto& request : zelk::broadcast::poll_requests()) {
    std::optional<Json> params;
    if (request.sends_limit) params = limit_params();
    ops.push_back(asio::co_spawn(
        ex, zelk::ipc::ipc_request(socket_path, std::string(request.method), std::move(params)), asio::deferred));
  }
  auto group = asio::experimental::make_parallel_group(std::move(ops));
  auto all = group.async_wait(asio::experimental::wait_for_all(), asio::use_awaitable);
  co_await std::move(all);
}

asio::awaitable<void> gate_requests(std::string socket_path) {
  for (int i = 0; i < kAgents; ++i) {
    auto request = zelk::ipc::ipc_request(socket_path, "gate.get", gate_params(i));
    auto answer = co_await std::move(request);
    if (!answer) throw std::runtime_error(answer.error());
  }
}

// As the poller used to: the 23 on a strand of the pool, the gates on the pool itself.
asio::awaitable<void> hopping_cycle(std::string socket_path) {
  asio::any_io_executor ex = co_await asio::this_coro::executor;
  auto fixed = asio::co_spawn(asio::make_strand(ex), fixed_requests(socket_path), asio::use_awaitable);
  co_await std::move(fixed);
  co_await gate_requests(socket_path);
}

struct Figures {
  double wall_ms;  // median cycle
  double cpu_ms;   // mean CPU per cycle, the daemon's thread left out
};

struct Variant {
  const char* name;
  std::function<void()> cycle;
  std::vector<double> walls{};
  std::chrono::nanoseconds cpu{};
};

// Runs every variant's cycle kCycles times in all: in blocks of kBlock cycles, the variants
// taking turns, so that a busy machine weighs on all of them alike while no cycle follows
// another variant's straight away (the first of each block is not counted).
std::vector<Figures> measure(InProcessDaemon& daemon, std::vector<Variant>& variants) {
  for (int round = 0; round < kCycles / kBlock; ++round) {
    for (auto& v : variants) {
      v.cycle();
      for (int i = 0; i < kBlock; ++i) {
        auto cpu0 = process_cpu();
        auto daemon0 = daemon.cpu_time();
        auto start = std::chrono::steady_clock::now();
        v.cycle();
        v.walls.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        v.cpu += (process_cpu() - cpu0) - (daemon.cpu_time() - daemon0);
      }
    }
  }
  std::vector<Figures> figures;
  for (auto& v : variants) {
    std::sort(v.walls.begin(), v.walls.end());
    figures.push_back(
        {v.walls[v.walls.size() / 2], std::chrono::duration<double, std::milli>(v.cpu).count() / kCycles});
  }
  return figures;
}

// One cycle every 2 s: CPU per cycle in ms / 2000 ms, in per cent.
double core_percent(double cpu_ms) { return cpu_ms / 20.0; }

void print_row(const char* what, const Figures& f) {
  std::printf("  %-10s %7.2f ms per cycle  %6.2f ms CPU  = %5.2f %% of one core\n", what, f.wall_ms, f.cpu_ms,
              core_percent(f.cpu_ms));
}

void report(std::size_t threads, const char* label) {
  TempDir session;
  const std::string socket_path = zelk::ipc::socket_path_for(session.root());
  InProcessDaemon daemon(socket_path, instant_daemon());
  TestApp t(session.root(), threads);

  std::vector<Variant> variants{
      {"poller",
       [&] {
         std::string payload = t.run(zelk::broadcast::snapshot_text(t.app));
         if (payload.find(R"("agent_)" + std::to_string(kAgents - 1) + R"(":{"open":true})") == std::string::npos)
           throw std::runtime_error("gate answers missing");
       }},
      {"hopping", [&] { asio::co_spawn(t.pool, hopping_cycle(socket_path), asio::use_future).get(); }},
      {"floor",
       [&] {
         asio::io_context io(1);
         auto done = asio::co_spawn(io, hopping_cycle(socket_path), asio::use_future);
         io.run();
         done.get();
       }},
  };
  auto figures = measure(daemon, variants);
  const Figures& poller = figures[0];

  std::printf("poll cycle, %d agents, worker pool of %zu threads (%s):\n", kAgents, threads, label);
  for (std::size_t i = 0; i < variants.size(); ++i) print_row(variants[i].name, figures[i]);
  std::printf("  goals: under 10 ms per cycle, under 0.5 %% of one core%s\n",
              poller.wall_ms < 10 && core_percent(poller.cpu_ms) < 0.5 ? " (met)" : " (NOT met)");
}

}  // namespace

int main() {
  const std::size_t app_threads = std::max(2u, std::thread::hardware_concurrency());
  report(app_threads, "the application's count");
  if (app_threads != 2) report(2, "the smallest pool");
  return 0;
}
