/*
 * Maps a route text to what serves it: a method name of the daemon or a handler function in this
 * program. find_route() searches the large daemon table by bisection, then scans the short local
 * table, and returns an empty alternative when neither has the route. Bisection needs the daemon
 * table sorted, which a compile-time check enforces; the local table has no such demand. Several
 * routes may share a method, as `doctor/screen` and `health_check/screen` do, so a method does not
 * lead back to one route. Both tables are constant, so lookups share no changing state.
 */
#include "commands/route_table.hpp"

#include "commands/artifact_reader.hpp"
#include "commands/credential_routes.hpp"
#include "commands/session_list.hpp"
#include "commands/session_switch.hpp"

#include <algorithm>
#include <array>

namespace zelk::commands {

namespace {

// Route -> daemon method. Most methods are the route with '/' as '.'; the others are
// spelled out like the rest so that each row reads on its own.
constexpr DaemonRoute kDaemonRoutes[] = {
    {"acp/assumptions", "acp.assumptions"},
    {"acp/assumptions/review", "acp.assumption_review"},
    {"acp/bench", "acp.bench"},
    {"acp/bench/activate", "acp.bench_activate"},
    {"acp/bench/deactivate", "acp.bench_deactivate"},
    {"acp/events", "acp.events"},
    {"acp/liveness", "acp.liveness"},
    {"acp/protocol-guard/scan", "acp.protocol_guard_scan"},
    {"acp/roster", "acp.roster"},
    {"acp/route", "acp.route"},
    {"acp/status", "acp.status"},
    {"adoption/exam", "adoption.exam"},
    {"adoption/import", "adoption.import"},
    {"adoption/import_history", "adoption.import_history"},
    {"adoption/scan", "adoption.scan"},
    {"agents", "agent.list"},
    {"agents/add", "agent.add"},
    {"agents/get", "agent.get"},
    {"agents/remove", "agent.remove"},
    {"agents/swap", "lifecycle.handoff"},
    {"attestation/get", "attestation.get"},
    {"attestation/issue", "attestation.issue"},
    {"attestation/verify", "attestation.verify"},
    {"audit/query", "audit.query"},
    {"audit/sentences", "audit.query_sentences"},
    {"bench", "bench.list"},
    {"bench/assign", "bench.assign"},
    {"bench/deactivate", "bench.deactivate"},
    {"bench/scan", "bench.scan"},
    {"canon", "canon.get"},
    {"canon/add", "canon.add"},
    {"canon/invalidate", "canon.invalidate"},
    {"canon/journal", "canon.journal.read"},
    {"canon/journal/append", "canon.journal.append"},
    {"canon/quarantine", "canon.quarantine"},
    {"canon/reliable", "canon.reliable"},
    {"canon/shared", "canon.shared.get"},
    {"canon/shared/add", "canon.shared.add"},
    {"canon/suspect", "canon.suspect"},
    {"channel", "channel.query"},
    {"channel/post", "channel.post"},
    {"chat-import/create", "chat_import.create"},
    {"chat-import/scan", "chat_import.scan"},
    {"config", "session.config"},
    {"cost", "cost.summary"},
    {"cost/record", "cost.record"},
    {"cost/reset", "cost.reset"},
    {"decisions", "decision.list"},
    {"decisions/all", "decision.all"},
    {"decisions/resolve", "decision.resolve"},
    {"denial/chain", "denial.chain"},
    {"denial/list", "denial.list"},
    {"digest", "digest.get"},
    {"doctor/finalize", "doctor.finalize"},
    {"doctor/scan", "doctor.scan"},
    {"doctor/screen", "doctor.screen"},
    {"doctor/status", "doctor.status"},
    {"drift/assess", "drift.assess"},
    {"drift/history", "drift.history"},
    {"drift/rate", "drift.rate"},
    {"drift/sweep", "drift.sweep"},
    {"enforcement_mode", "session.enforcement_mode"},
    {"enforcement_mode/get", "session.enforcement_mode.get"},
    {"error/translate", "error.translate"},
    {"framework/archive_session", "framework.archive_session"},
    {"framework/bulk_import", "framework.bulk_import"},
    {"framework/list_sessions", "framework.list_sessions"},
    {"framework/provision", "framework.provision"},
    {"framework/verify", "framework.verify"},
    {"gates", "gate.get"},
    {"gates/block", "gate.block"},
    {"gates/open", "gate.open"},
    {"gates/update", "gate.update"},
    {"headcount", "headcount.list"},
    {"headcount/approve", "headcount.approve"},
    {"headcount/reject", "headcount.reject"},
    {"headcount/request", "headcount.request"},
    {"health/approve_swap", "health.approve_swap"},
    {"health/config", "health.config"},
    {"health/force_swap", "health.force_swap"},
    {"health/pending_swaps", "health.pending_swaps"},
    {"health/reject_swap", "health.reject_swap"},
    {"health/set_swap_mode", "health.set_swap_mode"},
    {"health/set_thresholds", "health.set_thresholds"},
    {"health_check/screen", "doctor.screen"},
    {"heartbeat", "heartbeat.check"},
    {"high_risk/baseline", "high_risk.baseline"},
    {"high_risk/check", "high_risk.check"},
    {"high_risk/whitelist", "high_risk.whitelist"},
    {"human", "human.state"},
    {"human/sla", "human.sla_check"},
    {"import/_param/finalize", "doctor.finalize"},
    {"import/_param/status", "doctor.status"},
    {"import/scan", "doctor.scan"},
    {"intent/evaluate", "intent.evaluate"},
    {"jd", "jd.get"},
    {"jd/create", "jd.create"},
    {"lifecycle/quarantine", "lifecycle.quarantine"},
    {"lifecycle/transition", "lifecycle.transition"},
    {"live/agents_status", "live.agents_status"},
    {"live/recent", "live.recent"},
    {"live/since", "live.since"},
    {"lockout/history", "lockout.history"},
    {"lockout/list", "lockout.list"},
    {"lockout/release", "lockout.release"},
    {"lockout/status", "lockout.status"},
    {"mode", "session.mode"},
    {"model/usage", "model.usage"},
    {"notifications", "notification.list"},
    {"notifications/dismiss", "notification.dismiss"},
    {"notifications/read", "notification.read"},
    {"notifications/unread", "notification.unread_count"},
    {"pause", "session.pause"},
    {"peer/report", "peer.report"},
    {"personas", "persona.list"},
    {"personas/get", "persona.get"},
    {"ping", "ping"},
    {"policy/get", "policy.get"},
    {"policy/global", "policy.set_global"},
    {"policy/set", "policy.set"},
    {"policy/verify", "policy.verify"},
    {"prevention/rules", "prevention.rules.set"},
    {"prevention/threshold", "prevention.health_threshold"},
    {"project/create", "project.create"},
    {"proposal/generate", "proposal.generate"},
    {"receipt/batch", "receipt.batch"},
    {"receipt/history", "receipt.history"},
    {"receipt/ingest", "receipt.ingest"},
    {"receipt/stats", "receipt.stats"},
    {"resume", "session.resume"},
    {"review/execute", "review.execute"},
    {"review/find", "review.find_reviewer"},
    {"roles", "role.list"},
    {"roles/create", "role.create"},
    {"roles/get", "role.get"},
    {"roles/rename", "role.rename"},
    {"session/meta", "session.meta"},
    {"skills", "skills.list"},
    {"skills/assign", "skills.assign"},
    {"skills/assigned", "skills.assigned"},
    {"skills/discover", "skills.discover"},
    {"skills/get", "skills.get"},
    {"skills/revoke", "skills.revoke"},
    {"skills/scan", "skills.scan"},
    {"steward/close", "steward.close"},
    {"steward/compliance/check", "steward.compliance.check"},
    {"steward/constitution/get", "steward.constitution.get"},
    {"steward/constitution/history", "steward.constitution.history"},
    {"steward/constitution/update", "steward.constitution.update"},
    {"steward/conversation/get", "steward.conversation.get"},
    {"steward/conversation/list", "steward.conversation.list"},
    {"steward/health", "steward.health"},
    {"steward/held/release", "steward.held.release"},
    {"steward/metrics", "steward.metrics"},
    {"steward/send", "steward.send"},
    {"tasks", "task.list"},
    {"tasks/add", "task.add"},
    {"tasks/assign", "task.assign"},
    {"tasks/transition", "task.transition"},
    {"today", "today.get"},
    {"tuning", "tuning.suggestions"},
    {"tuning/record", "tuning.record_override"},
    {"ulvek/band", "ulvek.band"},
    {"zone1/status", "zone1.status"},
    {"zone1/verify", "zone1.verify"},
};

// Answered by functions of this program instead of the daemon. The order is free because
// find_route() compares row by row, so `sessions/list` may stand before `session/switch`. A route
// added here must not also stand in the daemon table, which is searched first and would hide the
// handler; the compile-time check does not cover that.
constexpr LocalRoute kLocalRoutes[] = {
    {"sessions/list", &list_sessions},
    {"session/switch", &switch_session},
    {"artifacts/get", &read_artifact},
    {"settings/credentials", &list_credentials},
    {"settings/credentials/upsert", &upsert_credential},
    {"settings/credentials/remove", &remove_credential},
};

// Compares neighbouring rows. The strict `<` refuses equal neighbours too, so no route can appear
// twice in a table that passes. A new row goes where its bytes put it: `/` is 0x2F and `_` is
// 0x5F, so `health/set_thresholds` comes before `health_check/screen`, and a prefix such as
// `canon` comes before `canon/add`.
constexpr bool in_byte_order() {
  // Starts at 1 so that `i - 1` is valid from the first round.
  for (std::size_t i = 1; i < std::size(kDaemonRoutes); ++i)
    if (!(kDaemonRoutes[i - 1].route < kDaemonRoutes[i].route)) return false;
  return true;
}
// Stops the build on a misplaced row. Without it, the bisection could step past an existing route
// and find_route() would report it as unknown.
static_assert(in_byte_order(), "daemon routes must stay sorted for the lookup");

}  // namespace

// This span and the next refer to arrays with static storage, so callers may keep them for the
// whole run.
std::span<const DaemonRoute> daemon_routes() { return kDaemonRoutes; }
std::span<const LocalRoute> local_routes() { return kLocalRoutes; }

// The match is exact: no case folding, no trimming of slashes and no filling in of placeholders,
// so `import/_param/status` is found just by that literal text. Callers have to tell three
// outcomes apart: a daemon method, a local handler and std::monostate.
RouteTarget find_route(std::string_view route) {
  // Finds the first row not less than the route. For `agents/list` that is `agents/remove`, since
  // `agents/get` sorts before it.
  auto it = std::lower_bound(std::begin(kDaemonRoutes), std::end(kDaemonRoutes), route,
                             [](const DaemonRoute& r, std::string_view key) { return r.route < key; });
  // The position alone proves nothing, so the text is compared: `ping` meets its own row, while
  // `agents/list` meets `agents/remove` and goes on to the local table. The end test comes first
  // because a route sorting after `zone1/verify` leaves no row to read.
  if (it != std::end(kDaemonRoutes) && it->route == route) return it->method;
  for (const auto& local : kLocalRoutes)
    if (local.route == route) return local.handler;
  // Where `agents/list` ends up: an unknown route is an ordinary result, and telling the user
  // about it is left to the caller.
  return std::monostate{};
}

}  // namespace zelk::commands
