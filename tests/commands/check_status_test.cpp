#include "commands/command_harness.hpp"
#include "commands/status.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace zelk::testing {
namespace {

struct StatusCase {
  const char* why;
  bool zelk_yaml;
  std::optional<std::string> meta;
  std::string expected;
};
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.why; }

class CheckStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(CheckStatus, ReportsInitializedAndTheStringFrameworks) {
  TempDir session;
  if (GetParam().zelk_yaml) write_file(session.path("zelk.yaml"), "name: x\n");
  if (GetParam().meta) write_file(session.path(".zelk/session-meta.json"), *GetParam().meta);
  TestApp t(session.root());
  auto answer = t.invoke("check_status", Json::object());
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->dump(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckStatus,
    ::testing::Values(
        StatusCase{"fresh", false, std::nullopt, R"({"frameworks":[],"initialized":false,"version":"0.2.1"})"},
        StatusCase{"mixed", true, R"({"frameworks": ["claude", 7, "gemini"]})",
                   R"({"frameworks":["claude","gemini"],"initialized":true,"version":"0.2.1"})"},
        StatusCase{"broken", true, "{not json", R"({"frameworks":[],"initialized":true,"version":"0.2.1"})"},
        StatusCase{"array", true, R"(["claude"])", R"({"frameworks":[],"initialized":true,"version":"0.2.1"})"},
        StatusCase{"not_list", false, R"({"frameworks": "claude"})",
                   R"({"frameworks":[],"initialized":false,"version":"0.2.1"})"}),
    [](const auto& info) { return std::string(info.param.why); });

}  // namespace
}  // namespace zelk::testing
