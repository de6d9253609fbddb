#pragma once
// The state poller: every cycle 23 daemon requests at once, then one gate request per agent,
// assembled into one payload and emitted to the page as `zelk-update`.
#include "lib/result.hpp"
#include "state/app.hpp"

#include <boost/asio/awaitable.hpp>
#include <nlohmann/json.hpp>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelk::broadcast {

using Json = nlohmann::json;

inline constexpr std::string_view kUpdateEvent = "zelk-update";

enum class Fallback { null, empty_list, zero_count };

struct PollRequest {
  std::string_view method;
  std::string_view member;  // empty: read for a computed member, not sent itself
  bool sends_limit;         // params {"limit": kListLimit}, else none
  Fallback fallback;
};

inline constexpr std::size_t kPollCount = 23;
// How many entries the list requests that send a limit ask for.
inline constexpr int kListLimit = 50;
std::span<const PollRequest, kPollCount> poll_requests();

// One answer's result as JSON text written by the one writer (write_json, or the daemon
// client's ipc_request_text), or its failure.
using AnswerText = Result<std::string>;

// What one cycle gathered: the 23 answers in table order, then each gate.get in order.
struct PollResults {
  std::vector<AnswerText> answers;  // kPollCount of them
  std::vector<std::pair<std::string, AnswerText>> gates;
};

// The agent ids that get a gate request, in order, from the agent.list value.
std::vector<std::string> gate_agent_ids(const Json& agents);

// The payload written as JSON text: "type": "update" plus the 24 members, failures replaced
// by their fallbacks, and "daemonAnswered": whether any of the fixed requests was answered.
// Written by the one JSON writer, so every object has its members in byte order of their
// names; each answer's text is copied into it once.
std::string write_update(const PollResults& results);

// One cycle's payload as JSON text, for the current session directory; never fails. Runs on
// the application's poll executor (or a strand of the caller's when it has none) and resumes
// the caller on its own.
boost::asio::awaitable<std::string> snapshot_text(App& app);

// Waits the first delay, then snapshots and emits forever, the period after each emission.
boost::asio::awaitable<void> broadcast_loop(App& app);

}  // namespace zelk::broadcast
