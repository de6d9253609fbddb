// api_call against an in-process daemon: what reaches the daemon and what comes back.
#include "commands/command_harness.hpp"
#include "ipc/daemon_client.hpp"

#include <gtest/gtest.h>

namespace zelk::testing {
namespace {

struct Sent {
  const char* why;
  Json args;
  std::string method;
  std::optional<Json> params;  // nullopt: no params member at all
};
void PrintTo(const Sent& s, std::ostream* os) { *os << s.why; }

class ApiCallSends : public ::testing::TestWithParam<Sent> {};

TEST_P(ApiCallSends, TheRoutesMethodAndTheBodyAsParams) {
  TempDir session;
  InProcessDaemon daemon(ipc::socket_path_for(session.root()),
                         [](const std::string&, const Json& params) -> Result<Json> {
                           return Json{{"echo", params}};
                         });
  TestApp t(session.root());
  auto answer = t.invoke("api_call", GetParam().args);
  ASSERT_TRUE(answer.has_value()) << answer.error();

  auto requests = daemon.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0]["method"], GetParam().method);
  if (GetParam().params) {
    EXPECT_EQ(requests[0]["params"], *GetParam().params);
  } else {
    EXPECT_FALSE(requests[0].contains("params")) << daemon.raw_lines()[0];
  }
  EXPECT_EQ(*answer, (Json{{"echo", GetParam().params.value_or(nullptr)}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApiCallSends,
    ::testing::Values(
        Sent{"get", {{"route", "agents"}}, "agent.list", std::nullopt},
        Sent{"null_body", {{"route", "pause"}, {"body", nullptr}}, "session.pause", std::nullopt},
        Sent{"empty_body", {{"route", "pause"}, {"body", Json::object()}}, "session.pause", Json::object()},
        Sent{"object_body", {{"route", "gates"}, {"body", {{"agent_id", "a"}}}}, "gate.get", Json{{"agent_id", "a"}}},
        Sent{"list_body",
             {{"route", "drift/history"}, {"body", Json::array({1, "x"})}},
             "drift.history",
             Json::array({1, "x"})},
        Sent{"literal_param", {{"route", "import/_param/status"}}, "doctor.status", std::nullopt},
        Sent{"rule", {{"route", "steward/constitution/get"}}, "steward.constitution.get", std::nullopt}),
    [](const auto& info) { return std::string(info.param.why); });

TEST(ApiCall, DaemonAnswersComeBackUnchanged) {
  TempDir session;
  InProcessDaemon daemon(ipc::socket_path_for(session.root()),
                         [](const std::string& method, const Json&) -> Result<Json> {
                           if (method == "agent.list") return Json::parse(R"([{"agent_id":"a","z":1,"b":[null]}])");
                           if (method == "session.pause") return Json(nullptr);
                           return fail("Gate for agent x not found");
                         });
  TestApp t(session.root());
  EXPECT_EQ(t.invoke("api_call", Json{{"route", "agents"}})->dump(), R"([{"agent_id":"a","b":[null],"z":1}])");
  EXPECT_TRUE(t.invoke("api_call", Json{{"route", "pause"}})->is_null());
  EXPECT_EQ(t.invoke("api_call", Json{{"route", "gates"}}).error(), "Gate for agent x not found");
}

}  // namespace
}  // namespace zelk::testing
