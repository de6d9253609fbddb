#include "broadcast/poller.hpp"

#include "broadcast/answer_text.hpp"
#include "ipc/daemon_client.hpp"
#include "lib/coro.hpp"
#include "lib/json_read.hpp"
#include "lib/json_write.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/deferred.hpp>
#include <boost/asio/experimental/parallel_group.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <algorithm>
#include <map>

namespace zelk::broadcast {

namespace asio = boost::asio;

namespace {

using enum Fallback;

constexpr PollRequest kPollRequests[kPollCount] = {
    {"digest.get", "digest", false, null},
    {"agent.list", "agents", false, empty_list},
    {"task.list", "tasks", false, empty_list},
    {"cost.summary", "cost", false, null},
    {"model.usage", "modelUsage", false, null},
    {"heartbeat.check", "heartbeat", false, null},
    {"drift.sweep", "drift", false, empty_list},
    {"session.config", "", false, null},
    {"session.meta", "sessionMeta", false, null},
    {"notification.unread_count", "unreadNotifications", false, zero_count},
    {"lockout.list", "lockouts", false, empty_list},
    {"persona.list", "personas", false, empty_list},
    {"today.get", "today", false, null},
    {"ulvek.band", "ulvek", false, null},
    {"decision.list", "decisions", false, empty_list},
    {"channel.query", "channel", true, empty_list},
    {"live.recent", "liveMessages", false, empty_list},
    {"live.agents_status", "liveAgentStatuses", false, empty_list},
    {"audit.query_sentences", "audit", true, empty_list},
    {"acp.status", "acpStatus", false, null},
    {"bench.list", "bench", false, empty_list},
    {"acp.assumptions", "assumptions", false, empty_list},
    {"skills.list", "skills", false, empty_list},
};

// The row of the table that sends `method`; a name missing from it does not compile.
consteval std::size_t row_of(std::string_view method) {
  for (std::size_t i = 0; i < kPollCount; ++i)
    if (kPollRequests[i].method == method) return i;
  throw "no such poll request";
}

constexpr std::size_t kAgents = row_of("agent.list");
constexpr std::size_t kSessionConfig = row_of("session.config");

Json fallback_value(Fallback fallback) {
  switch (fallback) {
    case empty_list:
      return Json::array();
    case zero_count:
      return Json{{"count", 0}};
    case null:
      break;
  }
  return nullptr;
}

Json value_or_fallback(Result<Json>& answer, Fallback fallback) {
  return answer ? std::move(*answer) : fallback_value(fallback);
}

bool ulvek_enabled(const Json* config) {
  if (!config || !config->is_object()) return true;
  auto ulvek = config->find("ulvek");
  if (ulvek == config->end() || !ulvek->is_object()) return true;
  auto enabled = ulvek->find("enabled");
  if (enabled == ulvek->end() || !enabled->is_boolean()) return true;
  return enabled->get<bool>();
}

std::string_view fallback_text(Fallback fallback) {
  switch (fallback) {
    case empty_list:
      return "[]";
    case zero_count:
      return R"({"count":0})";
    case null:
      break;
  }
  return "null";
}

Json limit_params() { return Json{{"limit", kListLimit}}; }
Json gate_params(const std::string& agent_id) { return Json{{"agent_id", agent_id}}; }

}  // namespace

std::span<const PollRequest, kPollCount> poll_requests() {
  return std::span<const PollRequest, kPollCount>(kPollRequests);
}

std::vector<std::string> gate_agent_ids(const Json& agents) {
  std::vector<std::string> ids;
  if (!agents.is_array()) return ids;
  for (const auto& agent : agents) {
    if (!agent.is_object()) continue;
    auto id = agent.find("agent_id");
    if (id != agent.end() && id->is_string()) ids.push_back(id->get<std::string>());
  }
  return ids;
}

Json assemble_update(PollResults results) {
  Json payload = Json::object();
  // Whether the daemon answered at all: the page tells the owner when it stops doing so.
  payload["daemonAnswered"] =
      std::ranges::any_of(results.answers, [](const Result<Json>& answer) { return answer.has_value(); });
  for (std::size_t i = 0; i < kPollCount && i < results.answers.size(); ++i) {
    const auto& request = kPollRequests[i];
    if (!request.member.empty())
      payload[std::string(request.member)] = value_or_fallback(results.answers[i], request.fallback);
  }
  Json gate = Json::object();
  for (auto& [agent_id, answer] : results.gates)
    if (answer) gate[agent_id] = std::move(*answer);
  payload["gate"] = std::move(gate);
  const auto& config = results.answers[kSessionConfig];
  payload["ulvekEnabled"] = ulvek_enabled(config ? &*config : nullptr);
  payload["type"] = "update";
  return payload;
}

std::string write_update(const PollTexts& texts) {
  // The members by name, written in ascending byte order of their names.
  std::vector<std::pair<std::string_view, std::string_view>> members;
  std::size_t size = 0;
  for (std::size_t i = 0; i < kPollCount && i < texts.answers.size(); ++i) {
    const auto& request = kPollRequests[i];
    if (request.member.empty()) continue;
    const auto& answer = texts.answers[i];
    members.emplace_back(request.member, answer ? std::string_view(*answer) : fallback_text(request.fallback));
    size += members.back().second.size() + request.member.size() + 4;
  }

  std::map<std::string_view, std::string_view> gates;  // a later answer for an id replaces the earlier
  for (const auto& [agent_id, answer] : texts.gates)
    if (answer) gates.insert_or_assign(agent_id, *answer);
  std::string gate = "{";
  for (const auto& [agent_id, answer] : gates) {
    if (gate.size() > 1) gate += ',';
    append_json(gate, Json(std::string(agent_id)));
    gate += ':';
    gate += answer;
  }
  gate += '}';
  members.emplace_back("gate", gate);

  std::optional<Json> config;
  if (texts.answers.size() > kSessionConfig && texts.answers[kSessionConfig]) {
    auto read = read_json(*texts.answers[kSessionConfig]);
    if (read) config = std::move(*read);
  }
  members.emplace_back("ulvekEnabled", ulvek_enabled(config ? &*config : nullptr) ? "true" : "false");
  const bool answered =
      std::ranges::any_of(texts.answers, [](const Result<std::string>& answer) { return answer.has_value(); });
  members.emplace_back("daemonAnswered", answered ? "true" : "false");
  members.emplace_back("type", R"("update")");
  std::sort(members.begin(), members.end());

  std::string payload;
  payload.reserve(size + gate.size() + 64);
  payload += '{';
  for (const auto& [name, text] : members) {
    if (payload.size() > 1) payload += ',';
    payload += '"';
    payload += name;  // the members' names need no escaping
    payload += R"(":)";
    payload += text;
  }
  payload += '}';
  return payload;
}

