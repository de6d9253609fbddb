// The update event at three sizes of project: ×1 (50 agents, 500 live messages, the other
// lists at the sizes the daemon caps them to), ×10 (500 agents, 5,000 messages) and ×100
// (5,000 agents, 50,000 messages). A small native daemon on its own thread answers every
// request at once with answers written beforehand; its own CPU is left out.
//
// For each size, measured in the same run against the same daemon:
//   poller    one cycle as the application runs it: the 23 requests and every agent's gate,
//             the payload written, and the script that hands it to the page;
//   floor     the same requests, their answers only read off the socket (nothing decoded);
//   decoded   the same cycle the way it used to be done: every answer decoded into a value,
//             the payload assembled from the values and the script written from it, the
//             gate requests one after another.
// Goal: the poller's CPU per cycle at most 2x the floor's at every size, and a cycle at ×100
// well inside the two-second period.
#include "broadcast/poller.hpp"
#include "ipc/daemon_client.hpp"
#include "lib/json_read.hpp"
#include "shell/logic/bridge_protocol.hpp"
#include "tests/commands/command_harness.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/deferred.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/parallel_group.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

namespace {

namespace asio = boost::asio;
using zelk::Result;
using zelk::broadcast::Json;
using Clock = std::chrono::steady_clock;

struct Size {
  const char* name;
  int agents;
  int messages;
  int cycles;
};

std::string text(const char* base, int i) { return std::string(base) + " " + std::to_string(i); }

Json agent(int i) {
  return {{"agent_id", "agent_" + std::to_string(1000 + i)},
          {"name", text("Agent", i)},
          {"role", "engineer"},
          {"role_code", "[E" + std::to_string(i) + "]"},
          {"status", "active"},
          {"health", 90.5 - (i % 100) * 0.1},
          {"harness", "claude"},
          {"current_task",
           {{"id", "task_" + std::to_string(i)}, {"summary", text("Ship the billing export for region", i)}}}};
}

Json live_message(int i) {
  return {{"id", "msg_" + std::to_string(100000 + i)},
          {"type", "agent_message"},
          {"fromName", text("Agent", i % 50)},
          {"fromRole", "[E" + std::to_string(i % 50) + "]"},
          {"fromFramework", "claude"},
          {"content", text("Finished the review of the migration plan; two questions left for the owner about the "
                           "cut-over window and the rollback",
                           i)},
          {"at", "2026-01-31T09:05:00Z"},
          {"agentId", "agent_" + std::to_string(1000 + i % 50)}};
}

Json record(int i) {
  return {{"id", "rec_" + std::to_string(i)},
          {"summary", text("A line of the project's record", i)},
          {"state", "in_progress"},
          {"at", "2026-01-31T09:05:00Z"},
          {"by", "[COS]"}};
}

Json list_of(int n, Json (*make)(int)) {
  Json list = Json::array();
  for (int i = 0; i < n; ++i) list.push_back(make(i));
  return list;
}

// Each method's result, written once.
std::map<std::string, std::string> answers_for(const Size& size) {
  std::map<std::string, std::string> answers;
  for (const auto& request : zelk::broadcast::poll_requests()) {
    std::string method(request.method);
    Json result = {{"summary", "ok"}, {"value", 1}};
    if (method == "agent.list" || method == "persona.list" || method == "live.agents_status" || method == "drift.sweep")
      result = list_of(size.agents, agent);
    else if (method == "live.recent") result = list_of(size.messages, live_message);
    else if (method == "channel.query" || method == "audit.query_sentences" || method == "task.list")
      result = list_of(50, record);
    else if (method == "decision.list" || method == "lockout.list" || method == "bench.list" ||
             method == "acp.assumptions" || method == "skills.list")
      result = list_of(10, record);
    else if (method == "session.config") result = {{"ulvek", {{"enabled", true}}}};
    else if (method == "notification.unread_count") result = {{"count", 3}};
    answers[method] = result.dump();
  }
  answers["gate.get"] = Json{{"open", true}, {"reason", "within policy"}}.dump();
  return answers;
}

// Answers each connection's request line from the written answers, on a thread of its own.
class FakeDaemon {
 public:
  FakeDaemon(const std::string& socket_path, std::map<std::string, std::string> answers)
      : answers_(std::move(answers)), acceptor_(io_) {
    std::filesystem::create_directories(std::filesystem::path(socket_path).parent_path());
    std::filesystem::remove(socket_path);
    asio::local::stream_protocol::endpoint endpoint(socket_path);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen(512);
    asio::co_spawn(io_, accept_loop(), asio::detached);
    thread_ = std::thread([this] { io_.run(); });
  }
  ~FakeDaemon() {
    io_.stop();
    thread_.join();
  }
  std::chrono::nanoseconds cpu_time() {
    clockid_t clock;
    timespec ts{};
    if (pthread_getcpuclockid(thread_.native_handle(), &clock) != 0 || clock_gettime(clock, &ts) != 0) return {};
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
  }
  std::size_t bytes_per_cycle(int agents) const {
    std::size_t total = 0;
    for (const auto& request : zelk::broadcast::poll_requests())
      total += answers_.at(std::string(request.method)).size();
    return total + agents * answers_.at("gate.get").size();
  }

