#pragma once
// The page-command table: six names, each body run as its own task.
#include "lib/command_reply.hpp"
#include "state/app.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

namespace zelk {

// Starts the named command and returns true; returns false, without answering, for any
// name not in the table.
bool dispatch_command(App& app, std::string_view name, nlohmann::json args, CommandReply reply);

}  // namespace zelk