namespace {

// One request, its answer as JSON text.
asio::awaitable<Result<std::string>> text_request(std::string socket_path, std::string method,
                                                  std::optional<Json> params, std::chrono::milliseconds limit) {
  auto exchange = ipc::ipc_exchange(std::move(socket_path), std::move(method), std::move(params), limit);
  auto answer = co_await std::move(exchange);
  if (!answer) co_return fail(std::move(answer.error()));
  co_return result_text(answer->line, answer->id);
}

// The 23 requests, started together on the executor this runs on, and their answers in
// table order. That executor must run one handler at a time (the poller's thread, or a
// strand): the group reads its range of operations after starting the last one, and an
// answer that resumed this coroutine on another thread could free the range before that
// read. There no answer is handled until the start is over.
asio::awaitable<std::vector<Result<std::string>>> gather(std::string socket_path, std::chrono::milliseconds limit) {
  asio::any_io_executor serial = co_await asio::this_coro::executor;
  using Op = decltype(asio::co_spawn(serial, std::declval<asio::awaitable<Result<std::string>>>(), asio::deferred));
  std::vector<Op> ops;
  ops.reserve(kPollCount);
  for (const auto& request : poll_requests()) {
    std::optional<Json> params;
    if (request.sends_limit) params = limit_params();
    ops.push_back(asio::co_spawn(
        serial, text_request(socket_path, std::string(request.method), std::move(params), limit), asio::deferred));
  }
  auto group = asio::experimental::make_parallel_group(std::move(ops));
  auto all_answered = group.async_wait(asio::experimental::wait_for_all(), asio::use_awaitable);
  auto done = co_await std::move(all_answered);
  auto& errors = std::get<1>(done);
  auto& results = std::get<2>(done);

  std::vector<Result<std::string>> answers;
  answers.reserve(kPollCount);
  for (std::size_t i = 0; i < kPollCount; ++i)
    answers.push_back(errors[i] ? Result<std::string>(fail("poll request failed")) : std::move(results[i]));
  co_return answers;
}

// One of the few lanes of the gate stage: takes the next agent not yet asked for until none
// is left. The lanes share `next` and `answers` on the one-handler-at-a-time executor.
asio::awaitable<void> gate_lane(const std::string& socket_path, const std::vector<std::string>& agent_ids,
                                std::size_t& next, std::vector<Result<std::string>>& answers,
                                std::chrono::milliseconds limit) {
  while (next < agent_ids.size()) {
    const std::size_t at = next++;
    auto request = text_request(socket_path, "gate.get", gate_params(agent_ids[at]), limit);
    answers[at] = co_await std::move(request);
  }
}

// Each agent's gate request, at most kGatesInFlight at a time; the answers in the agents' order.
asio::awaitable<std::vector<Result<std::string>>> gather_gates(std::string socket_path,
                                                               std::vector<std::string> agent_ids,
                                                               std::chrono::milliseconds limit) {
  asio::any_io_executor serial = co_await asio::this_coro::executor;
  std::vector<Result<std::string>> answers(agent_ids.size(), Result<std::string>(fail("not asked")));
  std::size_t next = 0;
  using Op = decltype(asio::co_spawn(serial, std::declval<asio::awaitable<void>>(), asio::deferred));
  std::vector<Op> lanes;
  const std::size_t lane_count = std::min(kGatesInFlight, agent_ids.size());
  lanes.reserve(lane_count);
  for (std::size_t i = 0; i < lane_count; ++i)
    lanes.push_back(asio::co_spawn(serial, gate_lane(socket_path, agent_ids, next, answers, limit), asio::deferred));
  if (lanes.empty()) co_return answers;
  auto group = asio::experimental::make_parallel_group(std::move(lanes));
  auto all_answered = group.async_wait(asio::experimental::wait_for_all(), asio::use_awaitable);
  auto done = co_await std::move(all_answered);
  (void)done;
  co_return answers;
}

// The snapshot itself, on the executor it is started on, which runs one handler at a time.
asio::awaitable<std::string> snapshot_here(App& app) {
  const std::string session_dir = co_await app.state.session_dir.copy();
  const std::string socket_path = ipc::socket_path_for(session_dir);
  const auto limit = app.timings.ipc_reply_limit;

  // The 23 requests interleave here: concurrent on the wire, handled one at a time.
  auto gathering = gather(socket_path, limit);
  PollTexts texts;
  texts.answers = co_await std::move(gathering);

  std::vector<std::string> agent_ids;
  if (texts.answers[kAgents]) {
    auto agents = read_json(*texts.answers[kAgents]);
    if (agents) agent_ids = gate_agent_ids(*agents);
  }
  auto asking = gather_gates(socket_path, agent_ids, limit);
  std::vector<Result<std::string>> gate_answers = co_await std::move(asking);
  for (std::size_t i = 0; i < agent_ids.size(); ++i)
    texts.gates.emplace_back(std::move(agent_ids[i]), std::move(gate_answers[i]));
  co_return write_update(texts);
}

}  // namespace

