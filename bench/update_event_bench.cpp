// The update event of a busy project (50 agents, 500 live messages, the other lists at the
// sizes the daemon caps them to): assembled from the decoded answers and turned into the
// script that hands it to the page, beside the decode of the same answers from their lines.
// Goal: assembled and serialised in under 2 ms.
#include "broadcast/poller.hpp"
#include "ipc/daemon_client.hpp"
#include "shell/policy/bridge_protocol.hpp"
#include "shell/policy/event_hub.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <functional>
#include <vector>

namespace {

using zelk::broadcast::Json;
using Clock = std::chrono::steady_clock;

std::string text(const char* base, int i) { return std::string(base) + " " + std::to_string(i); }

Json agent(int i) {
  return {{"agent_id", "agent_" + std::to_string(1000 + i)}, {"name", text("Agent", i)}, {"role", "engineer"},
          {"role_code", "[E" + std::to_string(i) + "]"}, {"status", "active"}, {"health", 90.5 - i * 0.1},
          {"harness", "claude"}, {"current_task", {{"id", "task_" + std::to_string(i)}, {"summary", text("Ship the billing export for region", i)}}}};
}

Json live_message(int i) {
  return {{"id", "msg_" + std::to_string(100000 + i)}, {"type", "agent_message"}, {"fromName", text("Agent", i % 50)},
          {"fromRole", "[E" + std::to_string(i % 50) + "]"}, {"fromFramework", "claude"},
          {"content", text("Finished the review of the migration plan; two questions left for the owner about the cut-over window and the rollback", i)},
          {"at", "2026-01-31T09:05:00Z"}, {"agentId", "agent_" + std::to_string(1000 + i % 50)}};
}

Json list_of(int n, Json (*make)(int)) {
  Json list = Json::array();
  for (int i = 0; i < n; ++i) list.push_back(make(i));
  return list;
}

Json record(int i) {
  return {{"id", "rec_" + std::to_string(i)}, {"summary", text("A line of the project's record", i)}, {"state", "in_progress"},
          {"at", "2026-01-31T09:05:00Z"}, {"by", "[COS]"}};
}

// The 23 answers as the daemon would send them, keyed by method.
Json answer_for(std::string_view method) {
  if (method == "agent.list" || method == "persona.list" || method == "live.agents_status" || method == "drift.sweep")
    return list_of(50, agent);
  if (method == "live.recent") return list_of(500, live_message);
  if (method == "channel.query" || method == "audit.query_sentences" || method == "task.list") return list_of(50, record);
  if (method == "decision.list" || method == "lockout.list" || method == "bench.list" || method == "acp.assumptions" ||
      method == "skills.list")
    return list_of(10, record);
  if (method == "session.config") return {{"ulvek", {{"enabled", true}}}};
  if (method == "notification.unread_count") return {{"count", 3}};
  return {{"summary", "ok"}, {"value", 1}};
}

zelk::broadcast::PollResults results_from_lines(const std::vector<std::string>& lines,
                                                const std::vector<std::string>& gate_lines) {
  zelk::broadcast::PollResults results;
  for (const auto& line : lines) results.answers.push_back(zelk::ipc::decode_response(line, "req_0_0"));
  for (std::size_t i = 0; i < gate_lines.size(); ++i)
    results.gates.emplace_back("agent_" + std::to_string(1000 + i), zelk::ipc::decode_response(gate_lines[i], "req_0_0"));
  return results;
}

// The road of the payload from the poller to the page's listener, as the desktop layer takes
// it: the value moves to the main thread and the hub writes the script from it; before that,
// the desktop layer copied the value for its hop to the main thread.
#if __has_include("lib/json_write.hpp")
void emit_update(zelk::shell::policy::EventHub& hub, Json payload) { hub.emit(zelk::broadcast::kUpdateEvent, payload); }
#else
void emit_update(zelk::shell::policy::EventHub& hub, const Json& payload) {
  Json hop = payload;
  hub.emit(zelk::broadcast::kUpdateEvent, hop);
}
#endif

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  std::vector<std::string> lines, gate_lines;
  for (const auto& request : zelk::broadcast::poll_requests())
    lines.push_back(Json{{"id", "req_0_0"}, {"result", answer_for(request.method)}}.dump() + "\n");
  for (int i = 0; i < 50; ++i)
    gate_lines.push_back(Json{{"id", "req_0_0"}, {"result", {{"open", true}, {"reason", "within policy"}}}}.dump() + "\n");
  std::size_t answer_bytes = 0;
  for (const auto& line : lines) answer_bytes += line.size();

  // The page's listener, as the desktop layer registers it: the script that runs its callback
  // is what reaches the page (delivered whole, or built from the event value in builds before).
  struct Page {
    std::size_t script_bytes = 0;
    void operator()(std::string_view, std::uint64_t, const std::string& script) { script_bytes = script.size(); }
    void operator()(std::uint64_t handler, const Json& event) {
      script_bytes = zelk::shell::policy::callback_script(handler, event).size();
    }
  } page;
  zelk::shell::policy::EventHub hub(std::ref(page));
  (void)hub.listen(Json{{"event", std::string(zelk::broadcast::kUpdateEvent)}, {"handler", 1}});

  constexpr int kRounds = 200;
  std::vector<double> decode_ms, event_ms;
  for (int round = 0; round < kRounds; ++round) {
    auto t0 = Clock::now();
    auto results = results_from_lines(lines, gate_lines);
    auto t1 = Clock::now();
    Json payload = zelk::broadcast::assemble_update(std::move(results));
    emit_update(hub, std::move(payload));
    auto t2 = Clock::now();
    decode_ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    event_ms.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  std::printf("update event, 50 agents / 500 live messages (%zu KB of answers, %zu KB script), medians of %d rounds:\n",
              answer_bytes / 1024, page.script_bytes / 1024, kRounds);
  std::printf("  assembled and serialised: %.3f ms (goal: under 2 ms)\n", median(event_ms));
  std::printf("  for reference, decoding its 73 answer lines: %.3f ms\n", median(decode_ms));
  return 0;
}