 private:
  asio::awaitable<void> accept_loop() {
    for (;;) {
      auto accepting = acceptor_.async_accept(asio::use_awaitable);
      auto socket = co_await std::move(accepting);
      asio::co_spawn(io_, serve(std::move(socket)), asio::detached);
    }
  }

  std::string answer_line(const std::string& request_line) const {
    auto request = zelk::read_json(request_line);
    std::string id = request ? request->value("id", "") : "";
    std::string method = request ? request->value("method", "") : "";
    auto answer = answers_.find(method);
    std::string line = R"({"id":")" + id + R"(","result":)";
    line += answer == answers_.end() ? "null" : answer->second;
    line += "}\n";
    return line;
  }

  asio::awaitable<void> serve(asio::local::stream_protocol::socket socket) {
    asio::streambuf buffer;
    auto reading = asio::async_read_until(socket, buffer, '\n', asio::use_awaitable);
    std::size_t n = co_await std::move(reading);
    std::string request(asio::buffers_begin(buffer.data()), asio::buffers_begin(buffer.data()) + n);
    const std::string line = answer_line(request);
    auto writing = asio::async_write(socket, asio::buffer(line), asio::use_awaitable);
    co_await std::move(writing);
  }

  std::map<std::string, std::string> answers_;
  asio::io_context io_;
  asio::local::stream_protocol::acceptor acceptor_;
  std::thread thread_;
};

Json limit_params() { return Json{{"limit", zelk::broadcast::kListLimit}}; }

// The cycle's requests in the poller's shape (the 23 at once, then the gates a few at a
// time), each answer handed to `take` as its request finishes.
using Take = std::function<void(std::size_t at, Result<zelk::ipc::AnswerLine>)>;

asio::awaitable<void> exchange_into(std::string socket_path, std::string method, std::optional<Json> params,
                                    std::size_t at, const Take& take) {
  auto exchange = zelk::ipc::ipc_exchange(std::move(socket_path), std::move(method), std::move(params));
  auto answer = co_await std::move(exchange);
  take(at, std::move(answer));
}

asio::awaitable<void> gate_lane(const std::string& socket_path, const std::vector<std::string>& ids, std::size_t& next,
                                const Take& take) {
  while (next < ids.size()) {
    const std::size_t at = next++;
    auto exchange =
        exchange_into(socket_path, "gate.get", Json{{"agent_id", ids[at]}}, zelk::broadcast::kPollCount + at, take);
    co_await std::move(exchange);
  }
}

asio::awaitable<void> requests_here(std::string socket_path, std::vector<std::string> ids, std::size_t gate_lanes,
                                    Take take) {
  asio::any_io_executor ex = co_await asio::this_coro::executor;
  using Op = decltype(asio::co_spawn(ex, std::declval<asio::awaitable<void>>(), asio::deferred));
  std::vector<Op> fixed;
  std::size_t at = 0;
  for (const auto& request : zelk::broadcast::poll_requests()) {
    std::optional<Json> params;
    if (request.sends_limit) params = limit_params();
    fixed.push_back(asio::co_spawn(
        ex, exchange_into(socket_path, std::string(request.method), std::move(params), at++, take), asio::deferred));
  }
  auto fixed_group = asio::experimental::make_parallel_group(std::move(fixed));
  auto fixed_done = fixed_group.async_wait(asio::experimental::wait_for_all(), asio::use_awaitable);
  co_await std::move(fixed_done);

  std::size_t next = 0;
  std::vector<Op> lanes;
  for (std::size_t i = 0; i < std::min(gate_lanes, ids.size()); ++i)
    lanes.push_back(asio::co_spawn(ex, gate_lane(socket_path, ids, next, take), asio::deferred));
  auto gate_group = asio::experimental::make_parallel_group(std::move(lanes));
  auto gates_done = gate_group.async_wait(asio::experimental::wait_for_all(), asio::use_awaitable);
  co_await std::move(gates_done);
}

// On the poller's own thread, as the poller runs (one handler at a time, so `take` needs no lock).
asio::awaitable<void> all_requests(asio::any_io_executor serial, std::string socket_path, std::vector<std::string> ids,
                                   std::size_t gate_lanes, Take take) {
  auto taken = asio::co_spawn(
      serial, requests_here(std::move(socket_path), std::move(ids), gate_lanes, std::move(take)), asio::use_awaitable);
  co_await std::move(taken);
}

std::chrono::nanoseconds process_cpu() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

struct Variant {
  const char* name;
  std::function<std::size_t()> cycle;  // the script's size, or 0
  std::vector<double> walls{};
  std::chrono::nanoseconds cpu{};
  std::size_t script_bytes = 0;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void report(const Size& size) {
  zelk::testing::TempDir session;
  const std::string socket_path = zelk::ipc::socket_path_for(session.root());
  FakeDaemon daemon(socket_path, answers_for(size));
  // The application's pool, the poller on its own thread as it runs in the application.
  zelk::testing::TestApp t(session.root(), std::max(2u, std::thread::hardware_concurrency()));
  std::vector<std::string> ids;
  for (int i = 0; i < size.agents; ++i) ids.push_back("agent_" + std::to_string(1000 + i));
  const std::size_t total = zelk::broadcast::kPollCount + ids.size();

  std::string script;
  std::vector<Variant> variants{
      {"poller",
       [&] {
         std::string payload = t.run(zelk::broadcast::snapshot_text(t.app));
         zelk::shell::policy::write_event_script_text(script, 1, zelk::broadcast::kUpdateEvent, 1, payload);
         return script.size();
       }},
      {"floor",
       [&] {
         std::size_t bytes = 0;
         t.run(all_requests(t.app.poll_executor, socket_path, ids, zelk::broadcast::kGatesInFlight,
                            [&](std::size_t, Result<zelk::ipc::AnswerLine> answer) {
                              if (answer) bytes += answer->line.size();
                            }));
         return std::size_t{0};
       }},
      {"decoded",
       [&] {
         zelk::broadcast::PollResults results;
         results.answers.resize(zelk::broadcast::kPollCount, zelk::fail("x"));
         std::vector<Result<Json>> gates(ids.size(), zelk::fail("x"));
         t.run(all_requests(
             t.app.poll_executor, socket_path, ids, 1, [&](std::size_t at, Result<zelk::ipc::AnswerLine> answer) {
               Result<Json> value = answer ? zelk::ipc::decode_response(answer->line, answer->id) : zelk::fail("x");
               if (at < zelk::broadcast::kPollCount) results.answers[at] = std::move(value);
               else gates[at - zelk::broadcast::kPollCount] = std::move(value);
             }));
         for (std::size_t i = 0; i < ids.size(); ++i) results.gates.emplace_back(ids[i], std::move(gates[i]));
         Json payload = zelk::broadcast::assemble_update(std::move(results));
         zelk::shell::policy::write_event_script(script, 1, zelk::broadcast::kUpdateEvent, 1, payload);
         return script.size();
       }},
  };

  // The variants take turns, cycle by cycle, so that a busy machine weighs on all alike.
  for (auto& v : variants) v.cycle();
  for (int round = 0; round < size.cycles; ++round) {
    for (auto& v : variants) {
      auto cpu0 = process_cpu();
      auto daemon0 = daemon.cpu_time();
      auto start = Clock::now();
      std::size_t bytes = v.cycle();
      v.walls.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      v.cpu += (process_cpu() - cpu0) - (daemon.cpu_time() - daemon0);
      if (bytes) v.script_bytes = bytes;
    }
  }

  std::printf("%s: %d agents, %d live messages, %zu requests, %.1f MB of answers per cycle (%d cycles each):\n",
              size.name, size.agents, size.messages, total, daemon.bytes_per_cycle(size.agents) / 1e6, size.cycles);
  double floor_cpu = 0, poller_cpu = 0, poller_wall = 0;
  for (auto& v : variants) {
    double cpu = std::chrono::duration<double, std::milli>(v.cpu).count() / size.cycles;
    double wall = median(v.walls);
    if (std::string_view(v.name) == "floor") floor_cpu = cpu;
    if (std::string_view(v.name) == "poller") poller_cpu = cpu, poller_wall = wall;
    std::printf("  %-8s %9.2f ms per cycle  %9.2f ms CPU", v.name, wall, cpu);
    if (v.script_bytes) std::printf("  (script %.1f MB)", v.script_bytes / 1e6);
    std::printf("\n");
  }
  double ratio = floor_cpu > 0 ? poller_cpu / floor_cpu : 0;
  std::printf("  poller / floor: %.2fx CPU (goal: at most 2x)%s; cycle %.0f ms beside the 2000 ms period\n", ratio,
              ratio <= 2 ? " (met)" : " (NOT met)", poller_wall);
}

}  // namespace

int main(int argc, char** argv) {
  // `quick`: one cycle of each at the smallest size, for a smoke run.
  const bool quick = argc > 1 && std::string_view(argv[1]) == "quick";
  const Size sizes[] = {{"x1", 50, 500, 40}, {"x10", 500, 5000, 12}, {"x100", 5000, 50000, 5}};
  for (const auto& size : sizes) {
    report(quick ? Size{size.name, size.agents, size.messages, 1} : size);
    if (quick) break;
  }
  return 0;
}
