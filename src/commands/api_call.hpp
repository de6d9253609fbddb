#pragma once
#include "commands/command_body.hpp"

#include <string>

namespace zelk::commands {

// The `api_call` page command: a daemon route goes to the daemon of the current session
// (the body as params, none when absent), a local route to its handler, anything else is
// "Unknown route: <route>".
CommandTask api_call(App& app, std::string route, RequestBody body);

}  // namespace zelk::commands
