#include "commands/command_harness.hpp"

#include <gtest/gtest.h>

namespace zelk::testing {
namespace {

TEST(CommandTable, ServesExactlyTheSixNamesByteForByte) {
  TestApp t("/nonexistent-session");
  for (auto name : {"Check_Status", "status", "check_status ", "api-call", "", "yeln_restart"})
    EXPECT_EQ(t.invoke(name, Json::object()).error(), "<not handled>") << name;
  EXPECT_TRUE(t.invoke("check_status", Json::object()).has_value());
  EXPECT_TRUE(t.invoke("check_status", nullptr).has_value());
}

struct Refusal {
  std::string command;
  Json args;
  std::string error;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.command << " " << r.args.dump(); }

class ArgumentRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ArgumentRefusal, NamesTheArgumentAndTheCommand) {
  TestApp t("/nonexistent-session");
  auto answer = t.invoke(GetParam().command, GetParam().args);
  ASSERT_FALSE(answer.has_value());
  EXPECT_EQ(answer.error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ArgumentRefusal,
    ::testing::Values(
        Refusal{"api_call", Json::object(),
                "invalid args `route` for command `api_call`: command api_call missing required key route"},
        Refusal{"api_call", Json{{"route", 5}},
                "invalid args `route` for command `api_call`: invalid type: number, expected a string"},
        Refusal{"api_call", Json{{"route", nullptr}},
                "invalid args `route` for command `api_call`: invalid type: null, expected a string"},
        Refusal{"api_call", Json::array({"agents"}),
                "invalid args `route` for command `api_call`: command api_call missing required key route"},
        Refusal{"onboard", Json::object(),
                "invalid args `config` for command `onboard`: command onboard missing required key config"},
        Refusal{"yeln_start", Json::object(),
                "invalid args `config` for command `yeln_start`: command yeln_start missing required key config"},
        Refusal{
            "onboard", Json{{"config", "x"}},
            "invalid args `config` for command `onboard`: invalid type: string \"x\", expected struct OnboardConfig"}));

TEST(ApiCall, UnknownRoutesAnswerWithTheRouteAsReceived) {
  TestApp t("/nonexistent-session");
  for (std::string route : {"/agents", "agents/", "Agents", "", "status", "wizard/plan", "import/abc/status"}) {
    auto answer = t.invoke("api_call", Json{{"route", route}, {"body", Json::object()}});
    ASSERT_FALSE(answer.has_value()) << route;
    EXPECT_EQ(answer.error(), "Unknown route: " + route);
  }
}

TEST(ApiCall, DaemonRouteWithNoDaemonFailsWithTheConnectionError) {
  TempDir session;
  TestApp t(session.root());
  auto answer = t.invoke("api_call", Json{{"route", "agents"}});
  ASSERT_FALSE(answer.has_value());
  EXPECT_TRUE(answer.error().starts_with("Cannot connect to daemon: ")) << answer.error();
}

}  // namespace
}  // namespace zelk::testing
