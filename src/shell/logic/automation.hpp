#pragma once
// Whether WebKitGTK's WebDriver may drive the main window. Only a test asks for it: it sets
// ZELK_WEBDRIVER_TESTS=1 in the environment of WebKitWebDriver, which starts the application
// with its own environment plus WEBKIT_INSPECTOR_SERVER (the address the automation session
// connects through). A normal start has neither, and the application never allows automation
// unless both are there.
#include <functional>
#include <string_view>

namespace zelk::shell::logic {

inline constexpr std::string_view automation_opt_in_variable = "ZELK_WEBDRIVER_TESTS";
inline constexpr std::string_view automation_server_variable = "WEBKIT_INSPECTOR_SERVER";

// `lookup` answers an environment variable's value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

bool automation_requested(const EnvironmentLookup& lookup);

}  // namespace zelk::shell::logic
