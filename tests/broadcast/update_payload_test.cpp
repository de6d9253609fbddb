/*
 * Tests how a set of poll results becomes the payload, with no daemon or socket involved. Most
 * tests start from results in which every request failed, replace a few answers by method name and
 * look at what write_update makes of them. The rest check the two inputs of a cycle: the table of
 * fixed requests and the choice of agents whose gates are asked.
 */
#include "broadcast/fallback_payload.hpp"
#include "broadcast/poller.hpp"
#include "lib/json_read.hpp"
#include "lib/json_write.hpp"

#include <gtest/gtest.h>

#include <set>

namespace zelk::broadcast {
namespace {

// The answers line up by position with poll_requests(), so there must be one for each request. The
// gates stay empty.
PollResults all_failed() {
  PollResults results;
  for (std::size_t i = 0; i < kPollCount; ++i) results.answers.push_back(fail("Cannot connect to daemon: x"));
  return results;
}

// Finding the position by name keeps the tests valid when the table is reordered; a misspelt name
// throws instead of changing some other answer.
std::size_t index_of(std::string_view method) {
  for (std::size_t i = 0; i < kPollCount; ++i)
    if (poll_requests()[i].method == method) return i;
  throw std::logic_error("no such poll method");
}

// An answer as the daemon client hands it on: its result's text.
AnswerText answered(const Json& result) { return write_json(result); }

// The payload as the page reads it.
Json written(const PollResults& results) {
  auto read = read_json(write_update(results));
  if (!read) throw std::logic_error(read.error());
  return *read;
}

TEST(UpdatePayload, DaemonDownGivesEveryFallback) { EXPECT_EQ(write_update(all_failed()), kAllFallbacksPayload); }

TEST(UpdatePayload, AnswersAreTakenAsTheyAre) {
  auto results = all_failed();
  // An object where a list is usual passes unchanged, and the null below it stays null instead of
  // becoming the [] fallback.
  results.answers[index_of("agent.list")] = answered(Json{{"not", "a list"}});
  results.answers[index_of("task.list")] = answered(Json(nullptr));
  results.answers[index_of("notification.unread_count")] = answered(Json{{"count", 3}});
  // The later answer for "a" wins, so its gate reads false. The failed "b" is left out, and "B"
  // (0x42) sorts before "a" (0x61).
  results.gates = {{"a", answered(Json{{"open", true}})},
                   {"b", fail("nope")},
                   {"a", answered(Json{{"open", false}})},
                   {"B", answered(Json{{"open", true}})}};
  // The gate's members in byte order of the agents' ids, as every object of the payload.
  EXPECT_NE(write_update(results).find(R"("gate":{"B":{"open":true},"a":{"open":false}})"), std::string::npos);
  auto payload = written(results);
  EXPECT_EQ(payload["agents"], (Json{{"not", "a list"}}));
  EXPECT_TRUE(payload["tasks"].is_null());
  EXPECT_EQ(payload["unreadNotifications"], (Json{{"count", 3}}));
  EXPECT_EQ(payload["gate"], (Json{{"B", {{"open", true}}}, {"a", {{"open", false}}}}));
  // The 23 answers without session.config make 22 members; gate, type, ulvekEnabled and
  // daemonAnswered bring it to 26.
  EXPECT_EQ(payload.size(), 26u);
  EXPECT_FALSE(payload.contains("sessionConfig"));
}

// One answer of any kind (a null included) is enough; an error answer or a time-out is none.
TEST(UpdatePayload, SaysWhetherTheDaemonAnsweredAnything) {
  EXPECT_EQ(written(all_failed())["daemonAnswered"], false);
  // The first and the last position, to catch a scan that misses either end.
  for (std::size_t i : {std::size_t{0}, kPollCount - 1}) {
    auto results = all_failed();
    results.answers[i] = answered(Json(nullptr));
    EXPECT_EQ(written(results)["daemonAnswered"], true) << poll_requests()[i].method;
  }
}

struct UlvekCase {
  const char* why;
  // A failure here stands for a session.config request that failed.
  Result<Json> config;
  bool enabled;
};
void PrintTo(const UlvekCase& c, std::ostream* os) { *os << c.why; }

class UlvekEnabled : public ::testing::TestWithParam<UlvekCase> {};

TEST_P(UlvekEnabled, OnlyABooleanTurnsItOff) {
  auto results = all_failed();
  const auto& config = GetParam().config;
  // The cast gives both branches the one type that the conditional needs.
  results.answers[index_of("session.config")] = config ? answered(*config) : AnswerText(fail(config.error()));
  EXPECT_EQ(written(results)["ulvekEnabled"], GetParam().enabled);
}

// Only a real false switches it off. The text "no", a missing member and a failed request all
// leave it on.
INSTANTIATE_TEST_SUITE_P(Cases, UlvekEnabled,
                         ::testing::Values(UlvekCase{"off", Json{{"ulvek", {{"enabled", false}}}}, false},
                                           UlvekCase{"on", Json{{"ulvek", {{"enabled", true}}}}, true},
                                           UlvekCase{"text", Json{{"ulvek", {{"enabled", "no"}}}}, true},
                                           UlvekCase{"no_member", Json::object(), true},
                                           UlvekCase{"failed", fail("down"), true}),
                         [](const auto& info) { return std::string(info.param.why); });

TEST(GateAgentIds, OnlyObjectsWithATextAgentId) {
  // The repeated "a" is kept, so repeats in the agent list are not merged at this step.
  auto agents = Json::parse(R"([{"agent_id": "a"}, {"id": "b"}, "c", {"agent_id": 7}, {"agent_id": "a"}])");
  EXPECT_EQ(gate_agent_ids(agents), (std::vector<std::string>{"a", "a"}));
  // An agent object outside an array yields nothing, even though its id is text.
  EXPECT_TRUE(gate_agent_ids(Json{{"agent_id", "x"}}).empty());
  EXPECT_TRUE(gate_agent_ids(Json::array()).empty());
}

TEST(PollRequests, TwentyThreeDistinctMethodsAndTheTwoLimits) {
  std::set<std::string_view> methods;
  std::vector<std::string_view> limited;
  for (const auto& r : poll_requests()) {
    methods.insert(r.method);
    if (r.sends_limit) limited.push_back(r.method);
  }
  EXPECT_EQ(methods.size(), 23u);
  // Compared as a list, so the order of these two in the table is fixed as well.
  EXPECT_EQ(limited, (std::vector<std::string_view>{"channel.query", "audit.query_sentences"}));
}

}  // namespace
}  // namespace zelk::broadcast
