#pragma once
#include "commands/command_body.hpp"

#include <string>

namespace zelk::commands {

inline constexpr const char* kAppVersion = "0.2.1";

// {"frameworks": [...], "initialized": bool, "version": "0.2.1"} for a session directory.
Json status_of(const std::string& session_dir);

// The `check_status` page command; never fails.
CommandTask check_status(App& app);

}  // namespace zelk::commands
