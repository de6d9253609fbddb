#pragma once
#include "commands/command_body.hpp"

namespace zelk::commands {

CommandTask list_sessions(App& app, RequestBody body);  // sessions/list

}  // namespace zelk::commands
