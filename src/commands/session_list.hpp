#pragma once
#include "commands/command_body.hpp"

namespace zelk::commands {

Reply list_sessions(App& app, Body body);  // sessions/list

}  // namespace zelk::commands
