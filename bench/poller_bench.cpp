// One poll cycle with 50 agents against an in-process daemon that answers at once, and
// what the poller costs in CPU per minute at its two-second cadence.
// Goals: a cycle under 10 ms; the poller under 0.5% of one core.
#include "broadcast/poller.hpp"
#include "ipc/daemon_client.hpp"
#include "tests/commands/command_harness.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

namespace {

using namespace zelk::testing;

constexpr int kAgents = 50;

Json agent_list() {
  Json agents = Json::array();
  for (int i = 0; i < kAgents; ++i) agents.push_back({{"agent_id", "agent_" + std::to_string(i)}, {"status", "active"}});
  return agents;
}

InProcessDaemon::Handler instant_daemon() {
  return [agents = agent_list()](const std::string& method, const Json&) -> zelk::Result<Json> {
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

void BM_PollCycle50Agents(benchmark::State& state) {
  TempDir session;
  InProcessDaemon daemon(zelk::ipc::socket_path_for(session.root()), instant_daemon());
  TestApp t(session.root());
  for (auto _ : state) {
    Json payload = t.run(zelk::broadcast::snapshot(t.app));
    if (payload["gate"].size() != kAgents) state.SkipWithError("gate answers missing");
    benchmark::DoNotOptimize(payload);
  }
  state.counters["requests/cycle"] = 23 + kAgents;
}
BENCHMARK(BM_PollCycle50Agents)->Unit(benchmark::kMillisecond)->UseRealTime();

// The poller's own CPU per cycle (process CPU less the daemon's thread), scaled to the
// 30 cycles of one minute.
void report_cpu_per_minute() {
  TempDir session;
  InProcessDaemon daemon(zelk::ipc::socket_path_for(session.root()), instant_daemon());
  TestApp t(session.root());
  t.run(zelk::broadcast::snapshot(t.app));  // warm up
  constexpr int kCycles = 100;
  auto cpu0 = process_cpu();
  auto daemon0 = daemon.cpu_time();
  auto wall0 = std::chrono::steady_clock::now();
  for (int i = 0; i < kCycles; ++i) t.run(zelk::broadcast::snapshot(t.app));
  auto wall = std::chrono::steady_clock::now() - wall0;
  auto poller_cpu = (process_cpu() - cpu0) - (daemon.cpu_time() - daemon0);
  double per_cycle_ms = std::chrono::duration<double, std::milli>(poller_cpu).count() / kCycles;
  double per_minute_ms = per_cycle_ms * 30;  // one cycle every 2 s
  std::printf("poll cycle, %d agents: %.3f ms wall, %.3f ms poller CPU (goal: under 10 ms)\n", kAgents,
              std::chrono::duration<double, std::milli>(wall).count() / kCycles, per_cycle_ms);
  std::printf("poller CPU at the 2 s cadence: %.1f ms per minute = %.3f%% of one core (goal: under 0.5%%)\n",
              per_minute_ms, per_minute_ms / 600.0);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  report_cpu_per_minute();
  return 0;
}
