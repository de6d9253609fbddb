#include "broadcast/poller.hpp"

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
#include <optional>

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

bool ulvek_enabled(const Json* config) {
  if (!config || !config->is_object()) return true;
  auto ulvek = config->find("ulvek");
  if (ulvek == config->end() || !ulvek->is_object()) return true;
  auto enabled = ulvek->find("enabled");
  if (enabled == ulvek->end() || !enabled->is_boolean()) return true;
  return enabled->get<bool>();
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

std::string write_update(const PollResults& results) {
  const std::string fallbacks[] = {write_json(fallback_value(null)), write_json(fallback_value(empty_list)),
                                   write_json(fallback_value(zero_count))};
  JsonEventWriter payload;
  payload.begin_object();
  // Whether the daemon answered at all: the page tells the owner when it stops doing so.
  payload.name("daemonAnswered");
  payload.boolean(std::ranges::any_of(results.answers, [](const AnswerText& answer) { return answer.has_value(); }));
  for (std::size_t i = 0; i < kPollCount && i < results.answers.size(); ++i) {
    const auto& request = kPollRequests[i];
    const auto& answer = results.answers[i];
    if (request.member.empty()) continue;
    payload.name(request.member);
    payload.written(answer ? std::string_view(*answer) : fallbacks[static_cast<std::size_t>(request.fallback)]);
  }
  payload.name("gate");
  payload.begin_object();
  for (const auto& [agent_id, answer] : results.gates) {
    if (!answer) continue;
    payload.name(agent_id);  // a later answer for an id replaces the earlier
    payload.written(*answer);
  }
  payload.end_object();
  std::optional<Json> config;
  if (results.answers.size() > kSessionConfig && results.answers[kSessionConfig]) {
    auto read = read_json(*results.answers[kSessionConfig]);
    if (read) config = std::move(*read);
  }
  payload.name("ulvekEnabled");
  payload.boolean(ulvek_enabled(config ? &*config : nullptr));
  payload.name("type");
  payload.string("update");
  payload.end_object();
  return payload.text();
}

namespace {

// The 23 requests, started together on the executor this runs on, and their answers in
// table order. That executor must run one handler at a time (the poller's thread, or a
// strand): the group reads its range of operations after starting the last one, and an
// answer that resumed this coroutine on another thread could free the range before that
// read. There no answer is handled until the start is over.
asio::awaitable<std::vector<AnswerText>> gather(std::string socket_path, std::chrono::milliseconds limit) {
  asio::any_io_executor serial = co_await asio::this_coro::executor;
  using Op = decltype(asio::co_spawn(serial, std::declval<asio::awaitable<AnswerText>>(), asio::deferred));
  std::vector<Op> ops;
  ops.reserve(kPollCount);
  for (const auto& request : poll_requests()) {
    std::optional<Json> params;
    if (request.sends_limit) params = limit_params();
    ops.push_back(asio::co_spawn(
        serial, ipc::ipc_request_text(socket_path, std::string(request.method), std::move(params), limit),
        asio::deferred));
  }
  auto group = asio::experimental::make_parallel_group(std::move(ops));
  auto all_answered = group.async_wait(asio::experimental::wait_for_all(), asio::use_awaitable);
  auto done = co_await std::move(all_answered);
  auto& errors = std::get<1>(done);
  auto& results = std::get<2>(done);

  std::vector<AnswerText> answers;
  answers.reserve(kPollCount);
  for (std::size_t i = 0; i < kPollCount; ++i)
    answers.push_back(errors[i] ? AnswerText(fail("poll request failed")) : std::move(results[i]));
  co_return answers;
}

// The snapshot itself, on the executor it is started on, which runs one handler at a time.
asio::awaitable<std::string> snapshot_here(App& app) {
  const std::string session_dir = co_await app.state.session_dir.copy();
  const std::string socket_path = ipc::socket_path_for(session_dir);
  const auto limit = app.timings.ipc_reply_limit;

  // The 23 requests interleave here: concurrent on the wire, handled one at a time.
  auto gathering = gather(socket_path, limit);
  PollResults results;
  results.answers = co_await std::move(gathering);

  // Then each agent's gate, one request after the other, each answered before the next.
  std::vector<std::string> agent_ids;
  if (results.answers[kAgents]) {
    auto agents = read_json(*results.answers[kAgents]);
    if (agents) agent_ids = gate_agent_ids(*agents);
  }
  for (auto& agent_id : agent_ids) {
    auto asking = ipc::ipc_request_text(socket_path, "gate.get", gate_params(agent_id), limit);
    AnswerText gate = co_await std::move(asking);
    results.gates.emplace_back(std::move(agent_id), std::move(gate));
  }
  co_return write_update(results);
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