asio::awaitable<std::string> snapshot_text(App& app) {
  // The whole sequence stays on one thread: many short round trips, each of which would
  // otherwise be free to resume on another worker of the pool.
  asio::any_io_executor caller = co_await asio::this_coro::executor;
  asio::any_io_executor serial = app.poll_executor;
  if (!serial) serial = asio::make_strand(caller);
  auto taken = asio::co_spawn(serial, snapshot_here(app), asio::use_awaitable);
  std::string payload = co_await std::move(taken);
  co_return payload;
}

asio::awaitable<Json> snapshot(App& app) {
  auto cycle = snapshot_text(app);
  std::string text = co_await std::move(cycle);
  auto payload = read_json(text);
  co_return payload ? std::move(*payload) : Json();
}

asio::awaitable<void> broadcast_loop(App& app) {
  auto first_wait = sleep_for(app.timings.poll_first_wait);
  co_await std::move(first_wait);
  for (;;) {
    auto cycle = snapshot_text(app);
    std::string payload = co_await std::move(cycle);
    try {
      app.events.emit_text(kUpdateEvent, std::move(payload));
    } catch (...) {
      // A failed emission is dropped; the next cycle emits again.
    }
    auto period = sleep_for(app.timings.poll_period);
    co_await std::move(period);
  }
}

}  // namespace zelk::broadcast
