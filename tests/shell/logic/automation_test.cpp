/*
 * Checks when the window may be put under automation: automation_requested reads two environment
 * variables through a lookup passed in, and the table shows that neither is enough alone.
 */
#include "shell/logic/automation.hpp"

#include "support/param_name.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zelk::shell::logic {
namespace {

struct Case {
  const char* why;
  std::map<std::string, std::string> environment;
  bool allowed;
};

class AutomationOptIn : public ::testing::TestWithParam<Case> {};

TEST_P(AutomationOptIn, NeedsTheTestsOptInAndTheDriversServer) {
  const auto& env = GetParam().environment;
  // An unset variable is a null pointer and an empty one an empty string, so the function meets
  // both cases. The returned pointer refers into the parameter's map, which outlives the call.
  auto lookup = [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(automation_requested(lookup), GetParam().allowed) << GetParam().why;
}

// The opt-in must be exactly "1" and the server address must not be empty; a leftover opt-in
// without a driver therefore changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, AutomationOptIn,
    ::testing::Values(
        Case{"normal start", {}, false},
        Case{"started by the driver for a test",
             {{"ZELK_WEBDRIVER_TESTS", "1"}, {"WEBKIT_INSPECTOR_SERVER", "127.0.0.1:41234"}},
             true},
        Case{"opt-in left in a shell, no driver", {{"ZELK_WEBDRIVER_TESTS", "1"}}, false},
        Case{"a driver that no test asked", {{"WEBKIT_INSPECTOR_SERVER", "127.0.0.1:41234"}}, false},
        Case{"opt-in not exactly 1",
             {{"ZELK_WEBDRIVER_TESTS", "yes"}, {"WEBKIT_INSPECTOR_SERVER", "127.0.0.1:41234"}},
             false},
        Case{"empty server address", {{"ZELK_WEBDRIVER_TESTS", "1"}, {"WEBKIT_INSPECTOR_SERVER", ""}}, false}),
    zelk::testing::by_why);

}  // namespace
}  // namespace zelk::shell::logic
