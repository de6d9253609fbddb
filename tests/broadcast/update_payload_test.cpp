#include "broadcast/fallback_payload.hpp"
#include "broadcast/poller.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace zelk::broadcast {
namespace {

PollResults all_failed() {
  PollResults results;
  for (std::size_t i = 0; i < kPollCount; ++i) results.answers.push_back(fail("Cannot connect to daemon: x"));
  return results;
}

std::size_t index_of(std::string_view method) {
  for (std::size_t i = 0; i < kPollCount; ++i)
    if (poll_requests()[i].method == method) return i;
  throw std::logic_error("no such poll method");
}

TEST(UpdatePayload, DaemonDownGivesEveryFallback) {
  EXPECT_EQ(assemble_update(all_failed()).dump(), kAllFallbacksPayload);
}

TEST(UpdatePayload, AnswersAreTakenAsTheyAre) {
  auto results = all_failed();
  results.answers[index_of("agent.list")] = Json{{"not", "a list"}};
  results.answers[index_of("task.list")] = Json(nullptr);
  results.answers[index_of("notification.unread_count")] = Json{{"count", 3}};
  results.gates = {{"a", Json{{"open", true}}}, {"b", fail("nope")}, {"a", Json{{"open", false}}}};
  auto payload = assemble_update(results);
  EXPECT_EQ(payload["agents"], (Json{{"not", "a list"}}));
  EXPECT_TRUE(payload["tasks"].is_null());
  EXPECT_EQ(payload["unreadNotifications"], (Json{{"count", 3}}));
  EXPECT_EQ(payload["gate"], (Json{{"a", {{"open", false}}}}));
  EXPECT_EQ(payload.size(), 26u);
  EXPECT_FALSE(payload.contains("sessionConfig"));
}

// One answer of any kind (a null included) is enough; an error answer or a time-out is none.
TEST(UpdatePayload, SaysWhetherTheDaemonAnsweredAnything) {
  EXPECT_EQ(assemble_update(all_failed())["daemonAnswered"], false);
  for (std::size_t i : {std::size_t{0}, kPollCount - 1}) {
    auto results = all_failed();
    results.answers[i] = Json(nullptr);
    EXPECT_EQ(assemble_update(results)["daemonAnswered"], true) << poll_requests()[i].method;
  }
}

struct UlvekCase {
  const char* why;
  Result<Json> config;
  bool enabled;
};
void PrintTo(const UlvekCase& c, std::ostream* os) { *os << c.why; }

class UlvekEnabled : public ::testing::TestWithParam<UlvekCase> {};

TEST_P(UlvekEnabled, OnlyABooleanTurnsItOff) {
  auto results = all_failed();
  results.answers[index_of("session.config")] = GetParam().config;
  EXPECT_EQ(assemble_update(results)["ulvekEnabled"], GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Cases, UlvekEnabled,
                         ::testing::Values(UlvekCase{"off", Json{{"ulvek", {{"enabled", false}}}}, false},
                                           UlvekCase{"on", Json{{"ulvek", {{"enabled", true}}}}, true},
                                           UlvekCase{"text", Json{{"ulvek", {{"enabled", "no"}}}}, true},
                                           UlvekCase{"no_member", Json::object(), true},
                                           UlvekCase{"failed", fail("down"), true}),
                         [](const auto& info) { return std::string(info.param.why); });

// The written payload says what the assembled value says, member for member and in the same
// order, whatever failed or repeated.
PollTexts texts_of(const PollResults& results) {
  PollTexts texts;
  for (const auto& answer : results.answers)
    texts.answers.push_back(answer ? Result<std::string>(answer->dump()) : Result<std::string>(fail(answer.error())));
  for (const auto& [agent_id, answer] : results.gates)
    texts.gates.emplace_back(agent_id,
                             answer ? Result<std::string>(answer->dump()) : Result<std::string>(fail(answer.error())));
  return texts;
}

struct WrittenCase {
  const char* why;
  std::function<void(PollResults&)> change;
};
void PrintTo(const WrittenCase& c, std::ostream* os) { *os << c.why; }

class WrittenUpdate : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenUpdate, IsTheAssembledPayloadAsText) {
  auto results = all_failed();
  GetParam().change(results);
  EXPECT_EQ(write_update(texts_of(results)), assemble_update(results).dump());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrittenUpdate,
    ::testing::Values(WrittenCase{"daemon_down", [](PollResults&) {}},
                      WrittenCase{"answers_as_they_are",
                                  [](PollResults& r) {
                                    r.answers[index_of("agent.list")] = Json{{"not", "a list"}};
                                    r.answers[index_of("task.list")] = Json(nullptr);
                                    r.answers[index_of("live.recent")] = Json::parse(R"([{"id":"m\"1","at":"x"}])");
                                    r.answers[index_of("notification.unread_count")] = Json{{"count", 3}};
                                  }},
                      WrittenCase{"gates_repeated_and_failed",
                                  [](PollResults& r) {
                                    r.gates = {{"b", Json{{"open", true}}},
                                               {"a\"quoted", fail("nope")},
                                               {"b", Json{{"open", false}}},
                                               {"a", Json::array()},
                                               {"\u00e9", Json(1)}};
                                  }},
                      WrittenCase{"ulvek_off",
                                  [](PollResults& r) {
                                    r.answers[index_of("session.config")] = Json{{"ulvek", {{"enabled", false}}}};
                                  }},
                      WrittenCase{"ulvek_text",
                                  [](PollResults& r) {
                                    r.answers[index_of("session.config")] = Json{{"ulvek", {{"enabled", "no"}}}};
                                  }}),
    [](const auto& info) { return std::string(info.param.why); });

TEST(GateAgentIds, OnlyObjectsWithATextAgentId) {
  auto agents = Json::parse(R"([{"agent_id": "a"}, {"id": "b"}, "c", {"agent_id": 7}, {"agent_id": "a"}])");
  EXPECT_EQ(gate_agent_ids(agents), (std::vector<std::string>{"a", "a"}));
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
  EXPECT_EQ(limited, (std::vector<std::string_view>{"channel.query", "audit.query_sentences"}));
}

}  // namespace
}  // namespace zelk::broadcast
